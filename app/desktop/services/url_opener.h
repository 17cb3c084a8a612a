#pragma once
// Opens web addresses in the system's browser by starting the platform's opener program
// with the address as its one argument: no shell, nothing waited for. Finished openers
// are collected by poll(), which the window calls every frame.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace bc::desktop {

using ErrorSink = std::function<void(const std::string& line)>;
// Told the address each time opening one failed, for a note the player can see.
using FailureSink = std::function<void(const std::string& url)>;

// Writes the line and a newline to standard error.
void writeToStderr(const std::string& line);

class UrlOpener : public Browser {
public:
    // program: looked up on PATH. errors: receives one line per failure, failed the address.
    explicit UrlOpener(std::string program = defaultProgram(), ErrorSink errors = writeToStderr,
                       FailureSink failed = {});
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Opens exactly the address given.
    void open(const std::string& url) override;

    // Collects openers that have ended, without waiting; reports each that failed.
    void poll();
    // Waits until every opener started so far has ended (tests and tools; never the game).
    void waitAll();
    std::size_t running() const { return children_.size(); }
    const std::string& program() const { return program_; }

    // $BIRDCLAW_OPENER when set, else "open" on macOS and "xdg-open" elsewhere.
    static std::string defaultProgram();

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    void collect(bool wait);
    void report(const Child& child, int status);

    std::string program_;
    ErrorSink errors_;
    FailureSink failed_;
    std::vector<Child> children_;
};

}  // namespace bc::desktop
