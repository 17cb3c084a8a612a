/*
 * Holds a JSON value, writes it as one line and reads it back. type_ says which field counts; an
 * object keeps each key in keys_ and its value at the same index of items_, so keys come out in
 * the order they went in. Writing walks the tree and replaces bytes that are not UTF-8, while
 * Reader descends through the text and gives up at the first fault. Both take their UTF-8 rules
 * from sequence().
 */
#include "app/script/json.h"

#include <charconv>
#include <cmath>

// Only for its number writer: the dumps' numbers have always been nlohmann-json's shortest
// round-trip digits, and the golden outputs hold them byte for byte.
#include <nlohmann/json.hpp>

#include "app/options/numbers.h"

namespace bc::script {

Json Json::array(std::vector<Json> items) {
    Json j;
    j.type_ = Type::Array;
    j.items_ = std::move(items);
    return j;
}

Json Json::object() {
    Json j;
    j.type_ = Type::Object;
    return j;
}

// Gives 0 for a value that is not a number, so callers ask isNumber() first. Whole numbers past
// 2^53 may be rounded.
double Json::number() const {
    switch (type_) {
        case Type::Integer:
            return double(int_);
        case Type::Unsigned:
            return double(uint_);
        case Type::Real:
            return real_;
        default:
            return 0;
    }
}

// Finds the key by a linear search or appends it with a null value. Both vectors must grow
// together, since the shared index ties a key to its value. The reference may dangle after the
// next new key, as items_ can move.
Json& Json::operator[](std::string_view key) {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return items_[i];
    keys_.emplace_back(key);
    return items_.emplace_back();
}

const Json* Json::find(std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

bool operator==(const Json& a, const Json& b) {
    // Numbers compare by value whatever their type, so the integer 1 equals the real 1.0.
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case Json::Type::Bool:
            return a.bool_ == b.bool_;
        case Json::Type::String:
            return a.text_ == b.text_;
        case Json::Type::Array:
            return a.items_ == b.items_;
        case Json::Type::Object:
            // Order counts here: the same pairs inserted in another order are not equal. same() in
            // expect.cpp is the comparison that ignores order.
            return a.keys_ == b.keys_ && a.items_ == b.items_;
        // Two nulls.
        default:
            return true;
    }
}

// ---- writing

namespace {

const char kHex[] = "0123456789abcdef";

// The second byte a UTF-8 lead byte allows, [lo, hi], and how many follow it; 0 for a byte
// that cannot start a sequence.
int sequence(unsigned char lead, unsigned char& lo, unsigned char& hi) {
    lo = 0x80;
    hi = 0xbf;
    // 0xc0 and 0xc1 are left out, as they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) return 1;
    // A lower second byte would be an overlong form: E0 80 80 would spell U+0000 in three bytes.
    if (lead == 0xe0) lo = 0xa0;
    // From ED A0 on the bytes would encode surrogates, which UTF-8 does not allow.
    if (lead == 0xed) hi = 0x9f;
    if (lead >= 0xe0 && lead <= 0xef) return 2;
    // Below F0 90 lie overlong forms, and above F4 8F code points past U+10FFFF.
    if (lead == 0xf0) lo = 0x90;
    if (lead == 0xf4) hi = 0x8f;
    if (lead >= 0xf0 && lead <= 0xf4) return 3;
    return 0;
}

// Writes s as a quoted JSON text. Whole UTF-8 sequences are copied unchanged and broken ones
// become U+FFFD, so the output is valid UTF-8 whatever bytes come in.
void writeText(std::string& out, std::string_view s) {
    const char* kReplacement = "\xEF\xBF\xBD";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '\b':
                    out += "\\b";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += kHex[c >> 4];
                        out += kHex[c & 15];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        unsigned char lo, hi;
        int follow = sequence(c, lo, hi);
        if (follow == 0) {  // a stray byte: replaced, and reading goes on after it
            out += kReplacement;
            ++i;
            continue;
        }
        // k counts the bytes accepted so far, the lead byte included. For E2 82 41 two more bytes
        // are due, 82 fits and 41 does not, so the loop stops at k = 2: one replacement is written
        // and 41 is read next as the letter A.
        int k = 1;
        for (; k <= follow && i + k < s.size(); ++k) {
            unsigned char b = static_cast<unsigned char>(s[i + k]);
            // Only the first byte after the lead has the narrowed range; later ones may be 0x80 to
            // 0xbf.
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xbf)) break;
        }
        if (k > follow) {
            out.append(s.substr(i, k));
            i += k;
        } else {
            // A sequence cut short: it is replaced, and the byte that broke it (or the end)
            // is read afresh.
            out += kReplacement;
            i += k;
        }
    }
    out += '"';
}

template <class T>
void writeWhole(std::string& out, T v) {
    // A 64-bit number takes at most 20 characters with its sign, so the buffer suffices and the
    // result's error code is not looked at. to_chars writes no terminating zero, hence the append
    // up to r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

}  // namespace

void Json::write(std::string& out) const {
    switch (type_) {
        case Type::Null:
            out += "null";
            break;
        case Type::Bool:
            out += bool_ ? "true" : "false";
            break;
        case Type::Integer:
            writeWhole(out, int_);
            break;
        case Type::Unsigned:
            writeWhole(out, uint_);
            break;
        case Type::Real:
            // JSON has no spelling for infinity or NaN.
            if (!std::isfinite(real_)) {
                out += "null";
            } else {
                char buf[64];
                // This writer keeps a decimal point on whole values, so a real 1 comes out as 1.0
                // and an integer 1 as 1.
                out.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, real_));
            }
            break;
        case Type::String:
            writeText(out, text_);
            break;
        case Type::Array:
            out += '[';
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ',';
                items_[i].write(out);
            }
            out += ']';
            break;
        case Type::Object:
            out += '{';
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ',';
                writeText(out, keys_[i]);
                out += ':';
                items_[i].write(out);
            }
            out += '}';
            break;
    }
}

std::string Json::line() const {
    std::string out;
    write(out);
    return out;
}

// ---- reading

namespace {

// Deeper nesting than any dump has is refused rather than read with the stack at risk.
constexpr int kMaxDepth = 256;

// i_ is the next unread byte of s_. A method that returns false leaves i_ and its output wherever
// the fault was found, so no caller tries another reading after that; document() drops the
// unfinished value.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<Json> document() {
        // A UTF-8 byte order mark is stepped over; a text that opens with only a part of one is
        // refused.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") {
            i_ = 3;
        } else if (!s_.empty() && static_cast<unsigned char>(s_[0]) == 0xef) {
            return std::nullopt;
        }
        Json v;
        if (!value(v, 0)) return std::nullopt;
        blanks();
        // Anything but blanks after the value is a fault. Thus 1 2 is no document, and
        // valueMatches falls back to the plain text.
        if (i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void blanks() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    // Matches a prefix and does not look at what follows: of truex it takes true, and the x left
    // over makes the caller fail. Nothing is consumed when it does not match.
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    bool digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }

    bool value(Json& out, int depth) {
        blanks();
        // The outermost value has depth 0 and each array or object adds one, so a value at depth
        // 256 is still read and one at 257 is refused.
        if (i_ >= s_.size() || depth > kMaxDepth) return false;
        char c = s_[i_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            std::string t;
            if (!text(t)) return false;
            out = Json(std::move(t));
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        if (word("true")) {
            out = Json(true);
        } else if (word("false")) {
            out = Json(false);
        } else if (word("null")) {
            out = Json();
        } else {
            return false;
        }
        return true;
    }

    bool object(Json& out, int depth) {
        // value() has already seen the opening brace.
        ++i_;
        out = Json::object();
        blanks();
        // The empty object needs its own case, because the loop insists on a key each time round.
        // That also refuses a comma before the closing brace.
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            blanks();
            std::string key;
            if (i_ >= s_.size() || s_[i_] != '"' || !text(key)) return false;
            blanks();
            if (i_ >= s_.size() || s_[i_] != ':') return false;
            ++i_;
            Json v;
            if (!value(v, depth + 1)) return false;
            out[key] = std::move(v);  // a key given twice keeps its place and the last value
            blanks();
            if (i_ < s_.size() && s_[i_] == ',') {
                ++i_;
            } else if (i_ < s_.size() && s_[i_] == '}') {
                ++i_;
                return true;
            } else {
                return false;
            }
        }
    }

    bool array(Json& out, int depth) {
        ++i_;
        out = Json::array();
        blanks();
        // As with objects, the empty array is settled here; in the loop a value must follow each
        // comma, so [1,] fails.
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            Json v;
            if (!value(v, depth + 1)) return false;
            out.push(std::move(v));
            blanks();
            if (i_ < s_.size() && s_[i_] == ',') {
                ++i_;
            } else if (i_ < s_.size() && s_[i_] == ']') {
                ++i_;
                return true;
            } else {
                return false;
            }
        }
    }

    // Walks the JSON grammar first, and only then gives the matched piece to parseReal, so other
    // spellings that parseReal might take do not get in.
    bool number(Json& out) {
        std::size_t start = i_;
        if (s_[i_] == '-') ++i_;
        if (!digit()) return false;
        // A leading zero stands alone. In 01 the number ends after the 0, and the caller then
        // fails on the 1.
        if (s_[i_] == '0') {
            ++i_;
        } else {
            while (digit()) ++i_;
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digit()) return false;
            while (digit()) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digit()) return false;
            while (digit()) ++i_;
        }
        // A number past the largest double is refused, not read as infinity.
        double v = 0;
        if (!parseReal(s_.substr(start, i_ - start), v)) return false;
        // A number read is stored as a double even when written whole; it still equals an integer,
        // since comparisons go through number().
        out = Json(v);
        return true;
    }

    // Reads exactly four hex digits of either case. For 00e9 out goes 0, 0, 14, 233.
    bool hex4(unsigned& out) {
        if (i_ + 4 > s_.size()) return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s_[i_++];
            unsigned d = c >= '0' && c <= '9'   ? unsigned(c - '0')
                         : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                         : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                                : 16u;
            if (d == 16) return false;
            out = out * 16 + d;
        }
        return true;
    }

    // Appends a code point in the shortest form: U+00E9 gives 0xc0 | 3 and 0x80 | 0x29, the bytes
    // C3 A9. text() has ruled out lone surrogates, and a joined pair is at most U+10FFFF.
    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xc0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xe0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }

    // A quoted text; raw control characters and bytes that are not UTF-8 are refused.
    bool text(std::string& out) {
        // Steps over the opening quote, which the caller has checked.
        ++i_;
        while (i_ < s_.size()) {
            unsigned char c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                // A text that ends right after a backslash has nothing to escape.
                if (++i_ >= s_.size()) return false;
                char e = s_[i_++];
                switch (e) {
                    case '"':
                    case '\\':
                    case '/':
                        out += e;
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        unsigned cp;
                        if (!hex4(cp)) return false;
                        // The second half of a surrogate pair cannot come first.
                        if (cp >= 0xdc00 && cp <= 0xdfff) return false;
                        if (cp >= 0xd800 && cp <= 0xdbff) {
                            unsigned low;
                            if (!word("\\u") || !hex4(low) || low < 0xdc00 || low > 0xdfff)
                                return false;
                            cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                        }
                        utf8(out, cp);
                        break;
                    }
                    default:
                        return false;
                }
                continue;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++i_;
                continue;
            }
            unsigned char lo, hi;
            int follow = sequence(c, lo, hi);
            // i_ + follow is the index of the sequence's last byte, so it has to lie inside the
            // text before the loop reads it.
            if (follow == 0 || i_ + follow >= s_.size()) return false;
            for (int k = 1; k <= follow; ++k) {
                unsigned char b = static_cast<unsigned char>(s_[i_ + k]);
                if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xbf)) return false;
            }
            out.append(s_.substr(i_, follow + 1));
            i_ += follow + 1;
        }
        // The text ran out before a closing quote.
        return false;
    }

    // Only a view: the text given to the constructor has to outlive the Reader.
    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text) { return Reader(text).document(); }

}  // namespace bc::script
