/*
 * Plays random games on a headless session and checks a set of rules as they go, until a rule
 * breaks or the budget of games or seconds is spent. run draws one seed per game; playGame turns
 * it into options, a length and a FuzzGame, which makes up script lines and runs them one at a
 * time. The recorded lines, folded, become a script that checkScript can replay under the same
 * rules. Invariants is tied to one session's stage and carries counts between checks, so every
 * session gets its own.
 */
#include "app/fuzz/fuzzer.h"

#include <chrono>

#include "app/fuzz/invariants.h"
#include "app/options/numbers.h"
#include "app/script/header.h"
#include "app/script/session.h"

namespace bc::fuzz {

namespace {

constexpr const char* kKeys[] = {"Enter", "Up",     "Down", "Left", "Right",
                                 "Space", "Escape", "Back", "A",    "7"};

// One random game. Its choices come from rng_ and the state of the session, and lines_ records
// what was run, so the game can be replayed without the random numbers.
class FuzzGame {
public:
    FuzzGame(std::uint64_t seed, HeadlessOptions options)
        : rng_(seed), session_(options), invariants_(session_.stage()) {
        session_.keepOutput(false);
        std::string head = "options --seed " + std::to_string(options.seed) + " --cpu " +
                           options.cpu + (options.adsSupported ? "" : " --no-ads");
        // The options go in as the first line, so the recorded script sets up the same game by
        // itself.
        lines_.push_back(head);
        session_.run(head);
    }

    // Without the scripted player a game rarely wins a level, so it reaches the boards.
    std::optional<std::string> play(std::uint64_t length, bool autoplay, std::uint64_t& ticks) {
        // length is counted in ticks; clicks, keys and moves do not add to it. A length of 0
        // returns before the first step.
        length_ = length;
        autoplay_ = autoplay;
        std::optional<std::string> broken;
        while (!broken && ticked_ < length && !session_.exited()) broken = step();
        ticks = ticked_;
        return broken;
    }

    std::string dumpLine() { return script::jsonLine(session_.dump()); }

    const std::vector<std::string>& lines() const { return lines_; }
    std::uint64_t menuReturns() const { return invariants_.gamesEnded(); }

private:
    std::uint64_t below(std::uint64_t n) {
        // n must be at least 1, as 0 - 1 would wrap to the largest value. The standard does not
        // fix how this distribution uses the generator, so a seed may play differently with
        // another library; the recorded script does not depend on that.
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_);
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // A point across the stage and a little beyond, in tenths so it reads back exactly.
    std::string point() {
        // below(8401) gives 0 to 8400, so x runs from -20.0 to 820.0, and y likewise from -20.0 to
        // 500.0.
        double x = -20 + double(below(8401)) / 10, y = -20 + double(below(5201)) / 10;
        return formatReal(x) + " " + formatReal(y);
    }

    // Walks the clip tree from the top with a stack and returns the paths of clips that listen and
    // are shown. Children of a clip that fails the test are still visited, and ids with no clip
    // behind them are skipped.
    std::vector<std::string> listening() {
        std::vector<std::string> out;
        Stage& s = session_.stage();
        std::vector<ClipId> todo{s.top()};
        while (!todo.empty()) {
            ClipId id = todo.back();
            todo.pop_back();
            const Clip* c = s.get(id);
            if (!c) continue;
            if (s.listensAny(id) && s.shownOnStage(id)) out.push_back(s.pathOf(id));
            for (ClipId child : c->children) todo.push_back(child);
        }
        return out;
    }

    // Runs one line and checks the rules after it (a `tick` or `autoplay` line is one tick).
    std::optional<std::string> line(const std::string& text, bool pointer, bool isTick) {
        // Recorded before it runs, so a line that breaks a rule is the last one in the script.
        lines_.push_back(text);
        CommandResult r = session_.run(text);
        if (r.status == CommandStatus::Error || r.status == CommandStatus::Mismatch)
            return "the fuzzer wrote a line the driver refuses: " + r.message;
        if (isTick) ++ticked_;
        return invariants_.check(pointer);
    }

    std::optional<std::string> ticks(std::uint64_t n, const char* command) {
        // Sends single ticks rather than one line with a count, so the rules are checked after
        // each. It also stops early at the game's length or when the session exits.
        for (std::uint64_t i = 0; i < n && ticked_ < length_ && !session_.exited(); ++i)
            if (auto broken = line(command, false, true)) return broken;
        return std::nullopt;
    }

    std::optional<std::string> step() {
        // The menu is taken to be showing while this clip does not exist. Three steps in ten there
        // try to start a game; the others fall through to the rolls below.
        bool onMenu = !session_.find("AppRoot/Zaidimas");
        if (onMenu && chance(0.3))
            return line(chance(0.5) ? "key Enter" : "click AppRoot/menustart/go", true, false);
        if (!invariants_.again().empty() && chance(0.1))
            return line("click " + invariants_.again(), true, false);
        // The bounds add up to shares of 100: 40 for short ticks, 12 for longer stretches, 10 for
        // keys, 8 for moves, 4 each for press and release, 2 each for tap and leave, 15 for a
        // listening clip and 3 for ad-received.
        std::uint64_t roll = below(100);
        if (roll < 40) return ticks(1 + below(8), "tick");
        if (roll < 52) {
            if (!autoplay_) return ticks(1 + below(24), "tick");
            // One stretch in ten is 500 to 1999 ticks long, the rest 24 to 323.
            return ticks(chance(0.1) ? 500 + below(1500) : 24 + below(300), "autoplay");
        }
        if (roll < 62)
            return line(std::string("key ") + kKeys[below(std::size(kKeys))], false, false);
        if (roll < 70) return line("move " + point(), false, false);
        if (roll < 74) return line("press " + point(), true, false);
        if (roll < 78) return line("release " + point(), true, false);
        if (roll < 80) return line("tap " + point(), true, false);
        if (roll < 82) return line("leave", false, false);
        if (roll < 97) {
            std::vector<std::string> clips = listening();
            if (clips.empty()) return ticks(1, "tick");
            const std::string& path = clips[below(clips.size())];
            // Of five values 0 to 2 click, 3 is over and 4 is out; only the click is checked as a
            // pointer action.
            std::uint64_t how = below(5);
            const char* command = how < 3 ? "click " : how == 3 ? "over " : "out ";
            return line(command + path, how < 3, false);
        }
        return line("ad-received", false, false);
    }

    std::mt19937_64 rng_;
    HeadlessSession session_;
    // Must stay declared after session_, whose stage it is built from.
    Invariants invariants_;
    std::vector<std::string> lines_;
    std::uint64_t ticked_ = 0;
    std::uint64_t length_ = 0;
    bool autoplay_ = true;
};

}  // namespace

// Joins runs of equal tick or autoplay lines into one line with a count: tick, tick, key Enter,
// tick becomes "tick 2", "key Enter", "tick 1". Other lines are kept as they are, in order.
std::vector<std::string> fold(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::string run;
    std::uint64_t count = 0;
    auto flush = [&] {
        if (count) out.push_back(run + " " + std::to_string(count));
        count = 0;
    };
    for (const std::string& l : lines) {
        if (l == "tick" || l == "autoplay") {
            // The old run must be written out before its name is replaced; with a count of 0 flush
            // writes nothing.
            if (l != run) flush();
            run = l;
            ++count;
        } else {
            flush();
            run.clear();
            out.push_back(l);
        }
    }
    flush();
    return out;
}

Game playGame(std::uint64_t seed, std::uint64_t gameTicks) {
    // The order of the draws is part of what a seed means: a pick() added or moved changes the
    // games that existing seeds give.
    std::mt19937_64 pick(seed);
    HeadlessOptions options;
    options.seed = pick();
    options.cpu = pick() % 4 == 0 ? "ARM" : "x86_64";
    options.adsSupported = pick() % 5 != 0;
    // Mostly short games, so many start; some long enough to reach markets and boards.
    std::uint64_t kind = pick() % 20;
    // Of 20 kinds, 14 are short, 5 middling and 1 full length. With gameTicks 36000 a short game
    // has longest = 1200 and a length from 300 to 1200.
    std::uint64_t longest = kind < 14 ? gameTicks / 30 : kind < 19 ? gameTicks / 6 : gameTicks;
    std::uint64_t length = longest / 4 + pick() % (longest - longest / 4 + 1);
    FuzzGame game(pick(), options);
    Game out;
    bool autoplay = pick() % 3 != 0;
    // play has to come first: the menu count, the dump and the lines below describe the state it
    // leaves.
    out.broken = game.play(length, autoplay, out.ticks);
    out.menuReturns = game.menuReturns();
    out.finalDump = game.dumpLine();
    out.script = "# birdclaw-fuzz game " + std::to_string(seed) +
                 (out.broken ? ": " + *out.broken : std::string()) + "\n";
    for (const std::string& l : fold(game.lines())) out.script += l + "\n";
    if (out.broken) out.script += "# the rule above broke after the last line; the state then:\n";
    out.script += "dump\n";
    return out;
}

std::optional<std::string> checkScript(const std::string& text) {
    options::Options o;
    std::string error;
    // The head is read ahead of the session because the seed, processor and adverts are fixed when
    // the session is made. A head that cannot be applied is returned as the error.
    if (!script::applyHead(script::headArguments(text), o, error)) return error;
    HeadlessOptions options;
    options.seed = o.seed.value_or(1);
    options.cpu = o.cpu;
    options.adsSupported = o.adsEnabled;
    HeadlessSession session(options);
    session.keepOutput(false);
    Invariants invariants(session.stage());
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size() && !session.exited();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        script::ScriptLine words = script::splitLine(line);
        // "tick 3" runs as three single ticks with a check after each, which undoes fold. A bad or
        // negative count is no stretch, so the whole line goes to the session as written.
        std::int64_t count = 1;
        // Stretches of ticks are checked one tick at a time.
        bool stretch =
            !words.empty() && (words.words[0] == "tick" || words.words[0] == "autoplay") &&
            words.words.size() == 2 && script::parseInteger(words.words[1], count) && count >= 0;
        std::string single = stretch ? std::string(words.words[0]) : line;
        bool pointer = !words.empty() && (words.words[0] == "click" || words.words[0] == "press" ||
                                          words.words[0] == "release" || words.words[0] == "tap");
        for (std::int64_t i = 0; i < (stretch ? count : 1) && !session.exited(); ++i) {
            CommandResult r = session.run(single);
            // The interpreter counts the lines it ran; the file's own number says more here.
            if (r.status == CommandStatus::Error || r.status == CommandStatus::Mismatch)
                return where + r.message.substr(r.message.find(": ") + 2);
            if (auto broken = invariants.check(pointer)) return where + *broken;
        }
    }
    return std::nullopt;
}

Outcome run(const Settings& settings) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::mt19937_64 seeds(settings.seed);
    Outcome out;
    while (out.games < settings.games) {
        // The clock is looked at between games only, so the last game may run past the limit; 0
        // seconds or less means no limit.
        if (settings.seconds > 0 &&
            std::chrono::duration<double>(Clock::now() - start).count() >= settings.seconds)
            break;
        std::uint64_t seed = seeds();
        // Counted before it is played, so a game that breaks a rule is in the total.
        ++out.games;
        Game game = playGame(seed, settings.gameTicks);
        out.ticks += game.ticks;
        out.menuReturns += game.menuReturns;
        if (game.broken) {
            out.failure = Failure{*game.broken, game.script};
            break;
        }
    }
    return out;
}

}  // namespace bc::fuzz
