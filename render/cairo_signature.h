#pragma once
// FNV-1a over 64-bit words: what a part looks like, as one number, for the bitmap caches.
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/shape.h"
#include "render/draw_list.h"

namespace bc {

struct Signature {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void add(std::uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ull;
    }
    void exact(double v) { add(std::bit_cast<std::uint64_t>(v)); }
    void exact(float v) { add(std::bit_cast<std::uint32_t>(v)); }
    // Matrices worked out through an inverse carry rounding noise; a 4096th of a pixel
    // is far below what shows.
    void rounded(double v) { add(std::uint64_t(std::llround(v * 4096))); }
    void color(const Color& c) {
        exact(c.r);
        exact(c.g);
        exact(c.b);
        exact(c.a);
    }
    void matrix(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) rounded(v);
    }
};

// A text run as it looks, wherever it stands: its characters, size, colours, alignment,
// face, box and outline.
inline void addTextLook(Signature& s, const DrawList& list, const DrawText& t) {
    for (char ch : list.chars(t)) s.add(std::uint64_t(std::uint8_t(ch)));
    s.exact(t.size);
    s.color(t.color);
    s.add(std::uint64_t(t.align) * 4 + std::uint64_t(t.face) * 2 + t.bold);
    for (double v : {t.box.x0, t.box.y0, t.box.x1, t.box.y1, t.outlineWidth}) s.exact(v);
    s.color(t.outline);
}

}  // namespace bc
