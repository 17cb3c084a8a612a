#include "platform/clip_ref.h"

#include "platform/stage.h"

namespace bc {

Clip* ClipRef::get() const { return stage_ ? stage_->get(id_) : nullptr; }

std::string ClipRef::name() const {
    Clip* c = get();
    return c ? c->name : std::string();
}

std::string ClipRef::symbol() const {
    Clip* c = get();
    return c && c->symbol ? c->symbol->name : std::string();
}

ClipRef ClipRef::child(std::string_view name) const {
    Clip* c = get();
    if (!c) return {};
    for (ClipId k : c->children) {
        Clip* kc = stage_->get(k);
        if (kc && kc->name == name) return {stage_, k};
    }
    return {};
}

ClipRef ChildLookup::in(const ClipRef& parent) const {
    const Clip* p = parent.get();
    if (!p) return {};
    if (parent.id() != parent_ || p->childrenVersion != version_) {
        parent_ = parent.id();
        version_ = p->childrenVersion;
        found_ = parent.child(name_).id();
    }
    if (!found_.valid()) return {};
    return {parent.stage(), found_};
}

ClipRef ClipRef::path(std::string_view slashPath) const {
    ClipRef at = *this;
    while (!slashPath.empty() && at) {
        size_t cut = slashPath.find('/');
        std::string_view part = slashPath.substr(0, cut);
        if (!part.empty()) at = at.child(part);
        slashPath = cut == std::string_view::npos ? std::string_view() : slashPath.substr(cut + 1);
    }
    return at;
}

ClipRef ClipRef::parent(int levels) const {
    ClipRef at = *this;
    for (int i = 0; i < levels && at; ++i) {
        Clip* c = at.get();
        at = ClipRef(stage_, c->parent);
        if (at.id() == stage_->top()) return {};
    }
    return at;
}

Behaviour* ClipRef::behaviour() const {
    Clip* c = get();
    return c ? c->behaviour.get() : nullptr;
}

void ClipRef::gotoAndStop(int frame) const {
    if (stage_) stage_->gotoAndStop(id_, frame);
}
void ClipRef::gotoAndStop(std::string_view label) const {
    if (stage_) stage_->gotoAndStop(id_, label);
}
void ClipRef::gotoAndPlay(int frame) const {
    if (stage_) stage_->gotoAndPlay(id_, frame);
}
void ClipRef::gotoAndPlay(std::string_view label) const {
    if (stage_) stage_->gotoAndPlay(id_, label);
}
void ClipRef::play() const {
    if (stage_) stage_->play(id_);
}
void ClipRef::stop() const {
    if (stage_) stage_->stop(id_);
}

int ClipRef::currentFrame() const {
    Clip* c = get();
    return c ? c->frame : 0;
}
int ClipRef::totalFrames() const {
    Clip* c = get();
    return c ? c->totalFrames() : 0;
}
bool ClipRef::playing() const {
    Clip* c = get();
    return c && c->playing;
}
std::string ClipRef::frameLabel() const {
    Clip* c = get();
    return c && c->symbol ? c->symbol->labelOf(c->frame) : std::string();
}
std::string ClipRef::currentLabel() const {
    Clip* c = get();
    if (!c || !c->symbol) return {};
    for (int f = c->frame; f >= 1; --f)
        if (const std::string& l = c->symbol->labelOf(f); !l.empty()) return l;
    return {};
}

bool ClipRef::visible() const {
    Clip* c = get();
    return c && c->visible;
}
void ClipRef::setVisible(bool v) const {
    if (stage_) stage_->setVisible(id_, v);
}
double ClipRef::x() const {
    Clip* c = get();
    return c ? c->transform.x : 0;
}
double ClipRef::y() const {
    Clip* c = get();
    return c ? c->transform.y : 0;
}
double ClipRef::rotation() const {
    Clip* c = get();
    return c ? c->transform.rotation : 0;
}
void ClipRef::setX(double v) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.x = v;
        stage_->setTransform(id_, t);
    }
}
void ClipRef::setY(double v) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.y = v;
        stage_->setTransform(id_, t);
    }
}
void ClipRef::setPosition(Point p) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.x = p.x;
        t.y = p.y;
        stage_->setTransform(id_, t);
    }
}
void ClipRef::setRotation(double degrees) const {
    if (Clip* c = get()) {
        Transform t = c->transform;
        t.rotation = degrees;
        stage_->setTransform(id_, t);
    }
}
double ClipRef::height() const { return stage_ ? stage_->height(id_) : 0; }
void ClipRef::setHeight(double h) const {
    if (stage_) stage_->setHeight(id_, h);
}
void ClipRef::bringToFront() const {
    if (stage_) stage_->bringToFront(id_);
}
void ClipRef::moveToTop() const {
    if (stage_) stage_->moveToTop(id_);
}
void ClipRef::moveInto(const ClipRef& parent) const {
    if (stage_) stage_->moveInto(id_, parent.id());
}
Point ClipRef::localToStage(Point local) const {
    return get() ? stage_->localToStage(id_, local) : Point{};
}
std::optional<Box> ClipRef::bounds() const {
    return stage_ ? stage_->stageBounds(id_) : std::nullopt;
}
bool ClipRef::hitTest(Point p) const { return stage_ && stage_->hitTest(id_, p); }
std::optional<Box> ClipRef::hitBox() const { return stage_ ? stage_->hitBox(id_) : std::nullopt; }
bool ClipRef::overlaps(const ClipRef& other) const {
    return stage_ && stage_->boundsOverlap(id_, other.id());
}

std::string ClipRef::text() const {
    Clip* c = get();
    return c && c->text ? c->text->style.text : std::string();
}
void ClipRef::setText(std::string text) const {
    if (stage_) stage_->setText(id_, std::move(text));
}

}  // namespace bc
