// Drawing a level in play at 800×480 on one core: building the draw list, drawing it all
// with cairo, and the window's real frame (in-between positions, only the changed region).
#include <benchmark/benchmark.h>

#include "app/script/session.h"
#include "bench/window_frame.h"
#include "render/cairo_canvas.h"
#include "render/stage_draw.h"
#include "render/stage_size.h"

namespace {

// Level 1 a few seconds into play, the claw swinging, one shot fired.
std::unique_ptr<bc::HeadlessSession> levelInPlay() {
    bc::HeadlessOptions options;
    options.seed = 7;
    auto s = std::make_unique<bc::HeadlessSession>(options);
    s->runScript("tick 24\nclick AppRoot/menustart/go\ntick 120\nkey Down\ntick 6\n");
    return s;
}

void BM_DrawListOfALevel(benchmark::State& state) {
    auto session = levelInPlay();
    bc::DrawList list;
    for (auto _ : state) {
        bc::drawStage(session->stage(), list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = double(list.size());
}
BENCHMARK(BM_DrawListOfALevel)->Unit(benchmark::kMicrosecond);

// Everything repainted each frame while the game goes on, from what the canvas keeps drawn
// of what stands still.
void BM_FullRedrawOfALevel(benchmark::State& state) {
    auto session = levelInPlay();
    bc::DrawList list;
    bc::CairoCanvas canvas;
    bc::bench::WindowFrames frames;
    canvas.resize(bc::kDrawWidth, bc::kDrawHeight);
    for (auto _ : state) {
        frames.next(*session, list);
        canvas.invalidate();
        benchmark::DoNotOptimize(canvas.take(list));
    }
}
BENCHMARK(BM_FullRedrawOfALevel)->Unit(benchmark::kMillisecond);

// What the window does at 60 frames a second: a tick every two or three frames, and each
// frame the in-between positions, redrawn where they changed. With `shotEvery`, a shot is
// fired every so many frames.
void windowFrames(benchmark::State& state, int shotEvery) {
    auto session = levelInPlay();
    bc::DrawList list;
    bc::CairoCanvas canvas;
    bc::bench::WindowFrames frames;
    canvas.resize(bc::kDrawWidth, bc::kDrawHeight);
    int frame = 0;
    for (auto _ : state) {
        if (shotEvery && ++frame % shotEvery == 0) session->runScript("key Down\n");
        frames.next(*session, list, &canvas.drawn());
        benchmark::DoNotOptimize(canvas.take(list));
    }
}

void BM_WindowFrameOfALevel(benchmark::State& state) { windowFrames(state, 0); }
BENCHMARK(BM_WindowFrameOfALevel)->Unit(benchmark::kMillisecond);
// The same for a fixed count of frames, to count what they cost in instructions, which
// unlike their time is the same from run to run (scripts/frame-cost.sh).
BENCHMARK(BM_WindowFrameOfALevel)->Unit(benchmark::kMillisecond)->Iterations(600);

// The window's frames while a player fires every two seconds, as the measuring script's
// window does: the rope goes out and reels in, with or without a catch, between swings.
void BM_WindowFrameOfPlay(benchmark::State& state) {
    windowFrames(state, 2 * bc::bench::WindowFrames::kRefreshes);
}
BENCHMARK(BM_WindowFrameOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
