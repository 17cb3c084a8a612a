/*
 * Translates between key names and key events in both directions through one table of named keys;
 * a single letter or digit stands for a character key instead.
 */
#include <cctype>
#include <string>

#include "platform/clip.h"

namespace bc {

namespace {
struct Named {
    const char* name;
    Key key;
};
constexpr Named kNamed[] = {{"Enter", Key::Enter}, {"Up", Key::Up},         {"Down", Key::Down},
                            {"Left", Key::Left},   {"Right", Key::Right},   {"Back", Key::Back},
                            {"Space", Key::Space}, {"Escape", Key::Escape}, {"F11", Key::F11}};
}  // namespace

bool parseKey(std::string_view name, KeyEvent& out) {
    for (const Named& n : kNamed) {
        if (name == n.name) {
            out = {n.key, 0};
            return true;
        }
    }
    // Letters are stored in upper case, so "a" and "A" give the same event. The casts matter
    // because isalnum and toupper are undefined for most negative values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        out = {Key::Char, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))};
        return true;
    }
    return false;
}

std::string keyName(const KeyEvent& k) {
    if (k.key == Key::Char) return std::string(1, k.ch);
    for (const Named& n : kNamed)
        if (n.key == k.key) return n.name;
    return "?";
}

}  // namespace bc
