/*
 * Renders the icon symbol through the game's own stage and draw list onto a cairo surface. Both
 * kinds of output share paint, which scales the art from its native size to the one asked for; the
 * callers differ in the surface they create and in how they finish it.
 */
#include "app/icon/app_icon_draw.h"

#include <cairo-svg.h>

#include "art/app_icon.h"
#include "platform/behaviour.h"
#include "platform/headless_services.h"
#include "platform/stage.h"
#include "render/cairo_draw.h"
#include "render/stage_draw.h"

namespace bc {

namespace {

// The icon symbol started alone on a stage of its own and walked into a draw list.
DrawList iconDrawList(const SymbolLibrary& art) {
    // An empty registry, so the symbol is drawn with no behaviours attached. It and the services
    // are declared before the stage that uses them and so are destroyed after it.
    BehaviourRegistry none;
    HeadlessServices services;
    Stage stage(art, none, services.services());
    stage.start("AppIcon", "AppIcon");
    DrawList list;
    drawStage(stage, list);
    return list;
}

void paint(cairo_surface_t* surface, const SymbolLibrary& art, double size) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / art::kAppIconSize, size / art::kAppIconSize);
    cairoDraw(cr, iconDrawList(art));
    cairo_destroy(cr);
}

}  // namespace

cairo_surface_t* drawAppIcon(const SymbolLibrary& art, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    // cairo reports failure through a surface in an error state, not a null pointer, and that
    // surface is still to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    paint(surface, art, size);
    // Completes pending drawing, so that a caller may read the pixels directly.
    cairo_surface_flush(surface);
    return surface;
}

bool writeAppIconPng(const SymbolLibrary& art, int size, const std::string& file) {
    cairo_surface_t* surface = drawAppIcon(art, size);
    if (!surface) return false;
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeAppIconSvg(const SymbolLibrary& art, const std::string& file) {
    cairo_surface_t* surface =
        cairo_svg_surface_create(file.c_str(), art::kAppIconSize, art::kAppIconSize);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    paint(surface, art, art::kAppIconSize);
    // Finishing writes out the rest of the file, so the status is read after it. Earlier errors
    // stick to the surface, which makes this one check cover creation and drawing as well.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace bc
