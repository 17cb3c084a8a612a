#pragma once
// A game under the headless driver, for tests that run script lines against it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/script/session.h"

namespace bc {
inline void PrintTo(CommandStatus s, std::ostream* os) {
    const char* names[] = {"Ok", "Mismatch", "Error", "Exited"};
    *os << names[static_cast<int>(s)];
}
}  // namespace bc

namespace bc::testing {

inline std::unique_ptr<HeadlessSession> newSession(std::string cpu = "x86_64") {
    HeadlessOptions options;
    options.seed = 7;
    options.cpu = std::move(cpu);
    return std::make_unique<HeadlessSession>(options);
}

class SessionTest : public ::testing::Test {
protected:
    // Runs the lines and insists that each one succeeds.
    CommandResult ok(std::string_view script) {
        CommandResult r = session->runScript(script);
        EXPECT_EQ(r.status, CommandStatus::Ok) << script << "\n" << r.message;
        return r;
    }
    // The dump as a JSON library reads its text back.
    nlohmann::ordered_json dump(std::string_view path) {
        return nlohmann::ordered_json::parse(session->dump(path).line());
    }
    ClipRef at(std::string_view path) { return session->find(path); }
    // Menu -> Go: the first level is on screen.
    void startGame() { ok("click AppRoot/menustart/go"); }

    std::unique_ptr<HeadlessSession> session = newSession();
};

inline constexpr const char* kLevel1 = "AppRoot/Zaidimas/Levelis1";

inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

}  // namespace bc::testing
