// The birdclaw-headless program itself: its options, exit codes and pipe behaviour.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/dump.h"

namespace bc::testing {
namespace {

using ::testing::HasSubstr;

const std::string kDriver = std::string(BIRDCLAW_BINARY_DIR) + "/birdclaw-headless";

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison in the test.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
}

// The code stays -1 unless the command ended by exiting, so it cannot be mistaken for one of the
// driver's own codes.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// Gives each test a folder of its own. Repeated runs in one test overwrite the same input, output
// and error files, which is why Outcome holds their text and not their paths.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(access(kDriver.c_str(), X_OK), 0) << "build birdclaw-headless first: " << kDriver;
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char dir[] = "/tmp/bc_driver_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override {
        // TearDown runs even after a failed SetUp, and dir_ is then still empty.
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string file(const std::string& name, const std::string& text) {
        std::string path = dir_ + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the driver is started.
        std::ofstream(path) << text;
        return path;
    }
    // Runs the driver with `input` on standard input.
    Outcome run(const std::string& args, const std::string& input = "") {
        std::string in = file("in.txt", input);
        // args goes to the shell unquoted so that it splits into separate options; a caller that
        // passes a path puts its own quotes round it.
        std::string cmd = "'" + kDriver + "' " + args + " < '" + in + "' > '" + dir_ +
                          "/out.txt' 2> '" + dir_ + "/err.txt'";
        int status = std::system(cmd.c_str());
        Outcome r;
        // std::system returns a wait status, from which the exit code has to be unpacked.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readAll(dir_ + "/out.txt");
        r.err = readAll(dir_ + "/err.txt");
        return r;
    }
    std::string dir_;
};

TEST_F(DriverTest, TicksThenDumpPrintsTheDisplayAsValidJson) {
    Outcome r = run("", "tick 5\ndump\n");
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines = linesOf(r.out);
    // The dump is the last command, so its JSON is the last line, whatever was printed earlier.
    ASSERT_FALSE(lines.empty());
    nlohmann::ordered_json top = nlohmann::ordered_json::parse(lines.back(), nullptr, false);
    ASSERT_FALSE(top.is_discarded()) << lines.back();
    EXPECT_EQ(top["platform"]["tick"], 5);
    EXPECT_EQ(top["children"][0]["name"], "AppRoot");
}

TEST_F(DriverTest, ExitCodesFollowTheScript) {
    struct Case {
        std::string args, input;
        int code;
        const char* err;  // part of standard error, "" for none
    } cases[] = {
        {"", "", 0, ""},
        {"", "tick\nexpect / tick 1\n", 0, ""},
        {"", "tick\nexpect / tick 2\ntick\n", 1, "line 2: expect / tick: expected 2, got 1"},
        {"", "tick\nfly\n", 2, "line 2: unknown command \"fly\""},
        {"", "tick -4\n", 2, "line 1: bad tick count"},
        {"--cpu ARM", "tick\nkey Back\nfly\n", 0, ""},
        {"--cpu x86_64", "key Back\nfly\n", 2, "line 2"},
        {"--seed", "", 2, "--seed needs a value"},
        {"--seed -3", "", 2, "bad seed"},
        {"--seed 12 --no-ads --ad-unit ca-app-pub-1234567890123456/1234567890 "
         "--more-games-host h.example",
         "tick\n", 0, ""},
        {"--seed=12 --cpu=ARM --more-games-host=h.example:8080", "tick\n", 0, ""},
        {"--fast", "", 2, "unknown option \"--fast\""},
        {"stray", "", 2, "unknown option \"stray\""},
        {"--script /nonexistent/x.txt", "", 2,
         "cannot read script \"/nonexistent/x.txt\": No such file or directory"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args, c.input);
        EXPECT_EQ(r.code, c.code) << c.args << " / " << c.input << "\n" << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.err)) << c.args << " / " << c.input;
        // An empty string is a substring of any text, so the check above proves nothing for these
        // cases; standard error must be compared in full.
        if (!*c.err) {
            EXPECT_EQ(r.err, "") << c.args << " / " << c.input;
        }
    }
}

// A script that cannot be read is refused with the reason, before the game starts.
TEST_F(DriverTest, ScriptsThatCannotBeReadAreRefusedWithTheReason) {
    std::string locked = file("locked.txt", "tick\n");
    // TearDown can still delete this file, because removal depends on the rights of the folder and
    // not on those of the file.
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {{dir_, "it is a folder"},
                 {dir_ + "/none.txt", "No such file or directory"},
                 {locked, "Permission denied"}};
    for (const Case& c : cases) {
        if (c.path == locked && access(locked.c_str(), R_OK) == 0) continue;  // run as root
        Outcome r = run("--script '" + c.path + "'");
        EXPECT_EQ(r.code, 2) << c.path;
        // Nothing at all on standard output shows that the refusal comes before the start lines of
        // a game.
        EXPECT_EQ(r.out, "") << c.path;
        EXPECT_EQ(r.err,
                  "birdclaw-headless: cannot read script \"" + c.path + "\": " + c.why + "\n");
    }
}

// The head of a script sets the game's options and wins over the command line.
TEST_F(DriverTest, TheHeadOfAScriptSetsTheGame) {
    std::string script = "# a recording\noptions --seed 7 --cpu ARM\ntick\nkey Back\n";
    // The command line asks for seed 1 and x86_64, the head for 7 and ARM. Back would not end the
    // app on x86_64, so the exit line shows which one won.
    Outcome r = run("--seed 1 --cpu x86_64 --script '" + file("rec.txt", script) + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("exit\n")) << "ARM: Back ends the app";
    Outcome fromInput = run("--seed 1", script);
    EXPECT_EQ(fromInput.out, r.out);
    Outcome bad = run("", "options --seed x\ntick\n");
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, HasSubstr("bad seed \"x\""));
}

TEST_F(DriverTest, AppExitPrintsExitAndStopsReading) {
    Outcome r = run("--cpu ARM", "key Back\ndump\n");
    EXPECT_EQ(r.code, 0);
    std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    // The dump after Back must leave no trace, or its JSON would be the last line.
    EXPECT_EQ(lines.back(), "exit");
}

TEST_F(DriverTest, HelpDescribesOptionsAndCommands) {
    Outcome r = run("--help");
    EXPECT_EQ(r.code, 0);
    for (const char* word : {"--seed", "--cpu", "--no-ads", "--script", "--ad-unit",
                             "--more-games-host", "tick [N]", "expect PATH PROPERTY VALUE"})
        EXPECT_THAT(r.out, HasSubstr(word));
}

TEST_F(DriverTest, ScriptFromAFileRunsTheSameAsFromStandardInput) {
    std::string script = "# start\nclick AppRoot/menustart/go\ntick 3\ndump AppRoot/Zaidimas\n";
    // Standard input holds a different script here, which --script must keep out of play.
    Outcome fromFile = run("--seed 7 --script '" + file("s.txt", script) + "'", "tick 100\n");
    Outcome fromInput = run("--seed 7", script);
    EXPECT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromInput.out);
    EXPECT_THAT(fromFile.out, HasSubstr("trace: \"Mouse clicked\"\n"));
}

// Another program writes a line, reads the answer, and only then writes the next one.
TEST_F(DriverTest, AnswersEachCommandBeforeTheNextOneArrives) {
    signal(SIGPIPE, SIG_IGN);  // a driver that died must fail the test, not kill it
    // In each pair, index 0 is the reading end and index 1 the writing end.
    int toDriver[2], fromDriver[2];
    ASSERT_EQ(pipe(toDriver), 0);
    ASSERT_EQ(pipe(fromDriver), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(toDriver[0], 0);
        dup2(fromDriver[1], 1);
        // If the child kept this writing end open, it would never see the end of its own input.
        close(toDriver[1]);
        close(fromDriver[0]);
        execl(kDriver.c_str(), kDriver.c_str(), "--seed", "7", static_cast<char*>(nullptr));
        // Reached when execl fails. _exit skips the exit handlers and buffers copied from the test
        // process, and 127 fails the exit code check at the end.
        _exit(127);
    }
    // The parent drops the child's ends. Otherwise a read would not report the end of output after
    // the driver died, nor would a write fail.
    close(toDriver[0]);
    close(fromDriver[1]);
    // One read may bring part of a line or several lines; what follows the first line end waits
    // here for the next call.
    std::string pending;
    // Waits for one whole line of output; the poll limit only keeps a broken driver from
    // hanging the test run.
    auto readLine = [&](std::string& line) {
        for (;;) {
            std::size_t nl = pending.find('\n');
            if (nl != std::string::npos) {
                line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                return true;
            }
            pollfd p{fromDriver[0], POLLIN, 0};
            // The 30 seconds apply to each wait for more bytes, not to the whole line. A timeout,
            // an error or a closed pipe makes the answer false.
            if (poll(&p, 1, 30000) <= 0) return false;
            char buf[4096];
            ssize_t n = read(fromDriver[0], buf, sizeof buf);
            if (n <= 0) return false;
            pending.append(buf, static_cast<std::size_t>(n));
        }
    };
    auto send = [&](const std::string& text) {
        return write(toDriver[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    };

    std::string line;
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(send("tick\ndump AppRoot\n"));
        // Start lines or traces may come before the dump, so lines are skipped until one opens
        // with a brace.
        do {
            ASSERT_TRUE(readLine(line)) << "no answer in round " << round;
        } while (line.rfind("{", 0) != 0);
        nlohmann::ordered_json root = nlohmann::ordered_json::parse(line, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << line;
        EXPECT_EQ(root["name"], "AppRoot");
    }
    // Three rounds of one tick make tick 3. This command's result is seen through the exit code,
    // which would be 1 on a mismatch.
    ASSERT_TRUE(send("expect / tick 3\n"));
    // Closing the pipe ends the driver's input; without it the driver would wait for more and
    // waitpid would not return.
    close(toDriver[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fromDriver[0]);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(DriverTest, ShotWritesAPictureOfTheStage) {
    std::string png = dir_ + "/menu.png";
    Outcome r = run("", "tick\nshot " + png + "\n");
#if BIRDCLAW_HAVE_CAIRO
    EXPECT_EQ(r.code, 0) << r.err;
    // These eight bytes open every PNG file. The escape \x89 ends before the P, which is not a hex
    // digit.
    EXPECT_EQ(readAll(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
#else
    // Built without Cairo, the driver has no way to draw, so shot fails with the same code as a
    // bad command and names its line.
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr("line 2: shot"));
#endif
}

}  // namespace
}  // namespace bc::testing
