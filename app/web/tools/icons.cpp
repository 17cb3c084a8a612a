// birdclaw-web-icons DIR: draws the browser build's app icons from the game's own art (the
// big prize bird on a sky tile) into DIR/icon-192.png, icon-512.png and a maskable one
// with room around the bird. Run once when the art changes; the PNGs are kept in the tree.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "art/palette.h"
#include "art/register.h"
#include "platform/behaviour.h"
#include "platform/headless_services.h"
#include "platform/stage.h"
#include "render/cairo_draw.h"
#include "render/stage_draw.h"

namespace {

bool drawIcon(bc::Stage& stage, bc::ClipRef bird, int size, double fill, bool rounded,
              const std::string& file) {
    bc::DrawList list;
    bc::drawStage(stage, list);
    auto box = stage.stageBounds(bird.id());
    if (!box) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    double r = rounded ? size * 0.18 : 0;
    cairo_new_path(cr);
    cairo_arc(cr, size - r, r, r, -1.5708, 0);
    cairo_arc(cr, size - r, size - r, r, 0, 1.5708);
    cairo_arc(cr, r, size - r, r, 1.5708, 3.1416);
    cairo_arc(cr, r, r, r, 3.1416, 4.7124);
    cairo_close_path(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, size);
    cairo_pattern_add_color_stop_rgb(sky, 0, bc::art::kSky.r, bc::art::kSky.g, bc::art::kSky.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bc::art::kSkyDeep.r, bc::art::kSkyDeep.g,
                                     bc::art::kSkyDeep.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    double side = std::max(box->width(), box->height());
    double scale = size * fill / side;
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(box->x0 + box->x1) / 2, -(box->y0 + box->y1) / 2);
    bc::cairoDraw(cr, list);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: birdclaw-web-icons DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    bc::SymbolLibrary library;
    bc::registerArt(library);
    bc::BehaviourRegistry behaviours;
    bc::HeadlessServices services;
    bc::Stage stage(library, behaviours, services.services());
    bc::ClipRef bird = stage.start("VistaPriesas2", "bird");
    bool ok = drawIcon(stage, bird, 192, 0.78, true, dir + "/icon-192.png") &&
              drawIcon(stage, bird, 512, 0.78, true, dir + "/icon-512.png") &&
              drawIcon(stage, bird, 512, 0.56, false, dir + "/icon-maskable-512.png");
    if (!ok) std::fprintf(stderr, "birdclaw-web-icons: could not write the icons to %s\n", argv[1]);
    return ok ? 0 : 1;
}
