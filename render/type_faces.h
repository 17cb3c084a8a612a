#pragma once
// The game's type: which font family sets each TextFace, where its files lie and which
// Debian package installs them. Every backend reads this one table (the cairo one loads the
// files, a browser one bundles them).
#include "platform/symbol.h"

namespace bc {

struct TypeFace {
    const char* family;    // the family's name, as fontconfig and a page's styles know it
    bool bold;             // the weight used, whatever the text style asks
    const char* file;      // the regular weight's file (the bold one's when always bold)
    const char* boldFile;  // the bold weight's file
    const char* package;   // the Debian package that installs them
    // Whether text of this face is set bold, and from which file.
    bool boldFor(bool boldText) const { return bold || boldText; }
    const char* fileFor(bool boldText) const { return boldFor(boldText) ? boldFile : file; }
};

// Rounded and friendly for titles, buttons and numbers; DejaVu for small print, whose
// weight follows the text style.
inline const TypeFace& typeFace(TextFace face) {
    static const TypeFace kDisplay{
        "Comfortaa", true, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"};
    static const TypeFace kPlain{
        "DejaVu Sans", false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    return face == TextFace::Display ? kDisplay : kPlain;
}

}  // namespace bc
