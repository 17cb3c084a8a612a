/*
 * Puts a small shell program in a temporary folder at the front of PATH and reads back what each
 * run of it received. A run writes its arguments to a temporary name and then renames the file, so
 * a reader meets only whole records. PATH belongs to the whole process, so objects whose lives
 * overlap must be destroyed in reverse order of creation.
 */
#include "tests/desktop_services/fake_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace bc::desktop::testing {

namespace fs = std::filesystem;

FakeOpener::FakeOpener() {
    std::string templ = (fs::temp_directory_path() / "birdclaw-opener-XXXXXX").string();
    // mkdtemp replaces the X's in place, so templ holds the real folder name afterwards.
    const char* made = mkdtemp(templ.data());
    EXPECT_NE(made, nullptr);
    dir_ = templ;
    fs::create_directory(dir_ + "/calls");
    // Each run writes its own file: the count of arguments, then each one ended by NUL.
    addProgram(kProgram, "f=\"" + dir_ +
                             "/calls/$$\"\n"
                             "{ printf '%s\\n' \"$#\"; printf '%s\\0' \"$@\"; } > \"$f.tmp\"\n"
                             "mv \"$f.tmp\" \"$f\"\n");
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    setenv("PATH", (dir_ + ":" + oldPath_).c_str(), 1);
}

FakeOpener::~FakeOpener() {
    setenv("PATH", oldPath_.c_str(), 1);
    // Passing an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void FakeOpener::addProgram(const std::string& name, const std::string& body) const {
    const std::string file = path(name);
    std::ofstream(file) << "#!/bin/sh\n" << body;
    chmod(file.c_str(), 0755);
}

std::vector<std::vector<std::string>> FakeOpener::calls() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& entry : fs::directory_iterator(dir_ + "/calls")) {
        // This run has not been renamed yet and may be half written.
        if (entry.path().extension() == ".tmp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        const std::size_t newline = content.find('\n');
        const int count = std::stoi(content.substr(0, newline));
        std::vector<std::string> args;
        std::size_t at = newline + 1;
        // NUL endings keep spaces and newlines inside an argument intact. A record of 2, newline,
        // a, NUL, b, NUL yields a and b, and the count is checked against them.
        while (at < content.size()) {
            const std::size_t end = content.find('\0', at);
            args.push_back(content.substr(at, end - at));
            at = end + 1;
        }
        // With no arguments printf still writes one empty one.
        if (count == 0) args.clear();
        EXPECT_EQ(static_cast<int>(args.size()), count) << entry.path();
        out.push_back(args);
    }
    return out;
}

}  // namespace bc::desktop::testing
