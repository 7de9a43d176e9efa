#include "lenientjson/LenientJsonParser.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lenientjson/LenientJson.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Utf8.h"
#include "runtime/ValueRings.h"
#include "runtime/Values.h"

namespace lenientjson {

using runtime::Dynamic;
using runtime::throwError;

namespace {

// 1 for space, tab and carriage return, 2 for a line break, 0 for anything else.
constexpr std::array<uint8_t, 256> kBlanks = [] {
    std::array<uint8_t, 256> t{};
    t[' '] = t['\t'] = t['\r'] = 1;
    t['\n'] = 2;
    return t;
}();

// The end of the run of blanks from p (at most n), counting its line breaks into `lines`.
// Charts put a line break and a row of tabs before every element, so where the machine can
// compare sixteen bytes at once the run is found that way.
[[gnu::always_inline]] inline size_t skipBlanks(const char* s, size_t p, size_t n, int32_t& lines) {
    // Most runs are empty (a separator right after a value), and most others one blank (a
    // space after a separator). The text ends in a NUL, so s[p + 1] is there to look at.
    if (p >= n) return p;
    const uint8_t first = kBlanks[static_cast<unsigned char>(s[p])];
    if (!first) return p;
    if (!kBlanks[static_cast<unsigned char>(s[p + 1])]) {
        lines += first >> 1;
        return p + 1;
    }
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (p + 16 <= n) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
        const __m128i breaks = _mm_cmpeq_epi8(chunk, lf);
        const __m128i blanks = _mm_or_si128(_mm_or_si128(breaks, _mm_cmpeq_epi8(chunk, space)),
                                            _mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, cr)));
        auto breakBits = static_cast<uint32_t>(_mm_movemask_epi8(breaks));
        const uint32_t others = ~static_cast<uint32_t>(_mm_movemask_epi8(blanks)) & 0xFFFFu;
        const int end = others ? std::countr_zero(others) : 16;
        breakBits &= (1u << end) - 1;
        // A run holds a break or two: clearing bits beats a population count the target may lack.
        for (; breakBits; breakBits &= breakBits - 1) ++lines;
        if (others) return p + static_cast<size_t>(end);
        p += 16;
    }
#endif
    int32_t breaks = 0;
    while (p < n) {
        const uint8_t blank = kBlanks[static_cast<unsigned char>(s[p])];
        if (!blank) break;
        breaks += blank >> 1;
        ++p;
    }
    lines += breaks;
    return p;
}

// The first double quote, backslash or line break from q on (n when there is none): where a
// plain string ends, or stops being plain.
[[gnu::always_inline]] inline size_t plainStringStop(const char* s, size_t q, size_t n) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), lf = _mm_set1_epi8('\n');
    while (q + 16 <= n) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + q));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                                           _mm_cmpeq_epi8(chunk, lf));
        if (const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(stops))) return q + static_cast<size_t>(std::countr_zero(bits));
        q += 16;
    }
#endif
    while (q < n && s[q] != '"' && s[q] != '\\' && s[q] != '\n') ++q;
    return q;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 1 for the bytes that end a bare word, 2 for the slash that may open a comment inside one,
// 0 for the rest: a word's end is one lookup per byte.
constexpr std::array<uint8_t, 256> kWordStops = [] {
    std::array<uint8_t, 256> t{};
    for (unsigned char c : {' ', '\n', '\r', '\t', ',', ':', '}', ']'}) t[c] = 1;
    t['/'] = 2;
    return t;
}();

uint8_t wordStop(char c) { return kWordStops[static_cast<unsigned char>(c)]; }

bool endsBareWord(char c) { return wordStop(c) == 1; }

// The first byte from i on that ends a word or is a slash (n when there is none).
size_t wordEnd(const char* s, size_t i, size_t n) {
    while (i < n && !wordStop(s[i])) ++i;
    return i;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The shape of a bare word against the two number patterns.
enum class NumberShape { None, Int, Float };

NumberShape numberShape(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == s.size()) return i > intStart ? NumberShape::Int : NumberShape::None;
    if (s[i] != '.') return NumberShape::None;
    size_t fracStart = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i == s.size() && i > fracStart ? NumberShape::Float : NumberShape::None;
}

// A number word with a power of ten: a word of either shape, "e" or "E", and a whole
// exponent ("2.55e2", "0E0", "1e-3"). Nothing else ("1e", "e5", "1e+", "1.2.3e4").
bool exponentShape(std::string_view s) {
    const size_t e = s.find_first_of("eE");
    if (e == std::string_view::npos || numberShape(s.substr(0, e)) == NumberShape::None) return false;
    size_t i = e + 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t digits = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i == s.size() && i > digits;
}

// Its value; past the range of a double it is infinite, as the strict reader gives it.
double exponentValue(std::string_view s) { return std::strtod(std::string(s).c_str(), nullptr); }

// A magnitude and sign as a 32-bit value, or nothing when they lie outside the range.
std::optional<int32_t> int32Of(uint64_t magnitude, bool negative) {
    if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
    return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

// An Int-shaped word as a 32-bit value, or nothing when it lies outside the range.
std::optional<int32_t> smallInt(std::string_view s) {
    bool negative = s[0] == '-';
    uint64_t v = 0;
    for (size_t i = negative ? 1 : 0; i < s.size(); ++i) {
        v = v * 10 + static_cast<uint64_t>(s[i] - '0');
        if (v > 2147483648ull) return std::nullopt;
    }
    return int32Of(v, negative);
}

double decimal(std::string_view s) {
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

bool equalsLower(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

LenientJsonParser::LenientJsonParser(std::string text, const Dynamic& name, const Dynamic& stringProcessor)
    : json(std::move(text)),
      fileName(name.isNull() ? "JSON Data" : runtime::toString(name)),
      cache(runtime::makeArray()),
      strProcessor(stringProcessor),
      empty_(std::string()) {}

int32_t LenientJsonParser::set_pos(int32_t p) {
    pos_ = p < 0 ? 0 : std::min(static_cast<size_t>(p), text().size());
    return p;
}

size_t LenientJsonParser::skipLineComment(size_t p, bool inWord) {
    const size_t n = text().size();
    while (p < n) {
        char c = text()[p++];
        if (c == '\n') {
            if (!inWord) ++currentLine;
            return p;
        }
        if (c == '\r') return p;
    }
    return n;
}

size_t LenientJsonParser::skipBlockComment(size_t p, bool inWord) {
    const size_t n = text().size();
    while (p < n) {
        char c = text()[p++];
        if (c == '\n' && !inWord) ++currentLine;
        if (c == '*' && p < n && text()[p] == '/') return p + 1;
    }
    return n;
}

LenientJsonParser::Token LenientJsonParser::next() {
    runtime::ScriptWatch::checkTime();  // a huge text stops at the script's time limit
    lastSymbolQuoted = false;
    const char* s = text().data();
    const size_t n = text().size();
    size_t p = pos_;
    while (p < n) {
        p = skipBlanks(s, p, n, currentLine);
        if (p >= n) break;
        char c = s[p++];
        switch (c) {
            case '{': case '}': case '[': case ']': case ',': case ':':
                pos_ = p;
                return {std::string_view(s + p - 1, 1), false};
            case '"': case '\'':
                pos_ = p;
                lastSymbolQuoted = true;
                return quotedString(c);
            case '/':
                if (p < n && s[p] == '/') {
                    p = skipLineComment(p + 1, false);
                    break;
                }
                if (p < n && s[p] == '*') {
                    p = skipBlockComment(p + 1, false);
                    break;
                }
                return bareWord(p - 1);
            default: return bareWord(p - 1);
        }
    }
    pos_ = n;
    return {std::string_view(), false};
}

LenientJsonParser::Token LenientJsonParser::bareWord(size_t start) {
    const char* s = text().data();
    const size_t n = text().size();
    size_t p = start + 1;
    size_t segment = start;
    bool copied = false;
    while (p < n) {
        char c = s[p];
        if (endsBareWord(c)) break;
        if (c == '/' && p + 1 < n && (s[p + 1] == '/' || s[p + 1] == '*')) {
            // A comment interrupts the word, which goes on after it.
            if (!copied) buf_.clear();
            copied = true;
            buf_.append(s + segment, p - segment);
            p = s[p + 1] == '/' ? skipLineComment(p + 2, true) : skipBlockComment(p + 2, true);
            segment = p;
            continue;
        }
        ++p;
    }
    pos_ = p;
    if (!copied) return {std::string_view(s + start, p - start), false};
    buf_.append(s + segment, p - segment);
    return {buf_, false};
}

LenientJsonParser::Token LenientJsonParser::quotedString(char quote) {
    const char* s = text().data();
    const size_t n = text().size();
    size_t p = pos_;
    size_t segment = p;
    bool copied = false;
    while (p < n) {
        char c = s[p];
        if (c == quote) {
            pos_ = p + 1;
            if (!copied) return {std::string_view(s + segment, p - segment), true};
            buf_.append(s + segment, p - segment);
            return {buf_, true};
        }
        if (c == '\\') {
            if (!copied) buf_.clear();
            copied = true;
            buf_.append(s + segment, p - segment);
            ++p;
            appendEscape(buf_, p, quote);
            segment = p;
            continue;
        }
        if (c == '\n') ++currentLine;
        ++p;
    }
    pos_ = n;
    throwError(std::string("Unexpected end of data. Expected ( ") + quote + " )");
}

// The escape after a backslash at p; p moves past it.
void LenientJsonParser::appendEscape(std::string& out, size_t& p, char quote) {
    const size_t n = text().size();
    if (p >= n) {
        pos_ = n;
        throwError(std::string("Unexpected end of data. Expected ( ") + quote + " )");
    }
    char c = text()[p++];
    if (c == '\n') ++currentLine;
    switch (c) {
        case '"': out += '"'; return;
        case '\'': out += '\''; return;
        case 't': out += '\t'; return;
        case 'n': out += '\n'; return;
        case '\\': out += '\\'; return;
        case 'r': out += '\r'; return;
        case '/': out += '/'; return;
        case 'u': break;
        default: pos_ = p; throwError(std::string("Invalid escape sequence '\\") + c + "'");
    }
    auto readCode = [&](size_t& at) {
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            if (at >= n) {
                pos_ = n;
                throwError("Unfinished UTF8 character");
            }
            int d = hexValue(text()[at++]);
            if (d < 0) {
                pos_ = at;
                throwError("Not a hex digit");
            }
            code = code * 16 + static_cast<uint32_t>(d);
        }
        return code;
    };
    uint32_t code = readCode(p);
    if (code >= 0xD800 && code <= 0xDBFF) {
        // A high half followed at once by a low half is one character; any other half is
        // not a character and becomes U+FFFD, so strings stay valid UTF-8.
        if (p + 6 <= n && text()[p] == '\\' && text()[p + 1] == 'u') {
            size_t q = p + 2;
            bool hex = true;
            for (size_t i = q; i < q + 4; ++i) hex = hex && hexValue(text()[i]) >= 0;
            if (hex) {
                uint32_t low = readCode(q);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    runtime::appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                    p = q;
                    return;
                }
            }
        }
        code = 0xFFFD;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        code = 0xFFFD;
    }
    runtime::appendUtf8(out, code);
}

Dynamic LenientJsonParser::stringValue(std::string_view s) {
    if (!strProcessor.isNull()) {
        Dynamic arg(s);
        return runtime::call(strProcessor, runtime::Args(&arg, 1));
    }
    if (s.empty()) return empty_;
    return Dynamic(s);
}

Dynamic LenientJsonParser::convert(const Token& t) {
    std::string_view s = t.text;
    if (t.quoted) {
        const std::string& prefix = LenientJson::OBJECT_REFERENCE_PREFIX;
        if (s.substr(0, prefix.size()) == prefix) {
            int32_t index = runtime::parseInt(s.substr(prefix.size())).value_or(0);
            referenced_ = true;
            if (cutsRings && index >= 0 && static_cast<size_t>(index) < open_.size() && open_[static_cast<size_t>(index)]) return Dynamic();
            return cache->get(index);
        }
        return stringValue(s);
    }
    switch (numberShape(s)) {
        case NumberShape::Float: return Dynamic(decimal(s));
        case NumberShape::Int:
            if (auto v = smallInt(s)) return Dynamic(*v);
            return Dynamic(decimal(s));
        case NumberShape::None: break;
    }
    if (readsExponents && exponentShape(s)) return Dynamic(exponentValue(s));
    if (equalsLower(s, "true")) return Dynamic(true);
    if (equalsLower(s, "false")) return Dynamic(false);
    if (equalsLower(s, "null")) return Dynamic();
    return stringValue(s);
}

runtime::Symbol LenientJsonParser::keyName(std::string_view key, size_t index) {
    if (depth_ > kKeyDepths || index >= 64) return runtime::Symbol(key);
    std::vector<KeySlot>& row = keys_[static_cast<size_t>(depth_ - 1)];
    if (index >= row.size()) row.resize(index + 1);
    KeySlot& slot = row[index];
    if (slot.text != key) {
        slot.text.assign(key);
        slot.name = runtime::Symbol(key);
    }
    return slot.name;
}

void LenientJsonParser::enter() {
    if (++depth_ > kMaxDepth) throwError("Nesting too deep (more than " + std::to_string(kMaxDepth) + " levels)");
}

// A number, a plain double-quoted string or a plain word (true, false, null, text) at p,
// read in place without a token. False leaves it to the general way: comments, escapes,
// line breaks inside strings, references and string processors need it.
// Inline in its two callers: it is on the path of every element, and a call would cost more
// than the dispatch itself.
[[gnu::always_inline]] inline bool LenientJsonParser::plainValue(size_t p, Dynamic& out) {
    const char* s = text().data();
    const size_t n = text().size();
    const char c = s[p];
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') return numberWord(p, out);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        size_t i = p + 1;
        i = wordEnd(s, i, n);
        if (i < n && s[i] == '/') return false;
        pos_ = i;
        lastSymbolQuoted = false;
        out = convert({std::string_view(s + p, i - p), false});
        return true;
    }
    if (c != '"' || !strProcessor.isNull()) return false;
    const size_t q = plainStringStop(s, p + 1, n);
    if (q >= n || s[q] != '"') return false;
    const std::string_view text(s + p + 1, q - p - 1);
    if (text.starts_with(LenientJson::OBJECT_REFERENCE_PREFIX)) return false;
    out = text.empty() ? empty_ : Dynamic(text);
    pos_ = q + 1;
    lastSymbolQuoted = true;
    return true;
}

Dynamic LenientJsonParser::readObject() {
    enter();
    Dynamic current(runtime::makeAnon());
    const size_t cacheIndex = cache->items.size();
    cache->items.push_back(current);
    open_.push_back(true);
    const size_t fieldBase = fieldStack_.size();
    std::unordered_map<runtime::Symbol, size_t> places;  // field name to its place, once indexed
    bool fromClass = false;
    for (size_t keyIndex = 0; pos_ < text().size();) {
        Token key{};
        if (!plainKey(key)) key = next();
        if (key.is(',')) continue;
        if (key.is('}')) {
            --depth_;
            open_[cacheIndex] = false;
            if (fromClass) {
                Dynamic hook;
                if (runtime::tryGetField(current, "TJ_unserialize", hook) && hook.isFunction()) runtime::call(hook, {});
            } else {
                flushFields(*current.anonPtr(), fieldBase);
            }
            return current;
        }
        const bool classKey = key.text == "_hxcls";
        const runtime::Symbol name = keyName(key.text, keyIndex++);
        if (!plainSeparator()) {
            Token sep = next();
            if (sep.text != ":") throwError("Expected ':' but got '" + std::string(sep.text) + "' instead.");
        }
        if (classKey) {
            Token v = next();
            const runtime::ClassInfo* cls = LenientJson::isDataClass(v.text) ? runtime::Registry::findClass(v.text) : nullptr;
            if (!cls || !cls->createEmpty) throwError("Invalid class name - " + std::string(v.text));
            // The pairs read so far are dropped and the instance takes this object's place
            // among the reference targets. Left on the object, they could tie it into a ring
            // with a reference to it that nothing reachable would ever free.
            fieldStack_.erase(fieldStack_.begin() + static_cast<ptrdiff_t>(fieldBase), fieldStack_.end());
            current = Dynamic(cls->createEmpty());
            cache->items[cacheIndex] = current;
            fromClass = true;
            continue;
        }
        Dynamic value = readValue();
        if (fromClass) {
            runtime::setField(current, name, value);
            continue;
        }
        // A repeated key keeps its first place and takes the last value. A record's few keys
        // are searched; past kSearchedFields they are indexed, so no object costs the square
        // of its keys.
        if (fieldStack_.size() - fieldBase < kSearchedFields) {
            auto field = fieldStack_.begin() + static_cast<ptrdiff_t>(fieldBase);
            while (field != fieldStack_.end() && field->name != name) ++field;
            if (field != fieldStack_.end())
                field->value = std::move(value);
            else
                fieldStack_.push_back({name, std::move(value)});
            continue;
        }
        if (places.empty())
            for (size_t i = fieldBase; i < fieldStack_.size(); ++i) places.emplace(fieldStack_[i].name, i);
        const auto [place, added] = places.try_emplace(name, fieldStack_.size());
        if (added)
            fieldStack_.push_back({name, std::move(value)});
        else
            fieldStack_[place->second].value = std::move(value);
    }
    throwError("Unexpected end of file. Expected '}'");
}

// Moves the fields gathered since `base` into the object.
void LenientJsonParser::flushFields(runtime::AnonObj& object, size_t base) {
    const auto first = fieldStack_.begin() + static_cast<ptrdiff_t>(base);
    object.assignFields(std::make_move_iterator(first), std::make_move_iterator(fieldStack_.end()));
    fieldStack_.erase(first, fieldStack_.end());
}

// A double-quoted key without escapes or line breaks, read in place after the blanks before
// it; anything else answers false for the general way.
bool LenientJsonParser::plainKey(Token& key) {
    const char* s = text().data();
    const size_t n = text().size();
    const size_t p = skipBlanks(s, pos_, n, currentLine);
    pos_ = p;
    if (p >= n || s[p] != '"') return false;
    const size_t q = plainStringStop(s, p + 1, n);
    if (q >= n || s[q] != '"') return false;
    key = {std::string_view(s + p + 1, q - p - 1), true};
    pos_ = q + 1;
    lastSymbolQuoted = true;
    return true;
}

// A plain ':' after the blanks that follow a key.
bool LenientJsonParser::plainSeparator() {
    const char* s = text().data();
    const size_t n = text().size();
    const size_t p = skipBlanks(s, pos_, n, currentLine);
    pos_ = p;
    if (p >= n || s[p] != ':') return false;
    pos_ = p + 1;
    lastSymbolQuoted = false;
    return true;
}

// The value of an object's field.
Dynamic LenientJsonParser::readValue() {
    const char* s = text().data();
    const size_t n = text().size();
    const size_t p = skipBlanks(s, pos_, n, currentLine);
    pos_ = p;
    if (p < n && (s[p] == '{' || s[p] == '[')) {
        pos_ = p + 1;
        lastSymbolQuoted = false;
        return s[p] == '{' ? readObject() : readArray();
    }
    Dynamic value;
    if (p < n && plainValue(p, value)) return value;
    Token v = next();
    return v.is('{') ? readObject() : v.is('[') ? readArray() : convert(v);
}

// A bare word that starts like a number, read straight from the text without building a
// token: the common element of charts and lists. A number becomes Int or Float; any other
// word (1e+06, 1.2.3) is text, as the dialect reads it, but for a number with an exponent
// when the parser `readsExponents`. A word that a comment may interrupt
// answers false and goes the general way. The text is a std::string, so a NUL follows its
// last byte and the digit runs stop there without a bound check.
[[gnu::always_inline]] inline bool LenientJsonParser::numberWord(size_t p, Dynamic& out) {
    const char* s = text().data();
    const size_t n = text().size();
    const bool negative = s[p] == '-';
    const size_t digitsStart = p + (negative ? 1 : 0);
    size_t i = digitsStart;
    uint64_t acc = 0;
    for (; isDigit(s[i]); ++i) acc = acc * 10 + static_cast<uint64_t>(s[i] - '0');
    const size_t digits = i - digitsStart;
    bool number = i > digitsStart;
    bool fraction = false;
    if (s[i] == '.') {
        const size_t fracStart = ++i;
        while (isDigit(s[i])) ++i;
        fraction = true;
        number = i > fracStart;
    }
    if (i >= n || endsBareWord(s[i])) {
        pos_ = i;
        lastSymbolQuoted = false;
        const std::string_view word(s + p, i - p);
        if (!number)
            out = stringValue(word);
        else if (fraction)
            out = Dynamic(decimal(word));
        // Up to 18 digits acc is exact; longer words (leading zeros) take the careful way.
        else if (const auto v = digits <= 18 ? int32Of(acc, negative) : smallInt(word))
            out = Dynamic(*v);
        else
            out = Dynamic(decimal(word));
        return true;
    }
    i = wordEnd(s, i, n);
    if (i < n && s[i] == '/') return false;
    pos_ = i;
    lastSymbolQuoted = false;
    const std::string_view word(s + p, i - p);
    out = readsExponents && exponentShape(word) ? Dynamic(exponentValue(word)) : stringValue(word);
    return true;
}

Dynamic LenientJsonParser::readArray() {
    enter();
    const size_t base = stack_.size();
    // The position is carried in `p` from one element to the next and kept in pos_ for
    // everything that reads it there; a store and a load of pos_ per element would put a
    // round trip through memory in the chain every element waits on.
    size_t p = pos_;
    while (p < text().size()) {
        // Blanks, separators, brackets, numbers, plain strings and plain words are handled in
        // place; the rest takes a token. The text is taken afresh each time: a string processor may have
        // replaced it.
        const char* s = text().data();
        const size_t n = text().size();
        p = skipBlanks(s, p, n, currentLine);
        pos_ = p;
        if (p >= n) break;
        const char c = s[p];
        switch (c) {
            case ',':
                pos_ = ++p;
                lastSymbolQuoted = false;
                continue;
            case ']':
                pos_ = p + 1;
                lastSymbolQuoted = false;
                return closeArray(base);
            case '[':
                pos_ = p + 1;
                lastSymbolQuoted = false;
                stack_.push_back(readArray());
                p = pos_;
                continue;
            case '{':
                pos_ = p + 1;
                lastSymbolQuoted = false;
                stack_.push_back(readObject());
                p = pos_;
                continue;
            default: break;
        }
        Dynamic value;
        if (!plainValue(p, value)) {
            Token t = next();
            if (t.is(',')) {
                p = pos_;
                continue;
            }
            if (t.is(']')) return closeArray(base);
            value = t.is('{') ? readObject() : t.is('[') ? readArray() : convert(t);
        }
        // Taken before the push, which the compiler must assume may write pos_.
        p = pos_;
        stack_.push_back(std::move(value));
        // Most elements are followed at once by a comma: passed here, not by another turn.
        if (p < text().size() && text()[p] == ',') {
            pos_ = ++p;
            lastSymbolQuoted = false;
        }
    }
    throwError("Unexpected end of file. Expected ']'");
}

// The array of the elements gathered since `base`, at its closing bracket.
Dynamic LenientJsonParser::closeArray(size_t base) {
    --depth_;
    auto array = runtime::makeArray();
    array->items.assign(std::make_move_iterator(stack_.begin() + static_cast<ptrdiff_t>(base)),
                        std::make_move_iterator(stack_.end()));
    stack_.resize(base);
    return Dynamic(std::move(array));
}

Dynamic LenientJsonParser::doParse() {
    depth_ = 0;
    referenced_ = false;
    try {
        Token t = next();
        Dynamic out = t.text == "{" ? readObject() : t.text == "[" ? readArray() : convert(t);
        if (referenced_) dropUnreachable(out);
        return out;
    } catch (const runtime::ScriptException& e) {
        dropPartial();
        if (!e.value().isString() || (runtime::ScriptWatch::timeIsUp() && !runtime::ScriptWatch::idle())) throw;  // the stop as it is
        throwError(fileName + " on line " + std::to_string(currentLine) + ": " + e.value().stringValue());
    }
}

// Nothing read before a failure is handed out, but references may have tied those objects
// into rings that counting alone never frees: empty every object read so far.
void LenientJsonParser::dropPartial() {
    stack_.clear();
    fieldStack_.clear();
    for (const Dynamic& o : cache->items) runtime::emptyContainer(o);
    cache->items.clear();
    open_.clear();
}

// References can also tie objects that the result no longer reaches (a value a repeated key
// replaced) into a ring: those are emptied the same way. Only a text that used a reference
// can make a ring, so only such a text pays for the walk.
void LenientJsonParser::dropUnreachable(const Dynamic& result) {
    std::unordered_set<const runtime::Object*> reached;
    for (const Dynamic& c : runtime::containersReachable(result)) reached.insert(c.objectPtr());
    for (const Dynamic& o : cache->items)
        if (!reached.count(o.objectPtr())) runtime::emptyContainer(o);
}

Dynamic LenientJsonParser::doParseOf(const std::string& source) {
    borrowed_ = &source;
    try {
        Dynamic out = doParse();
        borrowed_ = nullptr;
        return out;
    } catch (...) {
        borrowed_ = nullptr;
        throw;
    }
}

Dynamic LenientJsonParser::doObject() { return readObject(); }
Dynamic LenientJsonParser::doArray() { return readArray(); }

std::string LenientJsonParser::getNextSymbol() { return std::string(next().text); }

Dynamic LenientJsonParser::convertSymbolToProperType(const std::string& symbol) { return convert({symbol, lastSymbolQuoted}); }

bool LenientJsonParser::looksLikeFloat(const std::string& symbol) const {
    switch (numberShape(symbol)) {
        case NumberShape::Float: return true;
        case NumberShape::Int: return !smallInt(symbol).has_value();
        case NumberShape::None: return false;
    }
    return false;
}

bool LenientJsonParser::looksLikeInt(const std::string& symbol) const { return numberShape(symbol) == NumberShape::Int; }

}  // namespace lenientjson

LUMEN_CLASS(lenientjson::LenientJsonParser, "lenientjson.LenientJsonParser", void) {
    using lenientjson::LenientJsonParser;
    using runtime::Dynamic;
    b.constructor<std::string, Dynamic, Dynamic>({nullptr, nullptr});
    b.property<&LenientJsonParser::get_pos, &LenientJsonParser::set_pos>("pos");
    b.var<&LenientJsonParser::json>("json");
    b.var<&LenientJsonParser::lastSymbolQuoted>("lastSymbolQuoted");
    b.var<&LenientJsonParser::fileName>("fileName");
    b.var<&LenientJsonParser::currentLine>("currentLine");
    b.var<&LenientJsonParser::cache>("cache");
    b.var<&LenientJsonParser::floatRegex>("floatRegex");
    b.var<&LenientJsonParser::intRegex>("intRegex");
    b.var<&LenientJsonParser::strProcessor>("strProcessor");
    b.method<&LenientJsonParser::doParse>("doParse");
    b.method<&LenientJsonParser::doObject>("doObject");
    b.method<&LenientJsonParser::doArray>("doArray");
    b.method<&LenientJsonParser::getNextSymbol>("getNextSymbol");
    b.method<&LenientJsonParser::convertSymbolToProperType>("convertSymbolToProperType");
    b.method<&LenientJsonParser::looksLikeFloat>("looksLikeFloat");
    b.method<&LenientJsonParser::looksLikeInt>("looksLikeInt");
    b.method<&LenientJsonParser::defaultStringProcessor>("defaultStringProcessor");
}
