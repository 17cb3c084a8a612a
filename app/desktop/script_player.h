#pragma once
// Plays a script in the window, at real speed: `tick N` waits for N of the window's own
// ticks (while an advert covers the game, for the time they would take), every other
// command acts between two ticks. The language is the one interpreter's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/interpreter.h"
#include "platform/stage.h"

namespace bc::desktop {

class DesktopServices;

class ScriptPlayer : private script::Host {
public:
    struct Host {
        Stage& stage;
        DesktopServices& services;
        std::function<bool(const std::string& file)> shot;  // a picture of the window
        std::function<void(const std::string& line)> print;
    };

    ScriptPlayer(std::string script, Host host);
    ~ScriptPlayer() override;

    // Runs every line due before the next tick; stops early at a line that fails.
    void runDue();
    // One of the window's ticks has passed (or its time, under an advert).
    void ticked() { interpreter_.ticked(); }
    // True once every line ran, or one failed.
    bool finished() const {
        return failed_ || (next_ >= lines_.size() && interpreter_.waiting() == 0);
    }
    bool waiting() const { return interpreter_.waiting() > 0; }
    // 0 when every line ran; 1 after an expect that did not hold; 2 on a line that cannot
    // be run (the message says which).
    int exitCode() const { return exitCode_; }
    const std::string& message() const { return message_; }

private:
    Stage& stage() override { return host_.stage; }
    void adReceived() override;
    SeededRandom& random() override;
    script::HostState state() const override;

    Host host_;
    script::Interpreter interpreter_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool failed_ = false;
    int exitCode_ = 0;
    std::string message_;
};

}  // namespace bc::desktop
