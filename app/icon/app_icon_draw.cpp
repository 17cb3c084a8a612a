#include "app/icon/app_icon_draw.h"

#include <cairo-svg.h>

#include "art/app_icon.h"
#include "art/register.h"
#include "platform/behaviour.h"
#include "platform/headless_services.h"
#include "platform/stage.h"
#include "render/cairo_draw.h"
#include "render/stage_draw.h"

namespace bc {

namespace {

// The icon symbol started alone on a stage of its own and walked into a draw list.
DrawList iconDrawList() {
    SymbolLibrary library;
    registerArt(library);
    art::registerAppIcon(library);
    BehaviourRegistry none;
    HeadlessServices services;
    Stage stage(library, none, services.services());
    stage.start("AppIcon", "AppIcon");
    DrawList list;
    drawStage(stage, list);
    return list;
}

void paint(cairo_surface_t* surface, double size) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / art::kAppIconSize, size / art::kAppIconSize);
    cairoDraw(cr, iconDrawList());
    cairo_destroy(cr);
}

bool finished(cairo_surface_t* surface) {
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

cairo_surface_t* drawAppIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    paint(surface, size);
    cairo_surface_flush(surface);
    return surface;
}

bool writeAppIconPng(int size, const std::string& file) {
    cairo_surface_t* surface = drawAppIcon(size);
    if (!surface) return false;
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeAppIconSvg(const std::string& file) {
    cairo_surface_t* surface =
        cairo_svg_surface_create(file.c_str(), art::kAppIconSize, art::kAppIconSize);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    paint(surface, art::kAppIconSize);
    return finished(surface);
}

}  // namespace bc
