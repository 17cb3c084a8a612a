#pragma once
// Plays a script in the headless driver's language in the window, at real speed: `tick N`
// waits for N of the window's own ticks (while an advert covers the game, for the time they
// would take), every other command acts between two ticks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/autoplayer.h"
#include "platform/stage.h"

namespace bc::desktop {

class DesktopServices;

class ScriptPlayer {
public:
    struct Host {
        Stage& stage;
        DesktopServices& services;
        std::function<bool(const std::string& file)> shot;  // a picture of the window
        std::function<void(const std::string& line)> print;
    };

    ScriptPlayer(std::string script, Host host);

    // Runs every line due before the next tick; stops early at a line that fails.
    void runDue();
    // One of the window's ticks has passed (or its time, under an advert).
    void ticked();
    // True once every line ran, or one failed.
    bool finished() const { return failed_ || (next_ >= lines_.size() && waiting_ == 0); }
    bool waiting() const { return waiting_ > 0; }
    // 0 when every line ran; 1 after an expect that did not hold; 2 on a line that cannot
    // be run (the message says which).
    int exitCode() const { return exitCode_; }
    const std::string& message() const { return message_; }

private:
    bool run(std::string_view text);  // false: stop here
    bool fail(int code, const std::string& what);
    ClipRef clipAt(std::string_view path);

    Host host_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::int64_t waiting_ = 0;
    bool autoplaying_ = false;            // the wait is an `autoplay`
    std::unique_ptr<AutoPlayer> player_;  // made by the first `autoplay`
    bool failed_ = false;
    int exitCode_ = 0;
    std::string message_;
};

}  // namespace bc::desktop
