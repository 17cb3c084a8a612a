#pragma once
// Writes a session as a script that replays it: a head with the version and the options
// that make the same game, then every input that reached the game, with `tick N` between
// them so each lands in the tick it landed in. The file is flushed after every input, so
// a crash or a closed window still leaves a recording up to its last input.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace bc::script {

class Recorder {
public:
    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Starts the file with its head; false with a one-line `error` when it cannot be written.
    bool open(const std::string& path, const std::vector<std::string>& gameArguments,
              std::string& error);
    bool recording() const { return file_ != nullptr; }

    void tick();  // one tick of the game passed
    void key(const KeyEvent& k);
    void move(Point p);
    void press(Point p);
    void release(Point p);
    void leave();
    // An event sent straight to the clip at `path` (a keyboard focus's click, over or out).
    void pointer(const std::string& path, PointerEvent kind);
    void adReceived();
    // Writes the ticks since the last input; the session may go on after it.
    void flush();

private:
    void input(const std::string& line);
    void writeTicks();

    std::FILE* file_ = nullptr;
    std::uint64_t ticks_ = 0;  // ticks since the last line written
};

}  // namespace bc::script
