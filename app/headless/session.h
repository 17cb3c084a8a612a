#pragma once
// One run of the game under the headless services, driven by script commands:
//   tick [N] | autoplay [N] | key NAME | click PATH | over PATH | out PATH | tap X Y | ad-received
//   | random R [R ...] | dump [PATH] | expect PATH PROPERTY VALUE | shot FILE
// PATH is slash-separated instance names from the display top ("/" is the top itself).
// The driver, tests and benchmarks all run the game through this class.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/game.h"
#include "app/headless/autoplayer.h"
#include "app/headless/dump.h"
#include "app/headless/script_line.h"
#include "platform/headless_services.h"

namespace bc {

enum class CommandStatus {
    Ok,
    Mismatch,  // an expect line did not hold: exit code 1
    Error,     // the line cannot be run (unknown command, bad number, no such clip): code 2
    Exited,    // the app has ended: the driver stops with code 0
};

struct CommandResult {
    CommandStatus status = CommandStatus::Ok;
    std::vector<std::string> output;  // lines printed while it ran, in order
    std::string message;              // for Mismatch and Error: "line N: ..."
    bool ok() const { return status == CommandStatus::Ok; }
    int exitCode() const;
};

class HeadlessSession {
public:
    using Printer = std::function<void(const std::string& line)>;
    using ShotHook = std::function<bool(const Stage&, const std::string& file)>;

    static constexpr std::int64_t kMaxTicksPerCommand = 10'000'000;

    // The printer, when given, sees every output line the moment it is produced (service
    // lines in the middle of a tick included), starting with those of the app's start.
    explicit HeadlessSession(HeadlessOptions options = {}, Printer printer = nullptr);
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Runs one script line; lines are numbered in the order they are run, from 1.
    CommandResult run(std::string_view line);
    // Runs each line of `script` in turn, up to and including the first one that is not Ok.
    CommandResult runScript(std::string_view script);

    // Without a hook, `shot` is an error.
    void setShotHook(ShotHook hook) { shot_ = std::move(hook); }

    Stage& stage() { return game_.stage(); }
    Game& game() { return game_; }
    HeadlessServices& services() { return services_; }
    ClipRef find(std::string_view path);              // "" or "/" is the display top
    headless::Json dump(std::string_view path = {});  // null when PATH names nothing
    const std::vector<std::string>& startOutput() const { return startOutput_; }
    int lineNumber() const { return line_; }
    bool exited() const { return services_.exited(); }

private:
    struct Command;
    static const Command* command(std::string_view name);

    void emit(const std::string& line);
    CommandStatus fail(CommandResult& result, const std::string& what) const;
    bool clipAt(std::string_view path, ClipRef& out, CommandResult& result);

    bool tickCount(const headless::ScriptLine& l, CommandResult& r, std::int64_t& n);
    CommandStatus tick(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus autoplay(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus key(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus click(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus over(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus out(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus tap(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus adReceived(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus random(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus dumpCommand(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus expect(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus shot(const headless::ScriptLine& l, CommandResult& r);
    CommandStatus pointer(const headless::ScriptLine& l, CommandResult& r, PointerEvent kind);

    Printer printer_;
    std::vector<std::string> startOutput_;
    std::vector<std::string>* capture_ = &startOutput_;
    HeadlessServices services_;
    Game game_;
    ShotHook shot_;
    std::unique_ptr<AutoPlayer> autoplayer_;  // made by the first `autoplay`
    int line_ = 0;
};

}  // namespace bc
