/*
 * Reads JSON text in one forward pass by recursive descent, building script values as it goes.
 * Reader keeps a single cursor, i_, which its methods share: value looks at the next character and
 * picks a method, and each of these starts on its first character and leaves the cursor just past
 * what it read. Blanks are skipped by the callers between tokens, not by value. Every error goes
 * through fail, which throws, so no partly built value is returned.
 */
#include "runtime/JsonReader.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Utf8.h"

namespace runtime {
namespace {

// Up to this many members, a key is placed by AnonObj::set; past it, by the index in
// Reader::object.
constexpr size_t kScanLimit = 16;
constexpr size_t kLookEvery = 65536;  // bytes of one text read between looks at the time

class Reader {
public:
    Reader(std::string_view text, std::string_view fileName) : s_(text), fileName_(fileName) {}

    Dynamic document() {
        skipBlanks();
        Dynamic v = value(0);
        skipBlanks();
        // One document is one value: anything but blanks after it is an error, so "1 2" fails at
        // the 2.
        if (i_ < s_.size()) invalidChar();
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what, size_t at) const {
        size_t line = 1, column = 1;
        for (size_t k = 0; k < at && k < s_.size(); ++k) {
            if (s_[k] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        const std::string place = what + " at line " + std::to_string(line) + ", column " + std::to_string(column);
        throwError(fileName_.empty() ? place : std::string(fileName_) + ": " + place);
    }
    [[noreturn]] void invalidChar() const {
        if (i_ >= s_.size()) fail("Unexpected end of JSON", i_);
        auto c = static_cast<unsigned char>(s_[i_]);
        // Only printable ASCII is quoted in the message; control bytes, 0x7f and bytes from 0x80
        // up are given as numbers.
        if (c >= 0x20 && c < 0x7f) fail(std::string("Invalid char '") + static_cast<char>(c) + "'", i_);
        fail("Invalid char code " + std::to_string(c), i_);
    }

    void skipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }
    void expect(char c) {
        if (!at(c)) invalidChar();
        ++i_;
    }
    void word(std::string_view w) {
        // The error points at the first wrong character: "trux" is reported at the x, and "tru" as
        // the end of the text.
        for (char c : w) expect(c);
    }

    Dynamic value(int depth) {
        ScriptWatch::checkTime();
        if (i_ >= s_.size()) invalidChar();
        switch (s_[i_]) {
            // The container's own level is counted here, so an outermost array has depth 1, and
            // 512 nested containers pass while the 513th fails before it is built.
            case '{': return object(depth + 1);
            case '[': return array(depth + 1);
            case '"': return Dynamic(string());
            case 't': word("true"); return Dynamic(true);
            case 'f': word("false"); return Dynamic(false);
            case 'n': word("null"); return Dynamic();
            default:
                if (s_[i_] == '-' || (s_[i_] >= '0' && s_[i_] <= '9')) return number();
                invalidChar();
        }
    }

    void checkDepth(int depth) const {
        if (depth > kMaxJsonDepth) fail("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", i_);
    }

    Dynamic object(int depth) {
        checkDepth(depth);
        ++i_;
        Ref<AnonObj> obj = makeAnon();
        // Small objects find a repeated key by scanning; a large one indexes its keys, so
        // an object of many members reads in linear time.
        std::unordered_map<uint32_t, size_t> index;
        skipBlanks();
        if (at('}')) {
            ++i_;
            return Dynamic(obj);
        }
        for (;;) {
            skipBlanks();
            // A name is required after a comma too, so {"a":1,} is rejected at the closing brace.
            if (!at('"')) invalidChar();
            const FieldName key = FieldName::fromText(string());
            skipBlanks();
            expect(':');
            skipBlanks();
            Dynamic v = value(depth);
            if (obj->fields().size() < kScanLimit) {
                obj->set(key, std::move(v));
            } else {
                // Built once, on the first member read when the object already has kScanLimit
                // fields. From then on it must hold the position of every field.
                if (index.empty())
                    for (size_t k = 0; k < obj->fields().size(); ++k) index.emplace(obj->fields()[k].name.id(), k);
                // The size is taken before the field is added, so it is the position the new field
                // will get: the 17th distinct key maps to 16. A repeated key adds nothing and its
                // old position comes back, where the value is replaced.
                auto [it, added] = index.emplace(key.id(), obj->fields().size());
                if (added)
                    obj->add(key, std::move(v));
                else
                    obj->valueAt(it->second) = std::move(v);
            }
            skipBlanks();
            if (at(',')) {
                ++i_;
                continue;
            }
            expect('}');
            return Dynamic(obj);
        }
    }

    Dynamic array(int depth) {
        checkDepth(depth);
        ++i_;
        Ref<ArrayObj> arr = makeArray();
        skipBlanks();
        if (at(']')) {
            ++i_;
            return Dynamic(arr);
        }
        for (;;) {
            skipBlanks();
            // After a comma a value must follow, so [1,] fails at the bracket.
            arr->items.push_back(value(depth));
            skipBlanks();
            if (at(',')) {
                ++i_;
                continue;
            }
            expect(']');
            return Dynamic(arr);
        }
    }

    uint32_t hex4() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            if (i_ >= s_.size()) invalidChar();
            char c = s_[i_];
            // Gives 0 to 15 for a hex digit of either case and -1 for anything else.
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) fail("Invalid unicode escape", i_);
            v = v * 16 + static_cast<uint32_t>(d);
            ++i_;
        }
        return v;
    }

    std::string string() {
        // start stays on the opening quote, which is where an unterminated string is reported,
        // since the end of the text would say little about the place.
        size_t start = i_++, looked = i_;
        std::string out;
        for (;;) {
            if (i_ - looked >= kLookEvery) {  // a long text looks at the time as it goes
                ScriptWatch::checkTime();
                looked = i_;
            }
            if (i_ >= s_.size()) fail("Unterminated string", start);
            char c = s_[i_];
            if (c == '"') {
                ++i_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) fail("Control character in string", i_);
            if (c != '\\') {
                out += c;
                ++i_;
                continue;
            }
            if (++i_ >= s_.size()) fail("Unterminated string", start);
            char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = hex4();
                    if (cp >= 0xD800 && cp < 0xDC00 && i_ + 1 < s_.size() && s_[i_] == '\\' && s_[i_ + 1] == 'u') {
                        size_t back = i_;
                        i_ += 2;
                        uint32_t low = hex4();
                        if (low >= 0xDC00 && low < 0xE000)
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        else
                            i_ = back;  // not a pair: the next escape stands alone
                    }
                    appendUtf8(out, cp >= 0xD800 && cp < 0xE000 ? 0xFFFD : cp);
                    break;
                }
                // The cursor is already past the escape letter, so two back is the backslash.
                default: fail("Invalid escape", i_ - 2);
            }
        }
    }

    Dynamic number() {
        size_t start = i_;
        bool integral = true;
        if (at('-')) ++i_;
        // Nothing is read after a leading zero but a fraction or exponent. In "01" the number ends
        // at 0, and the caller then rejects the 1.
        if (at('0')) {
            ++i_;
        } else if (i_ < s_.size() && s_[i_] >= '1' && s_[i_] <= '9') {
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
        } else {
            invalidChar();
        }
        auto digits = [&] {
            size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            // At least one digit must follow a point or an exponent, so "1." and "2e+" fail.
            if (i_ == from) invalidChar();
        };
        if (at('.')) {
            integral = false;
            ++i_;
            digits();
        }
        if (at('e') || at('E')) {
            integral = false;
            ++i_;
            if (at('+') || at('-')) ++i_;
            digits();
        }
        // strtoll and strtod need text that ends in a zero byte, which a view into the document
        // does not have, hence the copy.
        std::string text(s_.substr(start, i_ - start));
        // 11 characters is the length of -2147483648, the longest 32-bit value, and so few digits
        // cannot overflow strtoll. The range is still tested: 2147483648 has 10 characters but
        // becomes a Float.
        if (integral && text.size() <= 11) {
            long long n = std::strtoll(text.c_str(), nullptr, 10);
            if (n >= INT32_MIN && n <= INT32_MAX) return Dynamic(static_cast<int32_t>(n));
        }
        return Dynamic(std::strtod(text.c_str(), nullptr));
    }

    // Both are views of the caller's text, which must outlive the Reader; the strings in the
    // result are copies.
    std::string_view s_;
    std::string_view fileName_;
    size_t i_ = 0;
};

}  // namespace

Dynamic parseJson(std::string_view text, std::string_view fileName) { return Reader(text, fileName).document(); }

}  // namespace runtime
