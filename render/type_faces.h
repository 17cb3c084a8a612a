#pragma once
// The game's type: which font family sets each TextFace, where the font file lies and which
// Debian package installs it. Every backend reads this one table (the cairo one by family
// name through fontconfig, a browser one by bundling the file).
#include "platform/symbol.h"

namespace bc {

struct TypeFace {
    const char* family;   // fontconfig family name
    bool bold;            // the weight used, whatever the text style asks
    const char* file;     // the font file a backend may load directly
    const char* package;  // the Debian package that installs it
};

// Rounded and friendly for titles, buttons and numbers; DejaVu for small print, whose
// weight follows the text style.
inline const TypeFace& typeFace(TextFace face) {
    static const TypeFace kDisplay{"Comfortaa", true,
                                   "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                   "fonts-comfortaa"};
    static const TypeFace kPlain{"DejaVu Sans", false,
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "fonts-dejavu-core"};
    return face == TextFace::Display ? kDisplay : kPlain;
}

}  // namespace bc
