// PNG files of the display: the stage's size, the colours of the screen, and a clear
// failure where the file cannot be written.
#include <cairo.h>

#include <filesystem>
#include <set>

#include "app/common/game.h"
#include "render/cairo_png.h"
#include "tests/render/fixture.h"

namespace bc::testing {
namespace {

namespace fs = std::filesystem;

// Each test writes a stage into a scratch folder with writePng and decodes the file again through
// cairo, so the checks bear on what was saved and not on pixels still in memory. The folder is
// made before a test and removed with its contents after it.
class Png : public RenderTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("birdclaw_png_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Reads a PNG back: its size and the colour at a point.
    struct Read {
        // A file that cannot be decoded leaves the size at 0 by 0 and no pixels, so a test has to
        // check the size before it asks for a point.
        int width = 0, height = 0;
        std::set<std::uint32_t> colours;
        // Rows follow one another: in an 800 by 480 picture the point (799, 479) is index 479 *
        // 800 + 799 = 383999, the last one. An x past the width lands in the next row; only an
        // index past the end throws.
        Rgb at(int x, int y) const { return pixels.at(std::size_t(y * width + x)); }
        std::vector<Rgb> pixels;
    };
    static Read read(const fs::path& file) {
        Read r;
        // Cairo returns a surface even on failure, one in an error state, so the status decides
        // whether it is read and it is destroyed either way.
        cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            r.width = cairo_image_surface_get_width(s);
            r.height = cairo_image_surface_get_height(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            // Rows lie stride bytes apart, which cairo may make wider than 4 * width.
            int stride = cairo_image_surface_get_stride(s);
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    std::uint32_t v;
                    // Cairo keeps a pixel as a 32-bit word in the machine's own byte order, so
                    // copying the word and shifting it gives the same channels on any machine:
                    // 0xff8040 becomes 255, 128, 64.
                    std::memcpy(&v, data + y * stride + 4 * x, 4);
                    r.pixels.push_back(
                        {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)});
                    r.colours.insert(v & 0xffffff);
                }
        }
        cairo_surface_destroy(s);
        return r;
    }
    fs::path dir_;
};

TEST_F(Png, AShotHoldsTheStageAtItsSizeAndColours) {
    square("Red", kRed, 20);
    SymbolBuilder root("Root");
    root.place(placement("r", "Red", 1, at(790, 470)));
    add(root);
    start("Root");
    fs::path file = dir_ / "shot.png";
    ASSERT_TRUE(writePng(stage(), file.string()));
    Read r = read(file);
    // Stops here if the file could not be read, before at() would throw on an empty list.
    ASSERT_EQ(r.width, kDrawWidth);
    ASSERT_EQ(r.height, kDrawHeight);
    EXPECT_EQ(r.at(799, 479), rgbOf(kRed)) << "the bottom-right corner";
    EXPECT_EQ(r.at(0, 0), rgbOf(kBlack)) << "the stage's own backdrop";
}

TEST_F(Png, AFileThatCannotBeWrittenIsReportedAsSuch) {
    SymbolBuilder root("Root");
    add(root);
    start("Root");
    // SetUp makes dir_ alone, so the parent of this file does not exist.
    EXPECT_FALSE(writePng(stage(), (dir_ / "no-such-folder" / "shot.png").string()));
}

TEST_F(Png, TheGameItselfDrawsAFullPicture) {
    HeadlessServices services;
    Game game(services.services());
    for (int i = 0; i < 24; ++i) game.stage().tick();
    fs::path file = dir_ / "menu.png";
    ASSERT_TRUE(writePng(game.stage(), file.string()));
    Read r = read(file);
    ASSERT_EQ(r.width, kDrawWidth);
    // The top byte was masked off, so these are distinct RGB values; a blank picture would have
    // just one.
    EXPECT_GT(r.colours.size(), 50u) << "shapes, gradients and text: many colours";
}

}  // namespace
}  // namespace bc::testing
