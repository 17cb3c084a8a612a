/*
 * Builds the note's panel and two lines of text once, in stage coordinates. Showing it only swaps
 * the address and restarts the countdown that the header's shown and advance work with.
 */
#include "app/desktop/opener_note.h"

namespace bc::desktop {

OpenerNote::OpenerNote() {
    panel_ = Shape::roundRect(60, 388, 680, 76, 16)
                 .filled(Color::rgb(0xfff1c9))
                 .stroked(Color::rgb(0x2b1d14), 4);
    title_.text = "Could not open the web browser";
    title_.size = 22;
    title_.bold = true;
    title_.color = Color::rgb(0x2b1d14);
    title_.align = TextAlign::Center;
    title_.box = Box{60, 396, 740, 426};
    address_.size = 15;
    address_.color = Color::rgb(0x5a4030);
    address_.align = TextAlign::Center;
    address_.box = Box{60, 430, 740, 454};
}

void OpenerNote::show(const std::string& url) {
    // A 70-character address keeps its first 61 and gains three dots, 64 in all.
    address_.text =
        url.size() <= kLongestAddress ? url : url.substr(0, kLongestAddress - 3) + "...";
    // Set, not added to: a second failure starts the four seconds afresh.
    remaining_ = kSeconds;
}

void OpenerNote::draw(DrawList& out) const {
    Matrix none;
    out.addShape(panel_, none);
    out.addText(title_, title_.text, none);
    out.addText(address_, address_.text, none);
}

}  // namespace bc::desktop
