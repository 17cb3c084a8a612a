#include "render/ahead_draw.h"

#include <algorithm>
#include <vector>

#include "platform/stage.h"

namespace bc {

namespace {

// A placement not yet shown: where its parent stands, and how many frames of the parent's
// timeline come before the one that places it.
struct Coming {
    const Placement* placement = nullptr;
    int frame = 0;  // the parent's frame that places it
    int total = 0;  // the parent's frames
    int distance = 0;
    Matrix parent;
};

constexpr int kDeepest = 24;  // nesting followed into symbols not yet shown

struct Ahead {
    const Stage& stage;
    DrawList& out;
    std::size_t maxTexts;
    std::size_t shapes;  // most commands, with shapes; 0: text only
    std::vector<Coming> coming;
    std::size_t texts = 0;

    bool full() const { return texts >= maxTexts || (shapes && out.size() >= shapes); }

    // The live tree, as drawStage walks it but for drawn motion: a clip that moves of its
    // own as it is drawn stands elsewhere than its transform says, and so does what it holds.
    void live(const Clip& c, const Matrix& parent) {
        if (!c.visible) return;
        const SymbolDef* def = c.symbol;
        if (def && !def->motions.empty()) return;
        const Matrix m = parent * c.transform.matrix();
        if (def) {
            const int total = def->totalFrames();
            for (const Placement& p : def->children) {
                if (p.covers(c.frame, total) || !p.visible) continue;
                // Frames ahead are nearer than frames gone by: timelines mostly stop and
                // go on forwards, and go back (to the menu, say) after all else.
                const int first = std::max(p.first, 1);
                const int distance = first > c.frame ? first - c.frame : total + c.frame - first;
                coming.push_back({&p, first, total, distance, m});
            }
        }
        for (ClipId id : c.children)
            if (const Clip* child = stage.get(id)) live(*child, m);
    }

    // A symbol as a new clip of it shows on its first frame.
    void placed(const SymbolDef& def, const Matrix& m, int depth) {
        if (full() || depth > kDeepest || !def.motions.empty()) return;
        const int total = def.totalFrames();
        if (shapes) {
            out.beginNode(0, m);
            // A symbol drawn in a loop of its frames shows one of its own choosing.
            if (def.drawLoop.first <= 0)
                for (const ShapeSpan& span : def.shapes)
                    if (span.covers(1, total)) out.addShape(span.shape, m);
        }
        if (def.text) {
            const std::size_t before = out.size();
            out.addText(*def.text, def.text->text, m);
            texts += out.size() - before;
        }
        for (const Placement& p : def.children) {
            if (!p.covers(1, total) || !p.visible) continue;
            if (const SymbolDef* child = stage.library().symbolOf(p))
                placed(*child, m * p.at(1, total).matrix(), depth + 1);
        }
        if (shapes) out.endNode();
    }
};

}  // namespace

void drawAhead(const Stage& stage, DrawList& out, std::size_t maxTexts, std::size_t shapes) {
    out.clear();
    Ahead ahead{stage, out, maxTexts, shapes, {}};
    if (const Clip* top = stage.get(stage.top())) ahead.live(*top, Matrix{});
    std::stable_sort(ahead.coming.begin(), ahead.coming.end(),
                     [](const Coming& a, const Coming& b) { return a.distance < b.distance; });
    for (const Coming& c : ahead.coming) {
        if (ahead.full()) break;
        if (const SymbolDef* def = stage.library().symbolOf(*c.placement))
            ahead.placed(*def, c.parent * c.placement->at(c.frame, c.total).matrix(), 0);
    }
}

}  // namespace bc
