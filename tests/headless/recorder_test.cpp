// A recording is a script: its head makes the same game, each input lands after the ticks
// that passed before it, and every input is on disk as soon as it happened.
#include "app/script/recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/options/version.h"
#include "session_fixture.h"

namespace bc::testing {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Recorder, WritesTheHeadThenEachInputAfterItsTicks) {
    const std::string path = "/tmp/bc_recorder_" + std::to_string(::getpid()) + ".txt";
    {
        script::Recorder r;
        std::string error;
        ASSERT_TRUE(r.open(path, {"--seed", "5", "--cpu", "ARM"}, error)) << error;
        for (int i = 0; i < 3; ++i) r.tick();
        r.key(KeyEvent{Key::Down, 0});
        r.tick();
        r.tick();
        r.press({0.1, 479.75});
        r.release({1.0 / 3, 2});
        r.leave();
        r.adReceived();
        r.tick();
        // Everything up to the last input is on disk while the session goes on.
        EXPECT_EQ(readAll(path), std::string("# birdclaw ") + version() +
                                     " recording; replay it with: birdclaw-headless --script "
                                     "FILE\n"
                                     "options --seed 5 --cpu ARM\n"
                                     "tick 3\nkey Down\ntick 2\npress 0.1 479.75\n"
                                     "release 0.3333333333333333 2\nleave\nad-received\n");
    }
    EXPECT_THAT(readAll(path), ::testing::EndsWith("ad-received\ntick 1\n")) << "the last ticks";

    // The driver's interpreter reads it back: the head, and the ticks where they were.
    auto session = newSession("ARM");
    CommandResult r = session->runScript(readAll(path));
    EXPECT_EQ(r.status, CommandStatus::Ok) << r.message;
    EXPECT_EQ(session->stage().tickCount(), 6u);
    std::remove(path.c_str());
}

TEST(Recorder, RefusesAFileItCannotWrite) {
    script::Recorder r;
    std::string error;
    EXPECT_FALSE(r.open("/nonexistent/dir/x.txt", {}, error));
    EXPECT_EQ(error,
              "cannot write the recording \"/nonexistent/dir/x.txt\": No such file or directory");
    EXPECT_FALSE(r.recording());
    r.tick();  // nothing to write to, nothing happens
    r.leave();
}

}  // namespace
}  // namespace bc::testing
