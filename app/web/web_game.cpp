#include "app/web/web_game.h"

#include "app/sound/music_choice.h"
#include "render/stage_draw.h"

namespace bc::web {

void ServicesLayer::draw(DrawList& out) const {
    desktop::OverlayDrawing d = services_.overlay();
    Matrix stage;
    for (const Shape& s : d.shapes) out.addShape(s, stage);
    for (const TextStyle& t : d.texts) out.addText(t, t.text, stage);
}

bool ServicesLayer::pointer(desktop::PointerAction action, Point p) {
    switch (action) {
        case desktop::PointerAction::Move:
            return services_.pointerMove(p);
        case desktop::PointerAction::Down:
            return services_.pointerDown(p);
        case desktop::PointerAction::Up:
            return services_.pointerUp(p);
    }
    return false;
}

bool ServicesLayer::key(controls::Input input) { return services_.input(input); }

WebGame::WebGame(const options::Options& options, std::uint64_t seed)
    : services_(options, seed),
      game_(std::make_unique<Game>(services_.services(), ArtReady::WhenNeeded)),
      controls_(game_->stage()),
      focusRing_(controls_),
      servicesLayer_(services_),
      overlays_{&focusRing_, &servicesLayer_, &pauseNote_},
      clock_(kTicksPerSecond) {}

// The game goes before the services it uses.
WebGame::~WebGame() { game_.reset(); }

bool WebGame::gamePaused() const {
    for (const desktop::Overlay* o : overlays_)
        if (o->shown() && o->pausesGame()) return true;
    return false;
}

void WebGame::compose(DrawList& out, double fraction) const {
    drawStage(game_->stage(), out, &motion_, fraction, &canvas_.drawn());
    std::uint64_t group = 0;
    for (const desktop::Overlay* o : overlays_) {
        out.beginGroup(DrawList::kOverlayGroups + group++);
        if (o->shown()) o->draw(out);
    }
}

void WebGame::tick() {
    motion_.capture(stage());
    stage().tick();
}

bool WebGame::frame(double now) {
    // The menu is up before the levels' art is built: the rest comes a part a frame.
    if (last_ >= 0) game_->library().registerNext();
    double elapsed = last_ < 0 ? 0 : std::max(0.0, now - last_);
    last_ = now;
    for (desktop::Overlay* o : overlays_) o->advance(elapsed);
    services_.advance(elapsed, stage());
    bool paused = gamePaused();
    if (away()) {
        clock_.reset();
    } else {
        // A page is not told its display's rate, so its time counts as measured (the
        // animation frames' times fall on the display's refreshes anyway); and the Canvas
        // keeps no poses for in-between positions to come back to.
        for (int due = clock_.advance(elapsed); due > 0 && !exited(); --due)
            if (!paused) tick();
    }
    controls_.update();
    compose(list_, paused ? 1 : clock_.fraction());
    return canvas_.update(list_);
}

void WebGame::pointer(desktop::PointerAction action, Point p) {
    if (p.x > -10000) controls_.pointerUsed();  // a pointer gone is no use of it
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->pointer(action, p)) return;
    if (gamePaused()) return;
    stage().pointerMove(p);
    if (action == desktop::PointerAction::Down) stage().pointerDown(p);
    if (action == desktop::PointerAction::Up) stage().pointerUp(p);
}

void WebGame::key(const KeyEvent& k) {
    if (services_.keyDown(k) || gamePaused()) return;
    stage().keyDown(k);
}

void WebGame::input(controls::Input in) {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->shown() && (*it)->key(in)) return;
    if (gamePaused()) return;
    controls_.press(in);
}

void WebGame::padButton(int index) {
    if (auto in = controls::padInput(controls::standardPadButton(index))) input(*in);
}

void WebGame::padStick(int pad, double x, double y) {
    if (auto in = sticks_[pad].move(x, y)) input(*in);
}

sound::Music WebGame::music() { return away() ? sound::Music::None : sound::musicFor(stage()); }

void WebGame::setAway(bool away) {
    pauseNote_.setShown(away);
    if (away) clock_.reset();
}

}  // namespace bc::web
