// birdclaw-web-icons DIR: the browser build's icons, the application's own icon (app/icon)
// at the page's and the web manifest's sizes: DIR/icon-32.png (the page's), icon-192.png,
// icon-512.png, and icon-maskable-512.png, the icon inside the safe circle of a tile in
// the theme colour. Run once when the icon changes, then scripts/shrink-png.py on the PNGs
// (palette PNGs; the two a first visit loads with fewer colours: `--colours 32` for
// icon-32.png, `--colours 48` for icon-192.png), last `zopflipng -y --iterations=50
// --filters=01234mepb` (the same pixels, 10 % fewer bytes); the PNGs are kept in the tree.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "app/icon/app_icon_draw.h"
#include "art/palette.h"
#include "art/register.h"

namespace {

// Launchers may cut a maskable icon to any shape within the middle 80 percent.
bool writeMaskable(const bc::SymbolLibrary& art, int size, const std::string& file) {
    const int inner = size * 7 / 10;
    cairo_surface_t* icon = bc::drawAppIcon(art, inner);
    if (!icon) return false;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(tile);
    const bc::Color& c = bc::art::kSkyDeep;
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_paint(cr);
    cairo_set_source_surface(cr, icon, (size - inner) / 2.0, (size - inner) / 2.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(tile, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(tile);
    cairo_surface_destroy(icon);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: birdclaw-web-icons DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bc::SymbolLibrary art;
    bc::registerArt(art);
    bool ok = true;
    for (int size : {32, 192, 512})
        ok = ok && bc::writeAppIconPng(art, size, dir + "/icon-" + std::to_string(size) + ".png");
    ok = ok && writeMaskable(art, 512, dir + "/icon-maskable-512.png");
    if (!ok) std::fprintf(stderr, "birdclaw-web-icons: could not write the icons to %s\n", argv[1]);
    return ok ? 0 : 1;
}
