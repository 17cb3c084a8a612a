/*
 * Builds the advert card and the rating dialog as lists of shapes and texts, and tells which
 * button lies under a point. The layout functions give a model its rectangles, the services fill
 * in texts and state, and the draw functions read the model without changing it. Hit testing and
 * drawing use the same button rectangles, so moving one in the layout moves both. Shapes are
 * painted in the order they are appended, so backgrounds must go in first.
 */
#include "app/desktop/services/overlay_model.h"

#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/screens_kit.h"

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

// The gradient runs between stage points taken from r, not from the shape, so r has to be the
// shape's own box for the colours to span it exactly.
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

void append(OverlayDrawing& d, const art::screens::Shapes& shapes) {
    d.shapes.insert(d.shapes.end(), shapes.begin(), shapes.end());
}

// The game's own glossy pill button, brighter under the pointer, with an outlined label
// in the display face.
void button(OverlayDrawing& d, const Rect& r, const std::string& text, double size, ButtonLook look,
            bool hovered) {
    // The lift is added to both ends of the gradient: the light end goes from 0.2 to 0.38 and the
    // dark end from 0 to 0.18.
    const float lift = hovered ? 0.18f : 0.0f;
    append(d, art::screens::pill(r.box(), lighter(look.light, 0.2f + lift),
                                 lighter(look.dark, lift), r.h / 2));
    d.texts.push_back(outlined(label(text, r, size, kWhite, true)));
}

// The game's cream card with its wooden edge.
void panel(OverlayDrawing& d, const Rect& r, double radius) {
    append(d, art::screens::panel(r.box(), radius));
}

// A title as the game sets them: the display face, gold, outlined.
TextStyle title(const std::string& text, const Rect& r, double size) {
    TextStyle t = outlined(label(text, r, size, kGold, true));
    // Replaces the thinner outline that outlined() has just set: at size 34 it is about 4.9
    // instead of 4.25.
    t.outlineWidth = size / 7;
    return t;
}

// The game's sky: a gradient, a sun, clouds and a row of hills along the bottom.
void sky(OverlayDrawing& d) {
    const Rect& s = kStageRect;
    d.shapes.push_back(vertical(Shape::rect(s.x, s.y, s.w, s.h), s, art::kSkyDeep, art::kSky));
    // A faint wider disc goes in before the sun itself, so it shows only as a halo round it.
    d.shapes.push_back(Shape::circle(730, 380, 60).filled(faded(kGold, 0.18f)));
    d.shapes.push_back(Shape::circle(730, 380, 38)
                           .radial({720, 370}, 40, {{0, Color::rgb(0xfff6c0)}, {1, kGold}})
                           .stroked(kOutline, 2.5));
    for (const Point& c : {Point{40, 110}, Point{690, 120}, Point{50, 300}}) {
        append(d,
               art::screens::cloud({{c.x, c.y, 18}, {c.x + 22, c.y - 10, 22}, {c.x + 44, c.y, 18}},
                                   kWhite, faded(art::kSkyDeep, 0.6f), 2.5));
    }
    // Two rolling hills, kept inside the stage: filled, with their crests inked.
    for (int i = 0; i < 2; ++i) {
        const double top = i == 0 ? 400 : 420, dip = i == 0 ? 470 : 455;
        // Both the filled land and the inked line come from this curve, so they follow the same
        // hill. Only the end points move with x0 and x1; the control points between are fixed.
        auto crest = [&](double x0, double x1) {
            return std::vector<PathOp>{moveTo(x0, dip),
                                       cubicTo(180, top - 40, 360, top, 520, top + 20),
                                       cubicTo(640, top + 35, 720, dip - 30, x1, dip - 40)};
        };
        std::vector<PathOp> land = crest(0, 800);
        // The open crest is closed through the stage's two bottom corners to make an area that can
        // be filled.
        land.push_back(lineTo(800, 480));
        land.push_back(lineTo(0, 480));
        land.push_back(closePath());
        d.shapes.push_back(
            Shape::path(land).filled(i == 0 ? art::kGrass : lighter(art::kGrass, 0.12f)));
        // Starting 3 in from each side keeps the 3 wide line inside the stage. The crest alone is
        // stroked, so no ink runs down the sides or along the bottom.
        d.shapes.push_back(Shape::path(crest(3, 797)).stroked(art::kGrassDark, 3));
    }
}

void egg(OverlayDrawing& d, double cx, double cy, double r) {
    d.shapes.push_back(
        Shape::ellipse(cx, cy, r * 0.78, r)
            .radial({cx - r * 0.3, cy - r * 0.4}, r * 1.4, {{0, kWhite}, {1, Color::rgb(0x9fdcf0)}})
            .stroked(kOutline, 2.5));
    d.shapes.push_back(
        Shape::ellipse(cx - r * 0.25, cy - r * 0.4, r * 0.2, r * 0.3).filled(faded(kWhite, 0.8f)));
}

}  // namespace

std::string AdCardModel::closeLabel() const {
    if (closeActive()) return "Close";
    // Rounding up means the count never reads 0 while the button is locked: 2.0 and 1.2 both give
    // "Close in 2", and 0.3 gives "Close in 1".
    return "Close in " + std::to_string(static_cast<int>(std::ceil(closeLockSeconds)));
}

OverlayButton AdCardModel::at(Point p) const {
    // A locked close button is still reported here; HouseAds::click() is what checks the lock.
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
    // These are stage coordinates and do not follow the panel that drawAdCard() places, so a
    // change to that panel needs a matching change here.
    m.openButton = {250, 292, 300, 60};
    m.closeButton = {652, 14, 132, 42};
    return m;
}

RatingDialogModel ratingDialogLayout() {
    RatingDialogModel m;
    // The buttons are not derived from the panel: they sit 30 in from its sides with a gap of 20
    // between them. The title, message and stars do follow the panel when it moves.
    m.panel = {170, 100, 460, 280};
    m.laterButton = {200, 296, 190, 56};
    m.rateButton = {410, 296, 190, 56};
    return m;
}

std::string wrapText(const std::string& text, double width, double size, bool bold) {
    // For the advert's message, width 460 at size 19 gives 10.64 per character, so 43 characters
    // fit. The first line ends after "games", which makes exactly 43, and "from" starts the
    // second.
    const double perChar = size * (bold ? kBoldCharWidth : kCharWidth);
    // The slack keeps a width of exactly n characters from rounding down to n - 1.
    const std::size_t fits = perChar > 0 ? static_cast<std::size_t>(width / perChar + 1e-9) : 0;
    std::string out;
    std::string line;
    // Words are what stands between blanks (as a stream reads them, without the stream).
    for (std::size_t at = 0; at < text.size();) {
        at = text.find_first_not_of(" \t\n\v\f\r", at);
        if (at == std::string::npos) break;
        std::size_t end = std::min(text.find_first_of(" \t\n\v\f\r", at), text.size());
        std::string word = text.substr(at, end - at);
        at = end;
        // The 1 is the blank that would join the word to the line. An empty line takes a word of
        // any length, which keeps an overlong word whole and avoids a blank line before it.
        // Lengths are in bytes, so a character outside ASCII counts more than once.
        if (!line.empty() && line.size() + 1 + word.size() > fits) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is still pending when the words run out, and it gets no line break after it.
    // Text that is empty or all blanks gives an empty string.
    return out + line;
}

OverlayDrawing drawAdCard(const AdCardModel& card) {
    OverlayDrawing d;
    if (!card.visible) return d;
    sky(d);

    const Rect badge{16, 20, 96, 28};
    d.shapes.push_back(roundBox(badge, badge.h / 2).filled(faded(kInk, 0.55f)));
    d.texts.push_back(label(card.tag, badge, 14, kWhite, true));

    const Rect panelRect{130, 70, 540, 340};
    panel(d, panelRect, 26);
    d.texts.push_back(title(card.title, {150, 88, 500, 52}, 34));
    // The wrap width has to match the width of the text box, 460 in both, or the estimated breaks
    // would not suit the space.
    d.texts.push_back(
        label(wrapText(card.message, 460, 19, false), {170, 140, 460, 62}, 19, kInk, false));
    // The game's birds round an egg on a strip of grass.
    d.shapes.push_back(roundBox({250, 262, 300, 16}, 8).filled(art::kGrass).stroked(kOutline, 2));
    append(d, art::screens::bird(318, 244, 0.95, kRed, kRedDark, true));
    egg(d, 400, 246, 20);
    append(d, art::screens::bird(482, 244, 0.95, kBlue, kBlueDark, false));
    button(d, card.openButton, card.openLabel, 24, {kGreen, kGreenDark},
           card.hovered == OverlayButton::Open);
    d.texts.push_back(label(card.host, {150, 360, 500, 26}, 15, kWoodDark, false));

    const bool active = card.closeActive();
    // While locked the button is metal coloured and does not light up under the pointer, so it
    // looks as inactive as it is.
    button(d, card.closeButton, card.closeLabel(), 18,
           active ? ButtonLook{kRed, kRedDark} : ButtonLook{kMetal, kMetalDark},
           active && card.hovered == OverlayButton::Close);
    return d;
}

OverlayDrawing drawRatingDialog(const RatingDialogModel& dialog) {
    OverlayDrawing d;
    if (!dialog.visible) return d;
    const Rect& s = kStageRect;
    // The shade is translucent, so the game that goes on beneath the dialog stays visible.
    d.shapes.push_back(Shape::rect(s.x, s.y, s.w, s.h).filled(faded(kInk, 0.45f)));
    const Rect& p = dialog.panel;
    panel(d, p, 22);
    // A bird perched on the card's top edge.
    append(d, art::screens::bird(p.x + p.w - 62, p.y - 12, 0.85, kGold, kGoldDark, false));
    d.texts.push_back(title(dialog.title, {p.x + 20, p.y + 20, p.w - 40, 44}, 30));
    d.texts.push_back(label(wrapText(dialog.message, p.w - 80, 18, false),
                            {p.x + 40, p.y + 66, p.w - 80, 56}, 18, kInk, false));
    // The offset i - 2 centres the row on the panel: with the standard layout the stars stand at x
    // 300, 350, 400, 450 and 500.
    for (int i = 0; i < 5; ++i)
        append(d, art::screens::star(p.x + p.w / 2 + (i - 2) * 50, p.y + 152, 21, 9, kGold));
    button(d, dialog.laterButton, dialog.laterLabel, 22, {kMetal, kMetalDark},
           dialog.hovered == OverlayButton::Later);
    button(d, dialog.rateButton, dialog.rateLabel, 22, {kGreen, kGreenDark},
           dialog.hovered == OverlayButton::Rate);
    return d;
}

}  // namespace bc::desktop
