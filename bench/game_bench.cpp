// The rules' cost in the busiest level and over a whole game, as the headless driver runs
// them: ticks of level 2 (22 items) in play, and twelve levels played by `autoplay`.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/script/session.h"

namespace {

constexpr int kLevelTicks = 1200;  // stay inside the level's 60 seconds

std::unique_ptr<bc::HeadlessSession> levelTwoInPlay() {
    bc::HeadlessOptions options;
    options.seed = 1;
    auto s = std::make_unique<bc::HeadlessSession>(options);
    // The scripted player clears level 1 and the first market; level 2's banner ends.
    s->runScript("click AppRoot/menustart/go\nautoplay 1650\n");
    return s;
}

// One tick of level 2 in play: the claw's update over all 22 items, scoring, the timer,
// and the runtime's advance of every playing clip. A shot is fired now and then.
void BM_TickOfLevel2(benchmark::State& state) {
    auto session = levelTwoInPlay();
    int ticks = 0;
    for (auto _ : state) {
        if (ticks == kLevelTicks) {
            state.PauseTiming();
            session = levelTwoInPlay();
            ticks = 0;
            state.ResumeTiming();
        }
        if (++ticks % 12 == 0) session->run("key Down");
        session->stage().tick();
    }
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickOfLevel2)->Unit(benchmark::kMicrosecond);

// A whole game by the scripted player, from the menu's Go to the victory board.
void BM_WholeGameByAutoplay(benchmark::State& state) {
    std::unique_ptr<bc::HeadlessSession> session;
    for (auto _ : state) {
        state.PauseTiming();  // making the session and freeing the last one are not measured
        bc::HeadlessOptions options;
        options.seed = 1;
        session.reset();
        session = std::make_unique<bc::HeadlessSession>(options);
        state.ResumeTiming();
        session->runScript("click AppRoot/menustart/go\nautoplay 21600\n");
        benchmark::DoNotOptimize(session->stage().tickCount());
    }
}
BENCHMARK(BM_WholeGameByAutoplay)->Unit(benchmark::kMillisecond);

}  // namespace
