// birdclaw-icon: writes the application's icon for the hicolor icon theme.
//   birdclaw-icon DIR NAME     DIR/SIZExSIZE/apps/NAME.png for each size, and
//                              DIR/scalable/apps/NAME.svg
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/icon/app_icon_draw.h"
#include "art/register.h"

// Returns 2 for a wrong number of arguments and 1 at the first icon that cannot be written; icons
// written before that stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: birdclaw-icon DIR NAME\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir = argv[1];
    const std::string name = argv[2];
    bc::SymbolLibrary art;
    // Must come before the drawing, which looks the icon symbol up in this library.
    bc::registerArt(art);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = dir / folder / "apps" / (name + ".png");
        // cairo does not create folders. For size 48 this makes DIR/48x48/apps; folders that
        // already exist are no error, and other failures throw.
        fs::create_directories(file.parent_path());
        if (!bc::writeAppIconPng(art, size, file.string())) {
            std::fprintf(stderr, "birdclaw-icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    const fs::path svg = dir / "scalable" / "apps" / (name + ".svg");
    fs::create_directories(svg.parent_path());
    if (!bc::writeAppIconSvg(art, svg.string())) {
        std::fprintf(stderr, "birdclaw-icon: cannot write %s\n", svg.c_str());
        return 1;
    }
    return 0;
}
