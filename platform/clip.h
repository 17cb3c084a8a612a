#pragma once
// A clip: one instance of a symbol in the display tree. The stage owns every clip; others
// hold ClipIds. Read-only for the renderer; game code changes clips through the stage.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip_id.h"
#include "platform/geometry.h"
#include "platform/symbol.h"

namespace bc {

struct TextField {
    TextStyle style;  // style.text is the current text
};

// The boxes a clip that turns often gave its own shapes lately, by frame shapes and matrix:
// a rope swinging to and fro, or reeled out and in, takes the same matrices again.
struct TurnMemo {
    struct Entry {
        const void* shapes = nullptr;  // the frame's FrameShapes; none: an empty entry
        Matrix m;
        std::optional<Box> box;
        double reach = 0;
    };
    static constexpr std::size_t kSize = 64;
    std::array<Entry, kSize> entries;
};

// Geometry the stage works out on demand and keeps until something it depends on changes:
// the local matrix until the transform is set, the stage matrix until the transform of the
// clip or of an ancestor or its parent changes, the clip's own content box until that or
// its frame's shapes change, the bounds until any of that or a change in its subtree.
struct GeometryCache {
    // The flags and boxes the tick's tests read first, ahead of the matrices.
    bool localValid = false;
    bool worldValid = false;
    bool inverseValid = false;
    bool invertible = false;
    bool ownValid = false;
    bool boundsValid = false;
    bool outerValid = false;
    bool outerKnown = false;  // the symbol has an extent
    // The symbol's extent seen through the stage matrix, padded for strokes and rounding:
    // kept while the stage matrix is (see Stage's outer box).
    std::optional<Box> outer;
    std::optional<Box> treeHit;  // a box no point hitting the clip or its subtree lies outside
    std::optional<Box> bounds;   // stage bounds of the content and descendants
    Matrix world;                // local to stage
    std::optional<Box> ownHit;   // the same as treeHit for the clip's own shapes
    std::optional<Box> own;      // stage bounds of the clip's own shapes and text
    Matrix local;
    Matrix inverse;                   // stage to local, when invertible
    std::unique_ptr<TurnMemo> turns;  // made once a clip has turned often
    int turnedCount = 0;              // bounds worked out turned, until then
};

// Aligned to a cache line, with what a tick reads of nearly every clip in the first one:
// a level's tick touches a hundred clips, and their other fields would crowd the cache.
struct alignas(64) Clip {
    ClipId id;
    ClipId parent;  // where it is displayed
    const SymbolDef* symbol = nullptr;
    std::unique_ptr<Behaviour> behaviour;
    int frame = 1;
    // Bumped whenever `children` changes, so a lookup by name can be kept until then.
    std::uint32_t childrenVersion = 0;
    // Bumped whenever a child its timeline placed is made or released, so the stage knows
    // when the children are still all that frame `settledFrame` placed (`settled`).
    std::uint32_t timelineVersion = 0;
    std::uint32_t settledVersion = 0;
    int settledFrame = 0;
    bool settled = false;
    bool released = false;
    bool playing = true;
    bool visible = true;
    // False for a look-only clip drawn over buttons: the pointer passes through it and
    // everything under it to what lies beneath.
    bool takesPointer = true;
    bool movedByCode = false;  // its transform was set by code at least once
    // Whether no clip in this subtree has more than one frame, so a tick can pass it by; kept
    // (stillKnown) until a child list in the subtree changes. A known clip's descendants are
    // all known, so forgetting stops at the first ancestor that has already forgotten.
    mutable bool stillKnown = false;
    mutable bool still = false;
    // Whether every clip in this subtree below it is a child its parent's timeline placed,
    // where the timeline put it, so that the subtree lies inside the symbol's extent; kept
    // (asPlacedKnown) as `still` is, until a child list or a transform code set below changes.
    mutable bool asPlacedKnown = false;
    mutable bool asPlaced = false;

    mutable GeometryCache geometry;

    std::vector<ClipId> children;  // back to front
    Transform transform;           // set it through the stage (or ClipRef), which keeps the cache
    ClipId timelineParent;         // whose timeline placed it (kept when moved to the top)
    int placement = -1;            // index of the governing placement in that timeline
    int depth = 0;
    // Bumped whenever the transform is set by a new placement or a frame jump, so a
    // renderer that smooths motion knows to snap instead of sweeping.
    unsigned jumps = 0;
    std::string name;  // instance name
    std::optional<TextField> text;

    int totalFrames() const { return symbol ? symbol->totalFrames() : 1; }
};

enum class Key { Enter, Up, Down, Left, Right, Back, Space, Escape, Char, F11 };

struct KeyEvent {
    Key key = Key::Char;
    char ch = 0;  // Key::Char: an upper-case letter or a digit
};

// Parses "Enter", "Up", ..., or one letter or digit. False on anything else.
bool parseKey(std::string_view name, KeyEvent& out);
std::string keyName(const KeyEvent& k);

enum class PointerEvent { Click, Over, Out };

}  // namespace bc
