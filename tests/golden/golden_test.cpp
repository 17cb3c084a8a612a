// Golden runs: each script here is played by the headless driver, with a dump of the named
// clips every few dozen ticks, and the whole output must match its recorded .golden file
// byte for byte. Set BIRDCLAW_RECORD_GOLDEN=1 (or run scripts/record-goldens.sh) to write
// the files afresh after a change that is meant to alter play.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden/golden_format.h"

namespace bc::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(BIRDCLAW_SOURCE_DIR) / "tests" / "golden";
const fs::path kWorkDir = fs::path(BIRDCLAW_BINARY_DIR) / "golden";

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kGoldenDir))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Plays the expanded script in the driver; returns its standard output, then its exit code.
std::string play(const std::string& name) {
    GoldenScript script = expandScript(readFile(kGoldenDir / (name + ".txt")));
    fs::create_directories(kWorkDir);
    const fs::path in = kWorkDir / (name + ".script");
    const fs::path out = kWorkDir / (name + ".out");
    const fs::path err = kWorkDir / (name + ".err");
    writeFile(in, script.text);
    const std::string driver = (fs::path(BIRDCLAW_BINARY_DIR) / "birdclaw-headless").string();
    const std::string command = "'" + driver + "' " + script.arguments + " --script '" +
                                in.string() + "' > '" + out.string() + "' 2> '" + err.string() +
                                "'";
    int status = std::system(command.c_str());
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::string result = readFile(out);
    std::string errors = readFile(err);
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) result += "stderr: " + line + "\n";
    return result + "exit code " + std::to_string(code) + "\n";
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, OutputMatchesTheRecording) {
    const std::string name = GetParam();
    const std::string actual = condenseOutput(play(name));
    const fs::path golden = kGoldenDir / (name + ".golden");
    const char* record = std::getenv("BIRDCLAW_RECORD_GOLDEN");
    if (record && std::string(record) == "1") {
        writeFile(golden, actual);
        GTEST_SKIP() << "recorded " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; record it with "
                                    << "scripts/record-goldens.sh";
    const std::string expected = readFile(golden);
    if (expected == actual) return;
    const fs::path kept = kWorkDir / (name + ".actual");
    writeFile(kept, actual);
    FAIL() << firstDifference(expected, actual) << "\nwhole output: " << kept;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Golden, ::testing::ValuesIn(scriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bc::testing
