// The processor family the desktop game reports, and the Back key it decides about.
#include "app/desktop/services/cpu.h"

#include <gtest/gtest.h>

#include "platform/headless_services.h"
#include "tests/desktop_services/desktop_game.h"

namespace bc::desktop {
namespace {

TEST(Cpu, BuildFamilyUnlessOverridden) {
    const std::string built = cpuFamily("");
#if defined(__aarch64__) || defined(__arm__)
    EXPECT_EQ(built, "ARM");
#elif defined(__x86_64__)
    EXPECT_EQ(built, "x86_64");
#elif defined(__i386__)
    EXPECT_EQ(built, "x86");
#endif
    EXPECT_EQ(built, buildCpuFamily());
    EXPECT_EQ(cpuFamily("ARM"), "ARM");
}

struct BackCase {
    const char* cpu;
    bool ends;
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

// --cpu decides whether Escape (the window's Back) ends the app, on the menu and in play.
TEST_P(BackKey, EndsTheAppOnlyOnArm) {
    for (bool inPlay : {false, true}) {
        testing::DesktopGame g({"--cpu", GetParam().cpu});
        EXPECT_EQ(g.host().services().app.cpuFamily(), GetParam().cpu);
        if (inPlay) g.go();
        g.frame();
        g.key(Key::Back);
        EXPECT_EQ(g.host().exitRequested(), GetParam().ends) << (inPlay ? "in play" : "menu");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BackKey,
                         ::testing::Values(BackCase{"ARM", true}, BackCase{"x86_64", false},
                                           BackCase{"x86", false}, BackCase{"MIPS", false}));

}  // namespace
}  // namespace bc::desktop
