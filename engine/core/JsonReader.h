#pragma once
// Reads JSON text into a tree in one pass over its bytes, with its nesting limited: no
// recursion, no copy of the text, the nesting counted as the brackets come. It accepts and
// refuses exactly what the JSON library's own strict parser does (a leading byte-order mark,
// no comments, strings of valid UTF-8 only, nothing but space after the value up to the end
// or a NUL byte) and builds the same values: whole numbers that fit as integers (unsigned
// when not negative), every other number as the tree's float type, correctly rounded; a
// member named twice keeps its last value.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/HexDigit.h"
#include "engine/core/Utf8.h"

namespace engine {

/// Why a text is not JSON, and where it went wrong.
struct JsonFault {
    enum class Kind { Syntax, TooDeep, NumberOverflow };
    Kind kind = Kind::Syntax;
    /// The offset of the byte where the text went wrong (its length when it ended too soon).
    std::size_t offset = 0;
    /// What was wrong, for a syntax error.
    const char* what = "";
    /// The number too large for any number type.
    std::string_view number;
};

namespace json_reader_detail {

// Bytes a string's fast scan must stop at: the closing quote, a backslash, a control
// character or the first byte of a multi-byte character.
inline constexpr std::array<bool, 256> kStringStops = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 0x20; ++c) stops[c] = true;
    for (int c = 0x80; c < 0x100; ++c) stops[c] = true;
    stops['"'] = true;
    stops['\\'] = true;
    return stops;
}();

// The bytes JSON takes for space between tokens.
inline constexpr std::array<bool, 256> kSpace = [] {
    std::array<bool, 256> space{};
    space[' '] = space['\n'] = space['\r'] = space['\t'] = true;
    return space;
}();

template <class Json>
class Reader {
public:
    using String = typename Json::string_t;
    using Object = typename Json::object_t;
    using Array = typename Json::array_t;
    using Integer = typename Json::number_integer_t;
    using Unsigned = typename Json::number_unsigned_t;
    using Float = typename Json::number_float_t;

    Reader(std::string_view text, std::size_t depthLimit, JsonFault& fault)
        : _begin(text.data()),
          _at(text.data()),
          _end(text.data() + text.size()),
          _depthLimit(depthLimit),
          _fault(fault) {}

    bool Read(Json& out) {
        out = Json();
        if (_at != _end && static_cast<unsigned char>(*_at) == 0xEF) {
            if (_end - _at < 3 || static_cast<unsigned char>(_at[1]) != 0xBB ||
                static_cast<unsigned char>(_at[2]) != 0xBF)
                return Fail(_at, "a byte-order mark must be EF BB BF");
            _at += 3;
        }
        // The containers open around the value being read, innermost last; a container's
        // slot in its parent does not move while it is open, as nothing is added beside it.
        std::vector<Json*> open;
        Json* slot = &out;
        for (;;) {
            // A value goes into `slot`.
            SkipSpace();
            if (_at == _end)
                return Fail(_at, "the text ends where a value should be");
            switch (*_at) {
                case '{':
                    if (open.size() >= _depthLimit)
                        return TooDeep(_at);
                    ++_at;
                    *slot = Json(Json::value_t::object);
                    SkipSpace();
                    if (_at != _end && *_at == '}') {
                        ++_at;
                        break;
                    }
                    open.push_back(slot);
                    if (!(slot = Member(*slot)))
                        return false;
                    continue;
                case '[':
                    if (open.size() >= _depthLimit)
                        return TooDeep(_at);
                    ++_at;
                    *slot = Json(Json::value_t::array);
                    SkipSpace();
                    if (_at != _end && *_at == ']') {
                        ++_at;
                        break;
                    }
                    open.push_back(slot);
                    slot = &Element(*slot);
                    continue;
                case '"': {
                    ++_at;
                    *slot = Json(Json::value_t::string);
                    if (!ReadString(*slot->template get_ptr<String*>()))
                        return false;
                    break;
                }
                case 't':
                    if (!Literal("true"))
                        return false;
                    *slot = true;
                    break;
                case 'f':
                    if (!Literal("false"))
                        return false;
                    *slot = false;
                    break;
                case 'n':
                    if (!Literal("null"))
                        return false;
                    break;
                default:
                    if (!ReadNumber(*slot))
                        return false;
                    break;
            }
            // The value is complete: close what ends here, then find the next slot.
            for (;;) {
                if (open.empty()) {
                    SkipSpace();
                    // The library's parser takes a NUL byte for the end of the text.
                    if (_at != _end && *_at != '\0')
                        return Fail(_at, "more text follows the value");
                    return true;
                }
                Json& container = *open.back();
                SkipSpace();
                if (_at == _end)
                    return Fail(_at, container.is_object() ? "the text ends inside an object"
                                                           : "the text ends inside an array");
                const char c = *_at++;
                if (c == ',') {
                    if (container.is_object()) {
                        SkipSpace();
                        if (!(slot = Member(container)))
                            return false;
                    } else {
                        slot = &Element(container);
                    }
                    break;
                }
                if (c == (container.is_object() ? '}' : ']')) {
                    open.pop_back();
                    continue;
                }
                return Fail(_at - 1, container.is_object()
                                         ? "expected ',' or '}' after a member"
                                         : "expected ',' or ']' after an element");
            }
        }
    }

private:
    bool Fail(const char* where, const char* what) {
        _fault.kind = JsonFault::Kind::Syntax;
        _fault.offset = static_cast<std::size_t>(where - _begin);
        _fault.what = what;
        return false;
    }

    bool TooDeep(const char* where) {
        _fault.kind = JsonFault::Kind::TooDeep;
        _fault.offset = static_cast<std::size_t>(where - _begin);
        return false;
    }

    void SkipSpace() {
        // Files are indented: runs of spaces go eight at a time.
        constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;
        for (;;) {
            while (_end - _at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, _at, sizeof word);
                if (word != kEightSpaces)
                    break;
                _at += 8;
            }
            if (_at == _end || !kSpace[static_cast<unsigned char>(*_at)])
                return;
            ++_at;
        }
    }

    // Reads `"name" :` at the current place and returns the member's slot in `object`, or
    // null after a fault.
    Json* Member(Json& object) {
        if (_at == _end || *_at != '"') {
            Fail(_at, "expected a member name in double quotes");
            return nullptr;
        }
        ++_at;
        String name;
        if (!ReadString(name))
            return nullptr;
        SkipSpace();
        if (_at == _end || *_at != ':') {
            Fail(_at, "expected ':' after a member name");
            return nullptr;
        }
        ++_at;
        Object& members = *object.template get_ptr<Object*>();
        if constexpr (requires { members.capacity(); }) {
            // An order-keeping object is a list of (const name, value) pairs, which the list
            // copies, values and all, whenever it grows; grown here, only the names are.
            if (members.size() == members.capacity()) {
                Object grown;
                grown.reserve(members.size() < 4 ? 8 : members.size() * 2);
                for (auto& member : members)
                    grown.emplace_back(member.first, std::move(member.second));
                members.swap(grown);
            }
        }
        return &members[std::move(name)];
    }

    static Json& Element(Json& array) {
        Array& elements = *array.template get_ptr<Array*>();
        elements.emplace_back();
        return elements.back();
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word)
            return Fail(_at, "not a value");
        _at += word.size();
        return true;
    }

    // The string whose opening quote was just read, up to and past its closing quote.
    bool ReadString(String& out) {
        const char* start = _at;
        while (_at != _end && !kStringStops[static_cast<unsigned char>(*_at)]) ++_at;
        if (_at != _end && *_at == '"') {
            out.assign(start, _at);
            ++_at;
            return true;
        }
        out.assign(start, _at);
        for (;;) {
            if (_at == _end)
                return Fail(_at, "the text ends inside a string");
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c == '\\') {
                if (!ReadEscape(out))
                    return false;
            } else if (c < 0x20) {
                return Fail(_at, "a control character in a string must be escaped");
            } else if (c >= 0x80) {
                if (!ReadMultiByte(out))
                    return false;
            } else {
                out += static_cast<char>(c);
                ++_at;
            }
        }
    }

    bool ReadEscape(String& out) {
        const char* escape = _at++;
        if (_at == _end)
            return Fail(_at, "the text ends inside a string");
        switch (*_at++) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return Fail(escape, "an unknown escape in a string");
        }
        std::uint32_t code = 0;
        if (!ReadHex4(escape, code))
            return false;
        if (code >= 0xDC00 && code <= 0xDFFF)
            return Fail(escape, "a low surrogate without a high one before it");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
                return Fail(escape, "a high surrogate must be followed by a low one");
            const char* second = _at;
            _at += 2;
            if (!ReadHex4(second, low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return Fail(second, "a high surrogate must be followed by a low one");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, static_cast<char32_t>(code));
        return true;
    }

    bool ReadHex4(const char* escape, std::uint32_t& code) {
        if (_end - _at < 4)
            return Fail(escape, "\\u needs four hexadecimal digits");
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigitValue(_at[i]);
            if (digit < 0)
                return Fail(escape, "\\u needs four hexadecimal digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        _at += 4;
        return true;
    }

    // One character of two to four bytes, copied when it is well-formed UTF-8 (the shortest
    // form, no surrogates, nothing past U+10FFFF).
    bool ReadMultiByte(String& out) {
        const char* start = _at;
        const auto lead = static_cast<unsigned char>(*_at);
        int more;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead == 0xE0) {
            more = 2, low = 0xA0;
        } else if (lead == 0xED) {
            more = 2, high = 0x9F;
        } else if (lead >= 0xE1 && lead <= 0xEF) {
            more = 2;
        } else if (lead == 0xF0) {
            more = 3, low = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            more = 3;
        } else if (lead == 0xF4) {
            more = 3, high = 0x8F;
        } else {
            return Fail(_at, "not UTF-8");
        }
        if (_end - _at <= more)
            return Fail(_at, "not UTF-8");
        for (int i = 1; i <= more; ++i) {
            const auto c = static_cast<unsigned char>(_at[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
                return Fail(_at, "not UTF-8");
        }
        _at += more + 1;
        out.append(start, _at);
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool ReadNumber(Json& out) {
        const char* start = _at;
        const char* p = _at;
        const bool negative = p != _end && *p == '-';
        if (negative)
            ++p;
        if (p == _end || !IsDigit(*p))
            return Fail(_at, "not a value");
        if (*p == '0') {
            ++p;
        } else {
            while (p != _end && IsDigit(*p)) ++p;
        }
        bool whole = true;
        if (p != _end && *p == '.') {
            whole = false;
            ++p;
            if (p == _end || !IsDigit(*p))
                return Fail(p, "a decimal point must be followed by a digit");
            while (p != _end && IsDigit(*p)) ++p;
        }
        if (p != _end && (*p == 'e' || *p == 'E')) {
            whole = false;
            ++p;
            if (p != _end && (*p == '+' || *p == '-'))
                ++p;
            if (p == _end || !IsDigit(*p))
                return Fail(p, "an exponent needs a digit");
            while (p != _end && IsDigit(*p)) ++p;
        }
        _at = p;
        if (whole) {
            // A whole number too large for the integer types is read as a float.
            if (negative) {
                Integer value{};
                if (std::from_chars(start, p, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            } else {
                Unsigned value{};
                if (std::from_chars(start, p, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            }
        }
        Float value{};
        if (std::from_chars(start, p, value).ec != std::errc()) {
            // Out of range: the C library tells a number too small (it becomes zero or a
            // subnormal) from one too large.
            std::string copy(start, p);
            if constexpr (std::is_same_v<Float, float>)
                value = std::strtof(copy.c_str(), nullptr);
            else if constexpr (std::is_same_v<Float, double>)
                value = std::strtod(copy.c_str(), nullptr);
            else
                value = static_cast<Float>(std::strtold(copy.c_str(), nullptr));
            if (!std::isfinite(value)) {
                _fault.kind = JsonFault::Kind::NumberOverflow;
                _fault.offset = static_cast<std::size_t>(start - _begin);
                _fault.number = std::string_view(start, static_cast<std::size_t>(p - start));
                return false;
            }
        }
        out = value;
        return true;
    }

    const char* _begin;
    const char* _at;
    const char* _end;
    std::size_t _depthLimit;
    JsonFault& _fault;
};

}  // namespace json_reader_detail

/// Reads `text` into `out`; false with `fault` filled when it is not JSON or nests arrays and
/// objects deeper than `depthLimit`. `out` holds nothing of use after a fault.
template <class Json>
bool ReadJsonText(std::string_view text, std::size_t depthLimit, Json& out, JsonFault& fault) {
    return json_reader_detail::Reader<Json>(text, depthLimit, fault).Read(out);
}

}  // namespace engine
