#include "app/script/expect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/script/script_line.h"

namespace bc::script {

namespace {

bool closeEnough(double a, double b) {
    double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= 1e-6 * scale;
}

bool same(const Json& actual, const Json& expected) {
    if (actual.is_number()) {
        double want = 0;
        if (expected.is_number()) {
            want = expected.get<double>();
        } else if (!expected.is_string() || !parseReal(expected.get<std::string>(), want)) {
            return false;
        }
        return closeEnough(actual.get<double>(), want);
    }
    if (actual.is_array()) {
        if (!expected.is_array() || expected.size() != actual.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!same(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object()) {
        if (!expected.is_object() || expected.size() != actual.size()) return false;
        for (const auto& [key, value] : actual.items()) {
            auto it = expected.find(key);
            if (it == expected.end() || !same(value, *it)) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace

const Json* findProperty(const Json& clip, std::string_view property) {
    if (!clip.is_object()) return nullptr;
    std::string key(property);
    for (const char* group : {"", "fields", "platform"}) {
        const Json* where = &clip;
        if (*group) {
            auto g = clip.find(group);
            if (g == clip.end() || !g->is_object()) continue;
            where = &*g;
        }
        auto it = where->find(key);
        if (it != where->end()) return &*it;
    }
    return nullptr;
}

bool valueMatches(const Json& actual, std::string_view written) {
    Json expected = Json::parse(written, nullptr, false);
    if (expected.is_discarded()) expected = std::string(written);
    // A text "100" is matched by 100 written bare, which parses as a number.
    if (actual.is_string() && !expected.is_string()) return actual.get<std::string>() == written;
    return same(actual, expected);
}

bool wellQuoted(std::string_view written) {
    if (written.empty() || written.front() != '"') return true;
    Json parsed = Json::parse(written, nullptr, false);
    return !parsed.is_discarded() && parsed.is_string();
}

}  // namespace bc::script
