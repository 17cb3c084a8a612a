#pragma once
// One run of the game under the headless services, driven by script lines (see
// interpreter.h for the language). The driver, tests, the fuzzer and benchmarks all run
// the game through this class.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/game.h"
#include "app/script/interpreter.h"
#include "platform/headless_services.h"

namespace bc {

using CommandStatus = script::Status;
using CommandResult = script::Result;

class HeadlessSession : private script::Host {
public:
    using Printer = std::function<void(const std::string& line)>;
    using ShotHook = std::function<bool(const Stage&, const std::string& file)>;

    static constexpr std::int64_t kMaxTicksPerCommand = script::Interpreter::kMaxTicksPerCommand;

    // The printer, when given, sees every output line the moment it is produced (service
    // lines in the middle of a tick included), starting with those of the app's start.
    explicit HeadlessSession(HeadlessOptions options = {}, Printer printer = nullptr);
    ~HeadlessSession() override;
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Runs one script line, ticks and all; lines are numbered in the order they are run.
    CommandResult run(std::string_view line);
    // Runs each line of `script` in turn, up to and including the first one that is not Ok.
    CommandResult runScript(std::string_view script);
    // Whether results carry their output lines (on by default); see Interpreter.
    void keepOutput(bool keep) { interpreter_.keepOutput(keep); }

    // Without a hook, `shot` is an error.
    void setShotHook(ShotHook hook);

    Stage& stage() override { return game_.stage(); }
    Game& game() { return game_; }
    HeadlessServices& services() { return services_; }
    ClipRef find(std::string_view path) { return interpreter_.find(path); }
    script::Json dump(std::string_view path = {}) { return interpreter_.dump(path); }
    const std::vector<std::string>& startOutput() const { return startOutput_; }
    int lineNumber() const { return interpreter_.lineNumber(); }
    bool exited() const { return services_.exited(); }

private:
    void adReceived() override;
    SeededRandom& random() override { return services_.random(); }
    script::HostState state() const override;

    void emit(const std::string& line);

    Printer printer_;
    std::vector<std::string> startOutput_;
    bool starting_ = true;  // lines go to startOutput_ until the game has started
    HeadlessServices services_;
    Game game_;
    script::Interpreter interpreter_;
};

}  // namespace bc
