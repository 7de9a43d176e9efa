/*
 * Implements the script string's methods over an immutable byte string. Indices arrive as signed
 * 32-bit numbers and are range-checked or clamped before they serve as unsigned positions.
 * Searches go through TextSearch, whose npos becomes -1 for scripts, and the block at the end
 * binds the methods to their script names.
 */
#include "runtime/StringObj.h"

#include <algorithm>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ScriptException.h"
#include "runtime/TextSearch.h"
#include "runtime/Utf8.h"

namespace runtime {

// Kept apart from checkLength so that the message is built only on the failing path.
void StringObj::tooLong(size_t bytes) {
    throwError("Text too long: " + std::to_string(bytes) + " bytes, more than " + std::to_string(kMaxBytes));
}

std::string StringObj::charAt(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < text.size() ? std::string(1, text[i]) : std::string();
}

std::optional<int32_t> StringObj::charCodeAt(int32_t i) const {
    if (i < 0 || static_cast<size_t>(i) >= text.size()) return std::nullopt;
    // Through unsigned char, so bytes from 0x80 up give 128 to 255 instead of negative numbers.
    return static_cast<unsigned char>(text[i]);
}

int32_t StringObj::indexOf(const std::string& sub, std::optional<int32_t> start) const {
    // A start past the end becomes text.size(), so the search never begins outside the text.
    size_t from = static_cast<size_t>(std::clamp<int64_t>(start.value_or(0), 0, static_cast<int64_t>(text.size())));
    size_t hit = TextSearch::find(text, sub, from);
    return hit == TextSearch::npos ? -1 : static_cast<int32_t>(hit);
}

int32_t StringObj::lastIndexOf(const std::string& sub, std::optional<int32_t> start) const {
    int64_t from = start.value_or(static_cast<int32_t>(text.size()));
    if (from < 0) from = 0;
    size_t hit = TextSearch::findLast(text, sub, static_cast<size_t>(from));
    return hit == TextSearch::npos ? -1 : static_cast<int32_t>(hit);
}

Dynamic StringObj::split(const std::string& delimiter) const {
    // The pieces are counted before any is made, so a split past the array limit takes nothing.
    size_t pieces = text.size();
    // An empty delimiter is kept out of the loop, where `hit` would not advance; its count is one
    // piece per byte, none for empty text. Otherwise there is one piece more than there are
    // matches: "a,b,," has three commas and four pieces, the last two empty.
    if (!delimiter.empty()) {
        pieces = 1;
        for (size_t hit = 0; (hit = TextSearch::find(text, delimiter, hit)) != TextSearch::npos; hit += delimiter.size()) ++pieces;
    }
    ArrayObj::checkLength(pieces);
    ArrayItems parts;
    parts.reserve(pieces);
    if (delimiter.empty()) {
        for (char c : text) parts.emplace_back(std::string(1, c));
        return Dynamic(makeArray(std::move(parts)));
    }
    size_t at = 0;
    for (size_t hit; (hit = TextSearch::find(text, delimiter, at)) != TextSearch::npos; at = hit + delimiter.size())
        parts.emplace_back(text.substr(at, hit - at));
    // The rest after the last match, empty when the text ends with the delimiter.
    parts.emplace_back(text.substr(at));
    return Dynamic(makeArray(std::move(parts)));
}

std::string StringObj::substr(int32_t pos, std::optional<int32_t> len) const {
    auto size = static_cast<int64_t>(text.size());
    // p lands in 0 to size whatever pos is: on "abcdef", pos -3 gives 3, and with len 2 the result
    // is "de". The 64-bit sum cannot overflow.
    int64_t p = pos < 0 ? std::max<int64_t>(0, size + pos) : std::min<int64_t>(pos, size);
    int64_t n = len ? *len : size - p;
    if (n <= 0) return std::string();
    return text.substr(static_cast<size_t>(p), static_cast<size_t>(std::min(n, size - p)));
}

std::string StringObj::substring(int32_t start, std::optional<int32_t> end) const {
    auto size = static_cast<int64_t>(text.size());
    int64_t a = std::clamp<int64_t>(start, 0, size);
    int64_t b = std::clamp<int64_t>(end.value_or(static_cast<int32_t>(size)), 0, size);
    // On "abcdef", bounds 4 and 1 become 1 and 4 and give "bcd".
    if (a > b) std::swap(a, b);
    return text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
}

std::string StringObj::toLowerCase() const {
    std::string out = text;
    // Only ASCII letters change, so the bytes of longer UTF-8 sequences pass through and the
    // length stays the same.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string StringObj::toUpperCase() const {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string StringObj::fromCharCode(int32_t code) {
    auto cp = static_cast<uint32_t>(code);
    std::string out;
    if (code < 0 || cp > 0x10FFFF) return out;
    appendUtf8(out, cp);
    return out;
}

}  // namespace runtime

LUMEN_CLASS(runtime::StringObj, "String", void) {
    using runtime::StringObj;
    b.property("length", +[](runtime::Object* o) -> runtime::Dynamic {
        return static_cast<int32_t>(static_cast<StringObj*>(o)->text.size());
    }, nullptr);
    b.method<&StringObj::charAt>("charAt");
    b.method<&StringObj::charCodeAt>("charCodeAt");
    // The nullptr default stands for an argument the script leaves out, which the method sees as
    // an empty optional.
    b.method<&StringObj::indexOf>("indexOf", {nullptr});
    b.method<&StringObj::lastIndexOf>("lastIndexOf", {nullptr});
    b.method<&StringObj::split>("split");
    b.method<&StringObj::substr>("substr", {nullptr});
    b.method<&StringObj::substring>("substring", {nullptr});
    b.method<&StringObj::toLowerCase>("toLowerCase");
    b.method<&StringObj::toUpperCase>("toUpperCase");
    // Returns the object itself, so no text is copied.
    b.method("toString", +[](runtime::Object* o, runtime::Args) -> runtime::Dynamic { return runtime::Dynamic(o); }, 0, 0);
    b.staticMethod<&StringObj::fromCharCode>("fromCharCode");
}
