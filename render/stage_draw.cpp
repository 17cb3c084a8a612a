#include "render/stage_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/stage.h"

namespace bc {

namespace {

double weight(DrawMotion::Wave wave, double p) {
    switch (wave) {
        case DrawMotion::Wave::Sine:
            return std::sin(2 * kPi * p);
        case DrawMotion::Wave::Hop:
            return p < 0.2 ? std::sin(kPi * p / 0.2) : 0;
        case DrawMotion::Wave::Blink:
            return p < 0.05 ? 0 : 1;
        case DrawMotion::Wave::Ramp:
            return p;
        case DrawMotion::Wave::Late:
            return p < 0.5 ? 0 : 2 * (p - 0.5);
        case DrawMotion::Wave::Ease:
            return 1 - (1 - p) * (1 - p);
    }
    return 0;
}

// Each clip's own point of a cycle, well spread over neighbouring clip numbers.
double ownPhase(const Clip& c) {
    double v = c.id.index * 0.6180339887498949;
    return v - std::floor(v);
}

double cycle(double v) { return v - std::floor(v); }

// Whole numbers in text at fraction w of their value; other characters as they are.
std::string counted(std::string_view text, double w) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        long value = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && value < 100000000)
            value = value * 10 + (text[j++] - '0');
        out += std::to_string(static_cast<long>(std::floor(value * w)));
        i = j;
    }
    return out;
}

struct Look {
    Matrix m;
    float alpha = 1;
    double count = 1;
    // The phase of the nearest clip up the tree that moves of its own: its parts (a
    // blinking eyelid on a bird) keep in step with it.
    double phase = -1;
};

struct Walk {
    const Stage& stage;
    DrawList& out;
    const MotionSmoother* motion;
    double t;
    double time;  // ticks
    const DrawList* previous;

    Matrix moved(const DrawMotion& mo, double w) const {
        Transform move{mo.dx * w, mo.dy * w, 0, 1, 1};
        Transform about{mo.pivot.x, mo.pivot.y, mo.turn * w, 1 + mo.growX * w, 1 + mo.growY * w};
        Transform back{-mo.pivot.x, -mo.pivot.y, 0, 1, 1};
        return move.matrix() * about.matrix() * back.matrix();
    }

    void applyMotions(const Clip& c, const SymbolDef& def, Look& look) const {
        const int total = def.totalFrames();
        for (const DrawMotion& mo : def.motions) {
            const int last = mo.last > 0 ? mo.last : total;
            double p;
            if (mo.clock == DrawMotion::Clock::Timeline) {
                p = last > mo.first ? double(c.frame - mo.first) / (last - mo.first) : 1;
                p = std::clamp(p, 0.0, 1.0);
            } else {
                if (c.frame < mo.first || c.frame > last || mo.period <= 0) continue;
                p = cycle(time / mo.period + (mo.inStep ? 0 : look.phase));
            }
            const double w = weight(mo.wave, p);
            look.m = look.m * moved(mo, w);
            look.alpha *= static_cast<float>(std::clamp(1 - mo.fade * w, 0.0, 1.0));
            if (mo.countUp) look.count = std::min(look.count, std::clamp(w, 0.0, 1.0));
        }
    }

    // The frame whose pictures are drawn: the clip's own, or within a draw loop, one
    // shifted by the clip's phase.
    static int shownFrame(const Clip& c, const SymbolDef& def, double phase) {
        const DrawLoop& loop = def.drawLoop;
        if (loop.first <= 0 || c.frame < loop.first || c.frame > loop.last) return c.frame;
        const int span = loop.last - loop.first + 1;
        const int shift = static_cast<int>(phase * span);
        return loop.first + (c.frame - loop.first + shift) % span;
    }

    void clip(const Clip& c, const Look& parent) {
        if (!c.visible) return;
        Look look = parent;
        look.m = parent.m * (motion ? motion->at(c, t) : c.transform).matrix();
        const SymbolDef* def = c.symbol;
        const bool moves = def && (!def->motions.empty() || def->drawLoop.first > 0);
        if (moves && look.phase < 0) look.phase = ownPhase(c);
        if (moves) applyMotions(c, *def, look);
        if (look.alpha <= 0) return;
        const Matrix& m = look.m;
        const int frame = def ? shownFrame(c, *def, std::max(look.phase, 0.0)) : 0;
        // A text's words are the code's, not the symbol's: only what has none is known
        // from its source alone.
        DrawNode::Source source;
        if (def && !c.text) source = {def, frame, look.alpha};
        out.beginNode(DrawList::clipGroup(c.id.index, c.id.generation), m, source);
        if (def && !(previous && out.copyOwn(*previous))) {
            int total = def->totalFrames();
            if (def->shapesByFrame.size() == def->frames.size() && frame >= 1 && frame <= total) {
                for (int i : def->shapesByFrame[frame - 1])
                    out.addShape(def->shapes[i].shape, m, look.alpha);
            } else {
                for (const ShapeSpan& span : def->shapes)
                    if (span.covers(frame, total)) out.addShape(span.shape, m, look.alpha);
            }
        }
        if (c.text) {
            const std::string& text = c.text->style.text;
            if (look.count < 1)
                out.addText(c.text->style, counted(text, look.count), m, look.alpha);
            else
                out.addText(c.text->style, text, m, look.alpha);
        }
        for (ClipId id : c.children)
            if (const Clip* child = stage.get(id)) clip(*child, look);
        out.endNode();
    }
};

}  // namespace

void drawStage(const Stage& stage, DrawList& out, const MotionSmoother* motion, double t,
               const DrawList* previous) {
    out.clear();
    // Drawn motion keeps to whole ticks, as the timeline's own frames do: a screen drawing
    // more often than 24 times a second need not redraw a swaying tree in between.
    const double time = static_cast<double>(stage.tickCount());
    if (const Clip* top = stage.get(stage.top()))
        Walk{stage, out, motion, t, time, previous}.clip(*top, Look{});
}

}  // namespace bc
