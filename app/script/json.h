#pragma once
// A small JSON value: what `dump` builds and prints, and what `expect` reads from a script.
// Objects keep their keys in the order they were first set. It is small on purpose: the
// browser build carries it, and it needs no float parser or printf of the C library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bc::script {

class Json {
public:
    enum class Type { Null, Bool, Integer, Unsigned, Real, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : type_(Type::Bool), bool_(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Json(T v) {
        if constexpr (std::is_signed_v<T>) {
            type_ = Type::Integer;
            int_ = v;
        } else {
            type_ = Type::Unsigned;
            uint_ = v;
        }
    }
    Json(double v) : type_(Type::Real), real_(v) {}
    Json(std::string s) : type_(Type::String), text_(std::move(s)) {}
    Json(std::string_view s) : Json(std::string(s)) {}
    Json(const char* s) : Json(std::string(s)) {}

    static Json array(std::vector<Json> items = {});
    static Json object();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const {
        return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Real;
    }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    // Numbers as double; a text's bytes; a truth value.
    double number() const;
    const std::string& text() const { return text_; }
    bool truth() const { return bool_; }

    // Arrays and objects: their values, in order; objects' keys beside them.
    const std::vector<Json>& items() const { return items_; }
    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t size() const { return items_.size(); }

    // Objects: the value under KEY, made null when it is new; nullptr from find() when none.
    Json& operator[](std::string_view key);
    const Json* find(std::string_view key) const;
    // Arrays: one more value at the end.
    void push(Json value) { items_.push_back(std::move(value)); }

    // One line, no blanks. Numbers as the shortest text that reads back the same (a whole
    // number stored as a real keeps ".0"), infinities and NaN as null; texts escaped with
    // \uXXXX for control characters, bytes that are not UTF-8 replaced by U+FFFD.
    std::string line() const;
    void write(std::string& out) const;

    // JSON text (RFC 8259, blanks around it allowed, a leading UTF-8 byte order mark
    // skipped); nothing when TEXT is not one whole JSON value. Numbers come back as reals.
    static std::optional<Json> parse(std::string_view text);

    // Same type and value; numbers of any kind compare by value.
    friend bool operator==(const Json& a, const Json& b);
    friend bool operator!=(const Json& a, const Json& b) { return !(a == b); }

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<std::string> keys_;
};

}  // namespace bc::script
