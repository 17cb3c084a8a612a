#pragma once
// A game on headless services, driven the way a player drives it, with shortcuts that
// only skip waiting (a level's points can be set before its timer runs out).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/game.h"
#include "campaign/run_state.h"
#include "platform/headless_services.h"

namespace spine {

using Fields = std::map<std::string, bc::FieldValue, std::less<>>;

// The service lines a player's actions leave.
inline const char* const kPrompt =
    "rating: show \"Rate This App\" \"Please rate my app if you like it!\"";
inline const char* const kMoreGames =
    "browser: https://moregames.example.com/?utm_source=app&utm_medium=moregames"
    "&utm_campaign=Telvori";

// Ticks a level needs at most: the banner, 60 seconds and some slack.
constexpr int kLevelTicks = 44 + 1440 + 30;
constexpr int kBoardTicks = 80;  // a board's or the level-complete clip's animation

class Play {
public:
    explicit Play(bc::HeadlessOptions options = {});
    static bc::HeadlessOptions arm();
    static bc::HeadlessOptions noAds();

    bc::Stage& stage() { return game_->stage(); }
    bc::HeadlessServices& host() { return *services_; }
    bc::ClipRef at(std::string_view path) { return stage().find(path); }

    // ---- input and time
    void tick(int n = 1);
    bool tickUntil(const std::function<bool()>& done, int limit);
    void press(bc::Key key);
    void click(std::string_view path);
    void over(std::string_view path);
    void out(std::string_view path);
    void adReceived();

    // ---- what shows
    Fields fields(std::string_view path);
    bc::RunState& run();  // the campaign's; the test fails when there is none
    int rootFrame() { return at("AppRoot").currentFrame(); }
    int campaignFrame() { return at("AppRoot/Zaidimas").currentFrame(); }
    std::string topOfDisplay();  // name of the front-most clip over everything
    std::vector<std::string> lines(std::string_view prefix) const;
    int count(std::string_view line) const;

    // ---- the road of a game
    void go() { click("AppRoot/menustart/go"); }
    // Path of the level or market the campaign shows, e.g. "AppRoot/Zaidimas/Levelis3".
    std::string screen();
    // Lets the current level run out with these points; returns once its board started.
    void endLevel(int points);
    // Wins the current level with exactly its goal; returns on the next campaign frame.
    void winLevel();
    // As winLevel, but the run state is set as given while the level-complete clip plays,
    // so the market opens with that money and those scissors.
    void winLevelInto(int money, int scissors);
    void continueMarket() { click(screen() + "/button_2"); }
    // From the menu to the market after level n, winning each level at its goal.
    void reachMarket(int n, int money, int scissors = 0);
    // From the menu to level n (1 for a new game), winning every level before it.
    void reachLevel(int n);
    void loseLevel() { endLevel(0); }

private:
    std::unique_ptr<bc::HeadlessServices> services_;
    std::unique_ptr<bc::Game> game_;
};

// The level's goal as its Goal text shows it.
int goalOf(Play& p);

}  // namespace spine
