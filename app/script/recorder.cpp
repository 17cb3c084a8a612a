/*
 * Turns calls made during play into script lines in an open file. Ticks are only counted as they
 * pass; the count goes out as one `tick N` line just before the next input, so the order of lines
 * in the file is the order of play. Until `open` succeeds file_ is null, and inputs, ticks and
 * flushes do nothing.
 */
#include "app/script/recorder.h"

#include <cerrno>
#include <cstring>

#include "app/options/numbers.h"
#include "app/options/version.h"
#include "platform/headless_services.h"  // jsonQuote

namespace bc::script {

namespace {

// Long stretches without input still reach the file now and then.
constexpr std::uint64_t kTicksPerLine = 240;

std::string at(Point p) { return formatReal(p.x) + " " + formatReal(p.y); }

}  // namespace

Recorder::~Recorder() {
    // Ticks since the last line exist only in ticks_, so they must be written before the file
    // closes.
    if (!file_) return;
    writeTicks();
    std::fclose(file_);
}

bool Recorder::open(const std::string& path, const std::vector<std::string>& gameArguments,
                    std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the recording " + jsonQuote(path) + ": " + std::strerror(errno);
        return false;
    }
    std::string head = std::string("# birdclaw ") + version() +
                       " recording; replay it with: birdclaw-headless --script FILE\n";
    head += "options";
    for (const std::string& a : gameArguments) head += " " + a;
    head += "\n";
    std::fputs(head.c_str(), file_);
    std::fflush(file_);
    return true;
}

void Recorder::writeTicks() {
    // Two inputs within one tick stay on neighbouring lines, with no `tick 0` between them.
    if (ticks_ == 0) return;
    std::fprintf(file_, "tick %llu\n", static_cast<unsigned long long>(ticks_));
    ticks_ = 0;
}

void Recorder::input(const std::string& line) {
    if (!file_) return;
    writeTicks();
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void Recorder::flush() {
    if (!file_) return;
    writeTicks();
    std::fflush(file_);
}

void Recorder::tick() {
    if (!file_) return;
    // The count restarts after each write, so 500 quiet ticks and then a key give `tick 240`,
    // `tick 240`, `tick 20` and the key.
    if (++ticks_ < kTicksPerLine) return;
    writeTicks();
    std::fflush(file_);
}

void Recorder::key(const KeyEvent& k) { input("key " + keyName(k)); }
void Recorder::move(Point p) { input("move " + at(p)); }
void Recorder::press(Point p) { input("press " + at(p)); }
void Recorder::release(Point p) { input("release " + at(p)); }
void Recorder::leave() { input("leave"); }
void Recorder::pointer(const std::string& path, PointerEvent kind) {
    const char* command = kind == PointerEvent::Click  ? "click "
                          : kind == PointerEvent::Over ? "over "
                                                       : "out ";
    input(command + path);
}
void Recorder::adReceived() { input("ad-received"); }

}  // namespace bc::script
