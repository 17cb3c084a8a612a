// The rules' cost per tick of a level in play: the claw update over every item, scoring,
// the timer, and the runtime's advance of every playing clip.
#include <benchmark/benchmark.h>

#include "app/script/session.h"

namespace {

void BM_TickOfALevelInPlay(benchmark::State& state) {
    bc::HeadlessOptions options;
    options.seed = 7;
    bc::HeadlessSession session(options);
    session.runScript("click AppRoot/menustart/go\ntick 60\n");
    int ticks = 0;
    for (auto _ : state) {
        // Fire now and then (refused while a shot is out), so catches and scoring run too.
        if (++ticks % 12 == 0) session.run("key Down");
        session.stage().tick();
    }
}
// 1200 ticks stay inside the level's 60 seconds.
BENCHMARK(BM_TickOfALevelInPlay)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
