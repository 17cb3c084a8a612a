#include "app/desktop/services/overlay_model.h"

#include <cmath>
#include <sstream>

#include "art/palette.h"

namespace bc::desktop {

namespace {

using art::kBlue;
using art::kBlueDark;
using art::kCream;
using art::kGold;
using art::kGoldDark;
using art::kGreen;
using art::kGreenDark;
using art::kInk;
using art::kMetal;
using art::kMetalDark;
using art::kOutline;
using art::kPanel;
using art::kPanelEdge;
using art::kRed;
using art::kRedDark;
using art::kShade;
using art::kSkyDeep;
using art::kWhite;
using art::kWoodDark;

constexpr Rect kStageRect{0, 0, 800, 480};

// Average advance of the game's font as a share of its size, a little generous.
constexpr double kCharWidth = 0.56;
constexpr double kBoldCharWidth = 0.62;

Color lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Shape roundBox(const Rect& r, double radius) {
    return Shape::roundRect(r.x, r.y, r.w, r.h, radius);
}

Shape vertical(Shape s, const Rect& r, Color top, Color bottom) {
    s.linear({r.x, r.y}, {r.x, r.y + r.h}, {{0, top}, {1, bottom}});
    return s;
}

TextStyle label(std::string text, const Rect& r, double size, Color color, bool bold,
                TextAlign align = TextAlign::Center) {
    TextStyle t;
    t.text = std::move(text);
    t.size = size;
    t.color = color;
    t.align = align;
    t.bold = bold;
    // Bold labels are the card's titles and buttons: the display face.
    t.face = bold ? TextFace::Display : TextFace::Plain;
    t.box = r.box();
    return t;
}

TextStyle outlined(TextStyle t) {
    t.outline = kOutline;
    t.outlineWidth = t.size / 8;
    return t;
}

struct ButtonLook {
    Color light;
    Color dark;
};

// A glossy button: shadow, gradient face, dark outline, gloss on the upper half, label.
void button(OverlayDrawing& d, const Rect& r, const std::string& text, double size, ButtonLook look,
            bool hovered) {
    const double radius = r.h / 2;
    const float lift = hovered ? 0.18f : 0.0f;
    d.shapes.push_back(roundBox({r.x, r.y + 4, r.w, r.h}, radius).filled(kShade));
    d.shapes.push_back(
        vertical(roundBox(r, radius), r, lighter(look.light, lift), lighter(look.dark, lift))
            .stroked(kOutline, 2.5));
    const Rect gloss{r.x + radius / 2, r.y + 4, r.w - radius, r.h * 0.42};
    d.shapes.push_back(roundBox(gloss, gloss.h / 2).filled(faded(kWhite, 0.28f)));
    d.texts.push_back(outlined(label(text, r, size, kWhite, true)));
}

// A cream card with a wooden edge and a soft shadow.
void panel(OverlayDrawing& d, const Rect& r, double radius) {
    d.shapes.push_back(roundBox({r.x + 4, r.y + 8, r.w, r.h}, radius).filled(kShade));
    d.shapes.push_back(roundBox(r, radius).filled(kPanelEdge).stroked(kOutline, 3));
    const Rect face{r.x + 8, r.y + 8, r.w - 16, r.h - 16};
    d.shapes.push_back(vertical(roundBox(face, radius - 6), face, kCream, kPanel));
}

Shape star(double cx, double cy, double outer, double inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = radians(-90 + 36.0 * i);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Shape::polygon(std::move(points));
}

// A small round bird, facing right, about 2r wide.
void bird(OverlayDrawing& d, double cx, double cy, double r, Color body) {
    d.shapes.push_back(Shape::circle(cx, cy, r).filled(body).stroked(kOutline, 2.5));
    d.shapes.push_back(Shape::ellipse(cx - r * 0.25, cy + r * 0.2, r * 0.5, r * 0.32)
                           .filled(lighter(body, 0.35f))
                           .stroked(kOutline, 1.5));
    d.shapes.push_back(
        Shape::polygon(
            {{cx + r * 0.85, cy - r * 0.2}, {cx + r * 1.45, cy}, {cx + r * 0.85, cy + r * 0.25}})
            .filled(kGold)
            .stroked(kOutline, 1.5));
    d.shapes.push_back(Shape::circle(cx + r * 0.4, cy - r * 0.3, r * 0.2).filled(kWhite));
    d.shapes.push_back(Shape::circle(cx + r * 0.46, cy - r * 0.3, r * 0.1).filled(kInk));
}

void egg(OverlayDrawing& d, double cx, double cy, double r) {
    d.shapes.push_back(
        Shape::ellipse(cx, cy, r * 0.78, r)
            .radial({cx - r * 0.3, cy - r * 0.4}, r * 1.4, {{0, kWhite}, {1, Color::rgb(0xe9d9b8)}})
            .stroked(kOutline, 2.5));
}

}  // namespace

std::string AdCardModel::closeLabel() const {
    if (closeActive()) return "Close";
    return "Close in " + std::to_string(static_cast<int>(std::ceil(closeLockSeconds)));
}

OverlayButton AdCardModel::at(Point p) const {
    if (closeButton.contains(p)) return OverlayButton::Close;
    if (openButton.contains(p)) return OverlayButton::Open;
    return OverlayButton::None;
}

OverlayButton RatingDialogModel::at(Point p) const {
    if (rateButton.contains(p)) return OverlayButton::Rate;
    if (laterButton.contains(p)) return OverlayButton::Later;
    return OverlayButton::None;
}

AdCardModel adCardLayout() {
    AdCardModel m;
    m.openButton = {250, 292, 300, 60};
    m.closeButton = {652, 14, 132, 42};
    return m;
}

RatingDialogModel ratingDialogLayout() {
    RatingDialogModel m;
    m.panel = {170, 100, 460, 280};
    m.laterButton = {200, 296, 190, 56};
    m.rateButton = {410, 296, 190, 56};
    return m;
}

std::string wrapText(const std::string& text, double width, double size, bool bold) {
    const double perChar = size * (bold ? kBoldCharWidth : kCharWidth);
    // The slack keeps a width of exactly n characters from rounding down to n - 1.
    const std::size_t fits = perChar > 0 ? static_cast<std::size_t>(width / perChar + 1e-9) : 0;
    std::istringstream words(text);
    std::string out;
    std::string line;
    std::string word;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > fits) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

OverlayDrawing drawAdCard(const AdCardModel& card) {
    OverlayDrawing d;
    if (!card.visible) return d;
    const Rect& s = kStageRect;
    d.shapes.push_back(vertical(Shape::rect(s.x, s.y, s.w, s.h), s, kSkyDeep, kBlueDark));
    // Soft light circles behind the card.
    for (const Point& p : {Point{90, 390}, Point{720, 110}, Point{640, 400}, Point{140, 90}})
        d.shapes.push_back(Shape::circle(p.x, p.y, 70).filled(faded(kWhite, 0.08f)));

    const Rect badge{16, 20, 96, 28};
    d.shapes.push_back(roundBox(badge, badge.h / 2).filled(faded(kInk, 0.55f)));
    d.texts.push_back(label(card.tag, badge, 14, kWhite, true));

    const Rect panelRect{130, 70, 540, 340};
    panel(d, panelRect, 26);
    d.texts.push_back(label(card.title, {150, 92, 500, 48}, 34, kBlueDark, true));
    d.texts.push_back(
        label(wrapText(card.message, 460, 19, false), {170, 140, 460, 62}, 19, kInk, false));
    bird(d, 330, 248, 22, kRed);
    egg(d, 400, 250, 22);
    bird(d, 470, 248, 22, kBlue);
    button(d, card.openButton, card.openLabel, 24, {kGreen, kGreenDark},
           card.hovered == OverlayButton::Open);
    d.texts.push_back(label(card.host, {150, 360, 500, 26}, 15, kWoodDark, false));

    const bool active = card.closeActive();
    button(d, card.closeButton, card.closeLabel(), 18,
           active ? ButtonLook{kRed, kRedDark} : ButtonLook{kMetal, kMetalDark},
           active && card.hovered == OverlayButton::Close);
    return d;
}

OverlayDrawing drawRatingDialog(const RatingDialogModel& dialog) {
    OverlayDrawing d;
    if (!dialog.visible) return d;
    const Rect& s = kStageRect;
    d.shapes.push_back(Shape::rect(s.x, s.y, s.w, s.h).filled(faded(kInk, 0.45f)));
    const Rect& p = dialog.panel;
    panel(d, p, 22);
    d.texts.push_back(label(dialog.title, {p.x + 20, p.y + 22, p.w - 40, 40}, 28, kBlueDark, true));
    d.texts.push_back(label(wrapText(dialog.message, p.w - 80, 18, false),
                            {p.x + 40, p.y + 66, p.w - 80, 56}, 18, kInk, false));
    for (int i = 0; i < 5; ++i)
        d.shapes.push_back(star(p.x + p.w / 2 + (i - 2) * 46, p.y + 152, 18, 7.5)
                               .filled(kGold)
                               .stroked(kGoldDark, 2));
    button(d, dialog.laterButton, dialog.laterLabel, 22, {kMetal, kMetalDark},
           dialog.hovered == OverlayButton::Later);
    button(d, dialog.rateButton, dialog.rateLabel, 22, {kGreen, kGreenDark},
           dialog.hovered == OverlayButton::Rate);
    return d;
}

}  // namespace bc::desktop
