/*
 * Carries out the script's text helpers on byte strings: escaping, padding, trimming, replacing,
 * hexadecimal and URL coding. Escaping, padding, replacing and URL encoding pass the size they are
 * about to reach to StringObj::checkLength before the bytes are added, and the replacing and
 * padding loops also call ScriptWatch::checkTime at every step. The block at the end binds the
 * functions to their script names.
 */
#include "runtime/StringTools.h"

#include <algorithm>

#include "runtime/ScriptWatch.h"
#include "runtime/StringIterator.h"
#include "runtime/StringKeyValueIterator.h"
#include "runtime/StringObj.h"
#include "runtime/TextSearch.h"

namespace runtime {
namespace {

// Rebuilds s from the stretches between matches, each followed by `to`, and the tail. The search
// goes on behind each match in the old text, so inserted text is not searched again: "a" to "aa"
// turns "aba" into "aabaa". `from` must not be empty, since an empty match would not move `at`
// forward.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    size_t at = 0;
    for (size_t hit; (hit = TextSearch::find(s, from, at)) != TextSearch::npos; at = hit + from.size()) {
        // Counts the stretch and the replacement together, before either is appended.
        StringObj::checkLength(out.size() + (hit - at) + to.size());
        ScriptWatch::checkTime();
        out.append(s, at, hit - at);
        out.append(to);
    }
    StringObj::append(out, std::string_view(s).substr(at));
    // s is replaced last, because the search and the appends above read from it.
    s = std::move(out);
}

// Appends copies of `piece` to `out` while it is shorter than `length`, as long as the
// script's time lasts.
void growTo(std::string& out, const std::string& piece, int64_t length) {
    // Whole pieces are added, so `out` may end up longer than `length`; a `length` of 0 or less
    // adds nothing. An empty piece would never end the loop, so callers rule it out.
    while (static_cast<int64_t>(out.size()) < length) {
        ScriptWatch::checkTime();
        out += piece;
    }
}

// Space, and the control characters from tab (9) to carriage return (13).
bool blank(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

}  // namespace

bool StringTools::contains(const std::string& s, const std::string& value) { return TextSearch::find(s, value) != TextSearch::npos; }
bool StringTools::startsWith(const std::string& s, const std::string& start) { return s.starts_with(start); }
bool StringTools::endsWith(const std::string& s, const std::string& end) { return s.ends_with(end); }

std::string StringTools::htmlEscape(const std::string& s, bool quotes) {
    size_t length = 0;
    // Adds up the escaped size first, so that the limit is checked before memory is taken. The
    // numbers must match the entities written below: "a<b" counts 1 + 4 + 1 = 6.
    for (char c : s) length += c == '&' ? 5 : c == '<' || c == '>' ? 4 : quotes && (c == '"' || c == '\'') ? 6 : 1;
    StringObj::checkLength(length);
    std::string out;
    out.reserve(length);
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += quotes ? "&quot;" : "\""; break;
            case '\'': out += quotes ? "&#039;" : "'"; break;
            default: out += c;
        }
    }
    return out;
}

std::string StringTools::htmlUnescape(const std::string& s) {
    std::string out = s;
    replaceAll(out, "&gt;", ">");
    replaceAll(out, "&lt;", "<");
    replaceAll(out, "&quot;", "\"");
    replaceAll(out, "&#039;", "'");
    // The ampersand comes last: "&amp;lt;" must give "&lt;", and decoding it earlier would let the
    // "&lt;" step turn that into "<".
    replaceAll(out, "&amp;", "&");
    return out;
}

namespace {
// The length padding s with whole copies of c up to l bytes gives.
size_t paddedLength(const std::string& s, const std::string& c, int32_t l) {
    const int64_t missing = static_cast<int64_t>(l) - static_cast<int64_t>(s.size());
    if (missing <= 0) return s.size();
    // Rounds up to whole copies: 3 bytes of s, 2 of c and l = 8 leave 5 missing, so 3 copies and 9
    // bytes in all. c must not be empty, as its size is the divisor.
    const auto copies = (static_cast<size_t>(missing) + c.size() - 1) / c.size();
    return s.size() + copies * c.size();
}
}  // namespace

std::string StringTools::lpad(const std::string& s, const std::string& c, int32_t l) {
    if (c.empty()) return s;
    StringObj::checkLength(paddedLength(s, c, l));
    std::string pad;
    // Grows the padding alone by what s lacks, so the copies start at the left edge: "7" padded
    // with "0" to 3 gives "007".
    growTo(pad, c, static_cast<int64_t>(l) - static_cast<int64_t>(s.size()));
    return pad + s;
}

std::string StringTools::rpad(const std::string& s, const std::string& c, int32_t l) {
    if (c.empty()) return s;
    StringObj::checkLength(paddedLength(s, c, l));
    std::string out = s;
    growTo(out, c, l);
    return out;
}

std::string StringTools::hex(int32_t n, std::optional<int32_t> digits) {
    static const char symbols[] = "0123456789ABCDEF";
    // Unsigned, so that the shift brings in zeros and the loop ends for negative numbers too: -1
    // gives FFFFFFFF. The body runs at least once, so 0 gives "0".
    auto u = static_cast<uint32_t>(n);
    std::string out;
    do {
        out.insert(out.begin(), symbols[u & 15]);
        u >>= 4;
    } while (u);
    // A minimum past 32 bits' worth of digits only pads; bound it so it cannot allocate wildly.
    int32_t want = digits ? std::min(*digits, 1 << 16) : 0;
    // 10 with 4 digits gives "000A"; a smaller or negative minimum never shortens the number.
    if (static_cast<int32_t>(out.size()) < want) out.insert(0, static_cast<size_t>(want) - out.size(), '0');
    return out;
}

int32_t StringTools::unsafeCodeAt(const std::string& s, int32_t index) {
    // Gives 0 outside the text, the same as for a real zero byte; fastCodeAt tells the two apart
    // with null.
    return index >= 0 && static_cast<size_t>(index) < s.size() ? static_cast<unsigned char>(s[index]) : 0;
}

std::optional<int32_t> StringTools::fastCodeAt(const std::string& s, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= s.size()) return std::nullopt;
    return static_cast<unsigned char>(s[index]);
}

// Matches the null that fastCodeAt gives outside the text.
bool StringTools::isEof(const Dynamic& c) { return c.isNull(); }

bool StringTools::isSpace(const std::string& s, int32_t pos) {
    return pos >= 0 && static_cast<size_t>(pos) < s.size() && blank(static_cast<unsigned char>(s[pos]));
}

std::string StringTools::ltrim(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

std::string StringTools::rtrim(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && blank(static_cast<unsigned char>(s[n - 1]))) --n;
    return s.substr(0, n);
}

std::string StringTools::trim(const std::string& s) { return ltrim(rtrim(s)); }

std::vector<std::string> StringTools::splitOn(const std::string& s, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one past the last byte, where the end closes the final piece without reading s[i]:
    // "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == separator) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return pieces;
}

std::string StringTools::replace(const std::string& s, const std::string& sub, const std::string& by) {
    if (sub.empty()) {
        // An empty sub puts `by` between the bytes: "abc" with "-" gives "a-b-c", 3 + 2 * 1 = 5
        // bytes. Empty text skips the check because size() - 1 would wrap around.
        if (!s.empty()) StringObj::checkLength(s.size() + (s.size() - 1) * by.size());
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            ScriptWatch::checkTime();
            if (i) out += by;
            out += s[i];
        }
        return out;
    }
    std::string out = s;
    replaceAll(out, sub, by);
    return out;
}

namespace {
// The bytes a URL may carry as they are; urlEncode writes the others as a percent sign and two
// digits.
bool plainInUrl(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}
}  // namespace

std::string StringTools::urlEncode(const std::string& s) {
    static const char symbols[] = "0123456789ABCDEF";
    size_t length = 0;
    for (char ch : s) length += plainInUrl(static_cast<unsigned char>(ch)) ? 1 : 3;
    StringObj::checkLength(length);
    std::string out;
    out.reserve(length);
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (plainInUrl(c)) {
            out += ch;
        } else {
            out += '%';
            // High four bits first, so a space (0x20) becomes "%20". The unsigned byte keeps both
            // indices within 0 to 15.
            out += symbols[c >> 4];
            out += symbols[c & 15];
        }
    }
    return out;
}

std::string StringTools::urlDecode(const std::string& s) {
    // The value of a hexadecimal digit in either case, or -1 for another character.
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && digit(s[i + 1]) >= 0 && digit(s[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The extra step of 2 skips the digits, and
            // the loop's own step skips the percent sign.
            out += static_cast<char>(digit(s[i + 1]) * 16 + digit(s[i + 2]));
            i += 2;
        } else {
            // A percent sign without two hexadecimal digits behind it is also kept as it stands,
            // so "100%" stays "100%".
            out += s[i];
        }
    }
    return out;
}

Dynamic StringTools::iterator(const std::string& s) { return Dynamic(make<StringIterator>(s)); }
Dynamic StringTools::keyValueIterator(const std::string& s) { return Dynamic(make<StringKeyValueIterator>(s)); }

}  // namespace runtime

LUMEN_CLASS(runtime::StringTools, "StringTools", void) {
    using runtime::StringTools;
    b.staticMethod<&StringTools::contains>("contains");
    b.staticMethod<&StringTools::startsWith>("startsWith");
    b.staticMethod<&StringTools::endsWith>("endsWith");
    // Quotes are left alone unless the script asks for them to be escaped.
    b.staticMethod<&StringTools::htmlEscape>("htmlEscape", {false});
    b.staticMethod<&StringTools::htmlUnescape>("htmlUnescape");
    b.staticMethod<&StringTools::lpad>("lpad");
    b.staticMethod<&StringTools::rpad>("rpad");
    b.staticMethod<&StringTools::hex>("hex", {nullptr});
    b.staticMethod<&StringTools::unsafeCodeAt>("unsafeCodeAt");
    b.staticMethod<&StringTools::fastCodeAt>("fastCodeAt");
    b.staticMethod<&StringTools::isEof>("isEof");
    b.staticMethod<&StringTools::isSpace>("isSpace");
    b.staticMethod<&StringTools::ltrim>("ltrim");
    b.staticMethod<&StringTools::rtrim>("rtrim");
    b.staticMethod<&StringTools::trim>("trim");
    b.staticMethod<&StringTools::replace>("replace");
    b.staticMethod<&StringTools::urlEncode>("urlEncode");
    b.staticMethod<&StringTools::urlDecode>("urlDecode");
    b.staticMethod<&StringTools::iterator>("iterator");
    b.staticMethod<&StringTools::keyValueIterator>("keyValueIterator");
}
