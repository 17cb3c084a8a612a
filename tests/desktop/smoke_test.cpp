// The window binary itself, run with SDL's dummy video and audio drivers on short scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The code stays -1 when the command could not be started or did not exit normally, which no
// expected code equals. The output holds standard output and standard error together.
struct Outcome {
    int code = -1;
    std::string output;
};

class Smoke : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process share the name, so TearDown has to empty it between them.
        dir_ = fs::temp_directory_path() / ("birdclaw_smoke_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // env: extra NAME=VALUE words put before the command.
    Outcome birdclaw(const std::string& args, const std::string& env = "") {
        // env drops an inherited BIRDCLAW_TRACE first, so the caller's shell cannot make a quiet
        // run noisy. The extra words follow the defaults, and the later of two assignments wins,
        // so a test can replace a driver set here. The shell splits args into words, so a path in
        // it must hold no spaces.
        std::string cmd = "env -u BIRDCLAW_TRACE SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          env + " " + std::string(BIRDCLAW_BINARY_DIR) + "/birdclaw " + args +
                          " 2>&1";
        Outcome r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        // The pipe has been read to its end by now. Waiting earlier could hang, with the child
        // blocked on a full pipe and this process blocked on the child.
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string script(const std::string& text) {
        // There is one file name for all scripts, so a second call in the same test overwrites the
        // first script.
        fs::path f = dir_ / "script.txt";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the binary is started.
        std::ofstream(f) << text;
        return f.string();
    }
    fs::path dir_;
};

TEST_F(Smoke, AScriptPlaysInTheWindowAndTheWindowClosesAtItsEnd) {
    fs::path shot = dir_ / "menu.png";
    Outcome r = birdclaw("--seed 7 --script " + script("tick 6\n"
                                                       "expect AppRoot frame 1\n"
                                                       "shot " +
                                                       shot.string() +
                                                       "\n"
                                                       "click AppRoot/menustart/go\n"
                                                       "tick 6\n"
                                                       "expect AppRoot frame 5\n"));
    EXPECT_EQ(r.code, 0) << r.output;
    // This has to stop the test when it fails, because file_size throws for a missing file. The
    // size check then rules out an empty or barely started picture.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
}

// The game's debug lines reach the terminal only when asked for.
TEST_F(Smoke, TheTraceIsQuietUnlessAskedFor) {
    const std::string play = script("tick 6\nclick AppRoot/menustart/go\ntick 6\n");
    Outcome quiet = birdclaw("--script " + play);
    EXPECT_EQ(quiet.code, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "");
    Outcome traced = birdclaw("--trace --script " + play);
    EXPECT_NE(traced.output.find("Mouse clicked"), std::string::npos) << traced.output;
    // The variable is set after env has removed the inherited one, so it alone turns the trace on
    // here, without the option.
    Outcome fromEnv = birdclaw("--script " + play, "BIRDCLAW_TRACE=1");
    EXPECT_NE(fromEnv.output.find("Mouse clicked"), std::string::npos) << fromEnv.output;
}

// With the sound drivers tried in their usual order, whatever they find, the terminal
// shows at most the window's own line about playing silently.
TEST_F(Smoke, SoundDriversTriedAtStartSayNothing) {
    // This word lands behind SDL_AUDIODRIVER=dummy in the command and so replaces it.
    Outcome r = birdclaw("--script " + script("tick 6\n"), "SDL_AUDIODRIVER=");
    EXPECT_EQ(r.code, 0) << r.output;
    std::istringstream lines(r.output);
    // With no output the body never runs, so silence passes as well. Any other line, from the game
    // or from a sound library, fails.
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line, "birdclaw: no sound device, playing silently");
}

TEST_F(Smoke, AFailedExpectEndsTheRunWithCodeOne) {
    Outcome r = birdclaw("--script " + script("tick 1\nexpect AppRoot frame 2\n"));
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

// A refused command line gives code 2, the same code a script line that cannot be run gives, while
// a failed expect gives 1.
TEST_F(Smoke, TheCommandLineIsCheckedBeforeAnyWindowOpens) {
    Outcome help = birdclaw("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    EXPECT_EQ(birdclaw("--bogus").code, 2);
    EXPECT_EQ(birdclaw("--script").code, 2);
    EXPECT_EQ(birdclaw("--script " + (dir_ / "missing.txt").string()).code, 2);
    // The same checks and one-line refusals as the driver.
    Outcome folder = birdclaw("--script " + dir_.string());
    EXPECT_EQ(folder.code, 2);
    EXPECT_EQ(folder.output,
              "birdclaw: cannot read script \"" + dir_.string() + "\": it is a folder\n");
    // The folders above the file do not exist, so it cannot be created.
    Outcome record = birdclaw("--record " + (dir_ / "no" / "such" / "x.txt").string());
    EXPECT_EQ(record.code, 2);
    EXPECT_NE(record.output.find("cannot write the recording"), std::string::npos) << record.output;
    // The upper limit in the message is 2^64 - 1, the largest unsigned 64-bit value. A minus sign
    // has to be refused and not wrapped round to that number.
    Outcome seed = birdclaw("--seed=-1");
    EXPECT_EQ(seed.code, 2);
    EXPECT_EQ(seed.output,
              "birdclaw: bad seed \"-1\" from --seed: it must be a whole number from 0 to "
              "18446744073709551615\n");
}

}  // namespace
