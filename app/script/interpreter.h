#pragma once
// The script language, one interpreter for every front end (the headless driver, the
// window's --script, the browser page). A script is one command a line; see commandHelp().
// The interpreter runs a line at a time and says what came of it; where the time a `tick`
// asks for comes from is the front end's: the driver runs the ticks at once, the window
// waits for that many of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/autoplayer.h"
#include "app/script/dump.h"
#include "app/script/pointer.h"
#include "app/script/script_line.h"
#include "platform/stage.h"

namespace bc::script {

enum class Status {
    Ok,
    Mismatch,  // an expect line did not hold: exit code 1
    Error,     // the line cannot be run (unknown command, bad number, no such clip): code 2
    Exited,    // the app has ended: the script stops with code 0
};

struct Result {
    Status status = Status::Ok;
    std::vector<std::string> output;  // lines printed while it ran, in order
    std::string message;              // for Mismatch and Error: "line N: ..."
    bool ok() const { return status == Status::Ok; }
    int exitCode() const;
};

// The game as the interpreter reaches it.
class Host {
public:
    virtual ~Host() = default;
    virtual Stage& stage() = 0;
    // The advert service reports that an interstitial arrived (one event for the game).
    virtual void adReceived() = 0;
    virtual SeededRandom& random() = 0;
    virtual HostState state() const = 0;
    // One tick of the game; only interpreters that run their ticks at once call it.
    virtual void tick() { stage().tick(); }
};

class Interpreter {
public:
    using Printer = std::function<void(const std::string& line)>;
    using ShotHook = std::function<bool(const std::string& file)>;
    enum class Pace {
        AtOnce,  // run() runs the ticks a line asks for before it returns
        Waited,  // the front end ticks while waiting() and calls ticked() after each
    };

    static constexpr std::int64_t kMaxTicksPerCommand = 10'000'000;

    Interpreter(Host& host, Pace pace, Printer printer = nullptr);

    // Runs one line; lines are numbered in the order they are run, from 1.
    Result run(std::string_view line);
    // A line from the game's services while a command runs (or between commands): it goes
    // to the printer, and into the running command's output when output is kept.
    void emit(const std::string& line);
    // Whether each Result carries the lines printed while it ran (on by default). A long
    // session that only prints turns it off, so nothing grows with it.
    void keepOutput(bool keep) { keep_ = keep; }

    // Without a hook, `shot` is an error.
    void setShotHook(ShotHook hook) { shot_ = std::move(hook); }

    // Waited pace: ticks the last `tick` or `autoplay` still waits for.
    std::int64_t waiting() const { return waiting_; }
    // One tick passed (or its time, while the game is paused): under `autoplay` the
    // scripted player has its look before the next one.
    void ticked();

    int lineNumber() const { return line_; }
    // The clip at PATH; "" or "/" is the display top. Nothing for a bad or unknown path.
    ClipRef find(std::string_view path);
    // The dump of PATH as `dump` prints it; null when PATH names nothing.
    Json dump(std::string_view path = {});

private:
    struct Command;
    static const Command* commands(std::size_t& count);
    static const Command* command(std::string_view name);
    friend std::string commandHelp();

    Status fail(Result& r, const std::string& what) const;
    bool clipAt(std::string_view path, ClipRef& out, Result& r);
    bool pointAt(const ScriptLine& l, Point& p, Result& r);
    bool tickCount(const ScriptLine& l, Result& r, std::int64_t& n);
    void wait(std::int64_t n, bool autoplay);

    Status tick(const ScriptLine& l, Result& r);
    Status autoplay(const ScriptLine& l, Result& r);
    Status key(const ScriptLine& l, Result& r);
    Status click(const ScriptLine& l, Result& r);
    Status over(const ScriptLine& l, Result& r);
    Status out(const ScriptLine& l, Result& r);
    Status tap(const ScriptLine& l, Result& r);
    Status move(const ScriptLine& l, Result& r);
    Status press(const ScriptLine& l, Result& r);
    Status release(const ScriptLine& l, Result& r);
    Status leave(const ScriptLine& l, Result& r);
    Status adReceived(const ScriptLine& l, Result& r);
    Status random(const ScriptLine& l, Result& r);
    Status dumpCommand(const ScriptLine& l, Result& r);
    Status expect(const ScriptLine& l, Result& r);
    Status shot(const ScriptLine& l, Result& r);
    Status options(const ScriptLine& l, Result& r);
    Status pointer(const ScriptLine& l, Result& r, PointerEvent kind);

    Host& host_;
    Pace pace_;
    Printer printer_;
    ShotHook shot_;
    bool keep_ = true;
    Result* running_ = nullptr;               // the command whose output is being kept
    std::unique_ptr<AutoPlayer> autoplayer_;  // made by the first `autoplay`
    std::int64_t waiting_ = 0;
    bool autoplaying_ = false;  // the wait is an `autoplay`
    bool begun_ = false;        // a command other than `options` has run
    int line_ = 0;
};

// The commands and what they do, as --help lists them.
std::string commandHelp();

// A piece of script text as a message shows it: escaped as JSON does, bytes that are not
// UTF-8 as \xNN, and cut with an ellipsis past a few dozen characters; shown() quotes it.
std::string cut(std::string_view text);
std::string shown(std::string_view text);

}  // namespace bc::script
