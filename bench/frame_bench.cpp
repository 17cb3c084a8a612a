// The frames that cost the most: the first one after a screen change (nothing of the new
// screen drawn before), and a full redraw at 1920×1080, a fullscreen window.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/script/session.h"
#include "bench/window_frame.h"
#include "render/cairo_canvas.h"
#include "render/cairo_ahead.h"
#include "render/stage_draw.h"
#include "render/stage_size.h"

namespace {

int campaignFrame(bc::HeadlessSession& s) { return s.find("AppRoot/Zaidimas").currentFrame(); }

// Level 1 cleared by the scripted player, drawn every frame as the window would, up to the
// frame on which the first market shows: `before` holds the level's last frame, `market`
// the market's first. With `spare`, each frame's spare time goes where the window's goes.
struct ToTheMarket {
    std::unique_ptr<bc::HeadlessSession> session;
    bc::CairoCanvas canvas;
    bc::AheadOfNeed ahead;
    bc::DrawList before, market;

    explicit ToTheMarket(bool spare = true) {
        bc::HeadlessOptions options;
        options.seed = 1;
        session = std::make_unique<bc::HeadlessSession>(options);
        session->runScript("click AppRoot/menustart/go\nautoplay 1400\n");
        canvas.resize(bc::kDrawWidth, bc::kDrawHeight);
        while (campaignFrame(*session) == 1) {
            bc::drawStage(session->stage(), before);
            canvas.update(before);
            if (spare) ahead.spare(session->stage(), canvas);
            session->stage().tick();
        }
        bc::drawStage(session->stage(), market);
    }
};

void firstFrame(benchmark::State& state, bool spare) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<ToTheMarket>(spare);
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->canvas.update(run->market));
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

// The first visit as a player meets it: nothing of the new screen drawn before, on a
// canvas that has drawn the level's last seconds and spent those frames' spare time
// outlining the text of what may show next.
void BM_FirstFrameAfterScreenChange(benchmark::State& state) { firstFrame(state, true); }
BENCHMARK(BM_FirstFrameAfterScreenChange)->Unit(benchmark::kMillisecond)->Iterations(8);

// The same with nothing made ahead: the new screen's text outlined in its first frame.
void BM_FirstFrameAfterScreenChangeNothingAhead(benchmark::State& state) {
    firstFrame(state, false);
}
BENCHMARK(BM_FirstFrameAfterScreenChangeNothingAhead)->Unit(benchmark::kMillisecond)->Iterations(8);

// A return to a screen shown before (the level, then the market again): what the canvas
// kept of its first visit is there to use.
void BM_FirstFrameOnReturnToAScreen(benchmark::State& state) {
    ToTheMarket run;
    run.canvas.update(run.market);
    for (auto _ : state) {
        state.PauseTiming();
        run.canvas.update(run.before);
        state.ResumeTiming();
        benchmark::DoNotOptimize(run.canvas.update(run.market));
    }
}
BENCHMARK(BM_FirstFrameOnReturnToAScreen)->Unit(benchmark::kMillisecond)->Iterations(16);

// The game goes on between redraws as in the window (a tick every two or three frames, the
// positions in between), so what the canvas keeps drawn is what stands still in play.
void BM_FullRedrawAt1080p(benchmark::State& state) {
    bc::HeadlessOptions options;
    options.seed = 7;
    bc::HeadlessSession session(options);
    session.runScript("tick 24\nclick AppRoot/menustart/go\ntick 120\nkey Down\ntick 6\n");
    bc::DrawList list;
    bc::CairoCanvas canvas;
    bc::bench::WindowFrames frames;
    canvas.resize(1920, 1080);
    for (int i = 0; i < 60; ++i) {
        frames.next(session, list);
        canvas.take(list);
    }
    for (auto _ : state) {
        frames.next(session, list);
        canvas.invalidate();
        benchmark::DoNotOptimize(canvas.take(list));
    }
}
BENCHMARK(BM_FullRedrawAt1080p)->Unit(benchmark::kMillisecond);

}  // namespace
