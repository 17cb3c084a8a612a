/*
 * Lays out a dimming veil, a panel and two lines of text once, then adds the same pieces to the
 * draw list at every draw. Drawing does not look at the shown flag, so the caller has to.
 */
#include "app/desktop/pause_note.h"

#include "render/stage_size.h"

namespace bc::desktop {

PauseNote::PauseNote() {
    veil_ = Shape::rect(0, 0, kDrawWidth, kDrawHeight).filled(Color{0, 0, 0, 0.55f});
    // The shape takes a width and height while the text boxes take edges: 250 + 300 gives their
    // right edge, 550.
    panel_ = Shape::roundRect(250, 170, 300, 140, 24)
                 .filled(Color::rgb(0xfff1c9))
                 .stroked(Color::rgb(0x2b1d14), 5);
    title_.text = "Paused";
    title_.size = 48;
    title_.bold = true;
    title_.face = TextFace::Display;
    title_.color = Color::rgb(0xffc93c);
    title_.outline = Color::rgb(0x2b1d14);
    title_.outlineWidth = 5;
    title_.align = TextAlign::Center;
    title_.box = Box{250, 180, 550, 260};
    hint_.text = "Click the window to play on";
    hint_.size = 18;
    hint_.color = Color::rgb(0x2b1d14);
    hint_.align = TextAlign::Center;
    hint_.box = Box{250, 255, 550, 295};
}

void PauseNote::draw(DrawList& out) const {
    Matrix none;
    // The veil goes first, or it would darken the panel and its text as well.
    out.addShape(veil_, none);
    out.addShape(panel_, none);
    out.addText(title_, title_.text, none);
    out.addText(hint_, hint_.text, none);
}

}  // namespace bc::desktop
