/*
 * Looks up a property in a dumped clip and decides whether its value matches what a script wrote.
 * The written value is parsed as JSON, or taken as plain text when that fails, and the type of the
 * dumped value then picks the comparison.
 */
#include "app/script/expect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/script/script_line.h"

namespace bc::script {

namespace {

bool closeEnough(double a, double b) {
    // The tolerance is absolute up to magnitude 1 and relative beyond it: 1000 matches 1000.0005,
    // since the limit there is about 0.001.
    double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-6 * scale;
}

bool same(const Json& actual, const Json& expected) {
    if (actual.isNumber()) {
        double want = 0;
        // A quoted number still counts as a number if parseReal takes it.
        if (expected.isNumber()) {
            want = expected.number();
        } else if (!expected.isString() || !parseReal(expected.text(), want)) {
            return false;
        }
        return closeEnough(actual.number(), want);
    }
    if (actual.isArray()) {
        if (!expected.isArray() || expected.size() != actual.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!same(actual.items()[i], expected.items()[i])) return false;
        return true;
    }
    if (actual.isObject()) {
        if (!expected.isObject() || expected.size() != actual.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // Key order does not matter. Keys are unique and the sizes equal, so looking from one
            // side is enough.
            const Json* want = expected.find(actual.keys()[i]);
            if (!want || !same(actual.items()[i], *want)) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace

const Json* findProperty(const Json& clip, std::string_view property) {
    if (!clip.isObject()) return nullptr;
    for (const char* group : {"", "fields", "platform"}) {
        const Json* where = &clip;
        if (*group) {
            where = clip.find(group);
            if (!where || !where->isObject()) continue;
        }
        // The first hit wins: a clip's own key hides a field of the same name.
        if (const Json* it = where->find(property)) return it;
    }
    return nullptr;
}

bool valueMatches(const Json& actual, std::string_view written) {
    Json expected = Json::parse(written).value_or(Json(written));
    // A text "100" is matched by 100 written bare, which parses as a number.
    if (actual.isString() && !expected.isString()) return actual.text() == written;
    return same(actual, expected);
}

bool wellQuoted(std::string_view written) {
    if (written.empty() || written.front() != '"') return true;
    std::optional<Json> parsed = Json::parse(written);
    return parsed && parsed->isString();
}

}  // namespace bc::script
