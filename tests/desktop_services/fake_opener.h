#pragma once
// A stand-in for the system's browser opener: a program on PATH that records the
// arguments of every run, so tests see exactly what the game handed it.
#include <string>
#include <vector>

namespace bc::desktop::testing {

class FakeOpener {
public:
    static constexpr const char* kProgram = "birdclaw-fake-opener";

    FakeOpener();   // a fresh folder with the program, put in front of PATH
    ~FakeOpener();  // PATH as it was, the folder gone
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The arguments (without the program name) of each run so far, in no set order.
    std::vector<std::vector<std::string>> calls() const;
    // Another program in the same folder, running the given shell commands.
    void addProgram(const std::string& name, const std::string& body) const;
    std::string path(const std::string& file) const { return dir_ + "/" + file; }

private:
    std::string dir_;
    std::string oldPath_;
};

}  // namespace bc::desktop::testing
