#include "render/stage_draw.h"

#include "platform/stage.h"

namespace bc {

namespace {

struct Walk {
    const Stage& stage;
    DrawList& out;
    const MotionSmoother* motion;
    double t;

    void clip(const Clip& c, const Matrix& parent) {
        if (!c.visible) return;
        Matrix m = parent * (motion ? motion->at(c, t) : c.transform).matrix();
        out.beginNode(DrawList::clipGroup(c.id.index, c.id.generation), m);
        if (const SymbolDef* def = c.symbol) {
            int total = def->totalFrames();
            if (def->shapesByFrame.size() == def->frames.size() && c.frame >= 1 &&
                c.frame <= total) {
                for (int i : def->shapesByFrame[c.frame - 1]) out.addShape(def->shapes[i].shape, m);
            } else {
                for (const ShapeSpan& span : def->shapes)
                    if (span.covers(c.frame, total)) out.addShape(span.shape, m);
            }
        }
        if (c.text) out.addText(c.text->style, c.text->style.text, m);
        for (ClipId id : c.children)
            if (const Clip* child = stage.get(id)) clip(*child, m);
        out.endNode();
    }
};

}  // namespace

void drawStage(const Stage& stage, DrawList& out, const MotionSmoother* motion, double t) {
    out.clear();
    if (const Clip* top = stage.get(stage.top())) Walk{stage, out, motion, t}.clip(*top, Matrix{});
}

}  // namespace bc
