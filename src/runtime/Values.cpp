/*
 * Gives dynamically typed values their numeric, text and type-name forms, and decides how two of
 * them compare and add. Floats are read from text through floatPrefix and parsePrefix, while toInt
 * and parseInt gather digits themselves in wrapping 32-bit arithmetic. After null, comparison
 * knows three groups: numbers with Bools, texts, and the rest; a text met with one of the rest is
 * compared with its printed form, so equals and order depend on toString. A print is the work of
 * one TextPrinter, whose value and container call each other and share its size limit and its
 * stack of open containers.
 */
#include "runtime/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/StringObj.h"

namespace runtime {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number of a text starts: after its leading blanks.
size_t afterBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    return i;
}

// Length of the decimal number (sign, digits, fraction, exponent) at the start of s.
size_t floatPrefix(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" are numbers while "."
    // and "-" are not.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is taken only when a digit follows it: j looks ahead and i stays before the
        // "e" otherwise, so "1e+" has length 1 and "1e+5" length 4.
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// NaN stands for "no number here"; text that has a number never yields NaN, so callers can test
// for it.
double parsePrefix(std::string_view s) {
    size_t n = floatPrefix(s);
    if (n == 0) return NAN;
    // strtod needs a terminated string, and it also accepts forms such as "inf", "nan" and
    // hexadecimal. Handing it only the checked prefix keeps those out: "0x1F" is read as "0".
    std::string text(s.substr(0, n));
    return std::strtod(text.c_str(), nullptr);
}

// Int, Float and Bool take part in numeric comparison; Bool counts as 1 or 0.
bool numeric(const Dynamic& v) { return v.isNumber() || v.isBool(); }
double numericValue(const Dynamic& v) { return v.isBool() ? (v.boolValue() ? 1.0 : 0.0) : v.number(); }
// Int and Bool pairs can be compared as integers, without going through double.
bool integral(const Dynamic& v) { return v.isInt() || v.isBool(); }
int32_t integralValue(const Dynamic& v) { return v.isBool() ? (v.boolValue() ? 1 : 0) : v.intValue(); }
bool textual(const Dynamic& v) { return v.isString(); }

// std::string::compare promises only the sign of its result; it is brought to exactly -1, 0 or 1
// because lessThan and lessEqual test for those numbers, and 2 is taken for "no order".
int compareTexts(const std::string& a, const std::string& b) {
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The text of a value is bounded whatever it holds: a container met again inside itself
// prints "..." in its place, so do containers nested past kMaxTextDepth, and a print that has
// grown past kMaxTextBytes ends with "..." (a value holding another k times would otherwise
// print k^depth leaves). Texts are never cut: a text is printed whole or not at all.
constexpr int kMaxTextDepth = 16;
constexpr size_t kMaxTextBytes = size_t{1} << 20;
// What may still follow a text in a print: a closing bracket for each open container and a "...".
constexpr size_t kClosingBytes = 2 * kMaxTextDepth + 3;

// Appends one value's text to a string it does not own. Use a fresh printer for each print: once
// cut_ is set it stays set, and every later call to value adds nothing.
class TextPrinter {
public:
    explicit TextPrinter(std::string& out) : out_(out), start_(out.size()) {}

    void value(const Dynamic& v) {
        if (cut_) return;
        // Counts only what this print has added, not what the caller already had in out_. The test
        // runs before a value is written, so the last text let through may carry the print past
        // the limit.
        if (out_.size() - start_ > kMaxTextBytes) {
            out_ += "...";
            cut_ = true;
            return;
        }
        switch (v.kind()) {
            case ValueKind::Null: out_ += "null"; return;
            case ValueKind::Bool: out_ += v.boolValue() ? "true" : "false"; return;
            case ValueKind::Int: out_ += std::to_string(v.intValue()); return;
            case ValueKind::Float: out_ += formatFloat(v.floatValue()); return;
            case ValueKind::String:
                // Whole or not at all, and never past what a script's text may hold.
                if (out_.size() + v.stringValue().size() + kClosingBytes > StringObj::kMaxBytes) {
                    out_ += "...";
                    cut_ = true;
                    return;
                }
                out_ += v.stringValue();
                return;
            case ValueKind::Function: out_ += "<function>"; return;
            case ValueKind::Class: out_ += v.classPtr()->name; return;
            case ValueKind::Enum: out_ += v.enumPtr()->name; return;
            default: break;
        }
        const Object* o = v.objectPtr();
        // The depth test comes first, so open_ is never written past its end. Only containers
        // still open are searched: an array that appears twice side by side prints twice, one that
        // holds itself prints as "[...]".
        if (depth_ >= kMaxTextDepth || std::find(open_, open_ + depth_, o) != open_ + depth_) {
            out_ += "...";
            return;
        }
        // The container must be on the stack before its contents are printed and leave it
        // afterwards, or a cycle would go unnoticed or a later sibling would be taken for one.
        open_[depth_++] = o;
        container(v);
        --depth_;
    }

private:
    // A print cut at its limit ends with its "...", not with the brackets still open.
    void close(const char* bracket) {
        if (!cut_) out_ += bracket;
    }

    // Stops as soon as the print is cut, so no comma follows the final "...".
    void joined(Args items) {
        for (size_t i = 0; i < items.size() && !cut_; ++i) {
            if (i) out_ += ',';
            value(items[i]);
        }
    }

    void container(const Dynamic& v) {
        switch (v.kind()) {
            case ValueKind::Array:
                out_ += '[';
                joined(v.arrayPtr()->items);
                close("]");
                return;
            case ValueKind::Map: {
                // Entries side by side, not looked up by key: a lookup compares keys, which for
                // some key kinds prints them, and that print would start afresh.
                MapObj* m = v.mapPtr();
                // Both lists are read by the same index, so keys() and values() have to give the
                // entries in the same order.
                auto keys = m->keys();
                auto values = m->values();
                out_ += '[';
                for (size_t i = 0; i < keys.size() && !cut_; ++i) {
                    if (i) out_ += ", ";
                    value(keys[i]);
                    // A key can use up the limit itself; without this the arrow would be written
                    // after the closing "...".
                    if (cut_) break;
                    out_ += " => ";
                    value(values[i]);
                }
                close("]");
                return;
            }
            case ValueKind::Anon: {
                const auto& fields = v.anonPtr()->fields();
                if (fields.empty()) {
                    out_ += "{}";
                    return;
                }
                out_ += "{ ";
                for (size_t i = 0; i < fields.size() && !cut_; ++i) {
                    if (i) out_ += ", ";
                    out_ += fields[i].name.str();
                    out_ += " : ";
                    value(fields[i].value);
                }
                close(" }");
                return;
            }
            case ValueKind::EnumValue: {
                EnumValueObj* e = v.enumValuePtr();
                out_ += e->name();
                if (!e->args.empty()) {
                    out_ += '(';
                    joined(e->args);
                    close(")");
                }
                return;
            }
            default: {
                Object* o = v.objectPtr();
                const ClassInfo* c = o->classInfo();
                if (!c) {
                    out_ += "<object>";
                    return;
                }
                // Built once, on the first object printed, and reused for every lookup after that.
                static const Symbol toStringName("toString");
                if (!o->isDestroyed()) {
                    if (const Member* m = c->findInstance(toStringName); m && m->isMethod()) {
                        // The result goes back through value, so the same limits hold for it. The
                        // object is still on the stack here, so a toString that returns its own
                        // object prints "..." instead of calling itself again.
                        value(m->invoke(o, {}));
                        return;
                    }
                }
                // Reached by destroyed objects, whose toString is not run, and by classes that
                // have no such method.
                out_ += c->name;
                return;
            }
        }
    }

    std::string& out_;
    const size_t start_;
    // Only the first depth_ entries have been set; the rest is uninitialised and must not be read.
    const Object* open_[kMaxTextDepth];  // the containers being printed, outermost first
    int depth_ = 0;
    bool cut_ = false;
};

}  // namespace

int32_t toInt(const Dynamic& v) {
    switch (v.kind()) {
        case ValueKind::Int: return v.intValue();
        case ValueKind::Float: {
            double f = v.floatValue();
            // The bounds are open because the cast drops the fraction: -2147483648.5 becomes
            // -2147483648, which still fits.
            if (f > -2147483649.0 && f < 2147483648.0) return static_cast<int32_t>(f);  // the wrap below changes nothing
            // NaN and the infinities have no remainder to wrap. Any other value is reduced modulo
            // 2^32 before its cast to int64, so even 1e300 fits; 3000000000.0 gives -1294967296.
            if (!std::isfinite(f)) return 0;
            // Out-of-range values wrap like a 32-bit integer would.
            return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(std::fmod(std::trunc(f), 4294967296.0))));
        }
        case ValueKind::Bool: return v.boolValue() ? 1 : 0;
        case ValueKind::String: {
            std::string_view s = v.stringValue();
            size_t i = afterBlanks(s);
            bool negative = false;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
            // Unsigned, so that too many digits wrap instead of overflowing a signed integer:
            // "4294967297" gives 1. Reading stops at the first other character, so "12.9" gives 12
            // and "0x10" gives 0.
            uint32_t n = 0;
            while (i < s.size() && isDigit(s[i])) n = n * 10 + static_cast<uint32_t>(s[i++] - '0');
            return static_cast<int32_t>(negative ? 0u - n : n);
        }
        default: return 0;
    }
}

double toFloat(const Dynamic& v) {
    switch (v.kind()) {
        case ValueKind::Int: return v.intValue();
        case ValueKind::Float: return v.floatValue();
        case ValueKind::Bool: return v.boolValue() ? 1 : 0;
        case ValueKind::String: {
            double f = parsePrefix(v.stringValue());
            // Turns the "no number" answer into 0; parseFloat passes the same NaN on to its
            // caller.
            return std::isnan(f) ? 0.0 : f;
        }
        default: return 0;
    }
}

// Differs from toInt in reading hexadecimal and in telling "0" from no number at all. The sign is
// taken before the prefix, so "-0x10" gives -16, and values wrap at 32 bits: "0xFFFFFFFF" gives
// -1.
std::optional<int32_t> parseInt(std::string_view s) {
    size_t i = afterBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    uint32_t n = 0;
    size_t digits = 0;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        for (; i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])); ++i, ++digits) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            n = n * 16 + static_cast<uint32_t>(isDigit(c) ? c - '0' : c - 'a' + 10);
        }
    } else {
        for (; i < s.size() && isDigit(s[i]); ++i, ++digits) n = n * 10 + static_cast<uint32_t>(s[i] - '0');
    }
    // Counting digits rather than looking at n is what makes "0" a number, while "", "-" and a
    // bare "0x" give nothing.
    if (digits == 0) return std::nullopt;
    return static_cast<int32_t>(negative ? 0u - n : n);
}

double parseFloat(std::string_view s) { return parsePrefix(s.substr(afterBlanks(s))); }

namespace {

// `open`, `text` and `close` joined, cut to `limit` bytes as excerpt() says.
std::string excerptOf(std::string_view open, std::string_view text, std::string_view close, size_t limit) {
    // The opening and closing marks count towards the limit and towards the number reported. A
    // text that is cut loses its closing mark.
    const size_t whole = open.size() + text.size() + close.size();
    if (whole <= limit) return std::string(open).append(text).append(close);
    // With "aé", three bytes, and a limit of 2, the cut would fall on the second byte of "é"; it
    // steps back to 1 and the result is "a... (3 characters)".
    size_t cut = limit > open.size() ? limit - open.size() : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 letter
    return std::string(open).append(text.substr(0, cut)).append("... (" + std::to_string(whole) + " characters)");
}

}  // namespace

std::string excerpt(std::string_view text, size_t limit) { return excerptOf({}, text, {}, limit); }

std::string quoted(const Dynamic& v, size_t limit) {
    if (v.isString()) return excerptOf("\"", v.stringValue(), "\"", limit);
    return excerpt(toString(v), limit);
}

bool isTrue(const Dynamic& v) {
    return (v.isBool() && v.boolValue()) || (v.isInt() && v.intValue() == 1) || (v.isFloat() && v.floatValue() == 1.0);
}

// The order of the tests matters: null equals only null, then numbers, then texts. A text never
// equals a number or Bool, so "1" and 1 differ, but it does equal a container that prints the
// same, such as "[1,2]" and the array of 1 and 2.
bool equals(const Dynamic& a, const Dynamic& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (numeric(a) && numeric(b)) {
        if (integral(a) && integral(b)) return integralValue(a) == integralValue(b);
        return numericValue(a) == numericValue(b);
    }
    if (textual(a) && textual(b)) return a.stringValue() == b.stringValue();
    if (textual(a) && !numeric(b)) return a.stringValue() == toString(b);
    if (textual(b) && !numeric(a)) return toString(a) == b.stringValue();
    // Past this point neither side is a text or a number, so one that is numeric here faces a
    // value of another sort.
    if (numeric(a) || numeric(b)) return false;
    if (a.isEnumValue() && b.isEnumValue()) return EnumValueObj::equal(*a.enumValuePtr(), *b.enumValuePtr(), EnumValueObj::Arguments::AsEquals);
    if (a.isFunction() && b.isFunction()) return a.functionPtr()->sameAs(*b.functionPtr());
    return a.same(b);
}

namespace {
// -1, 0, 1, or 2 when the two values have no order (NaN, number against text, ...).
int order(const Dynamic& a, const Dynamic& b) {
    if (numeric(a) && numeric(b)) {
        double x = numericValue(a), y = numericValue(b);
        if (std::isnan(x) || std::isnan(y)) return 2;
        // Int and Bool also go through double here, which holds every 32-bit integer exactly.
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (textual(a) && textual(b)) return compareTexts(a.stringValue(), b.stringValue());
    if (textual(a) && !numeric(b)) return compareTexts(a.stringValue(), toString(b));
    if (textual(b) && !numeric(a)) return compareTexts(toString(a), b.stringValue());
    if (numeric(a) || numeric(b)) return 2;
    // Two other values: identical ones are equal, others unordered.
    return a.same(b) ? 0 : 2;
}
}  // namespace

bool lessThan(const Dynamic& a, const Dynamic& b) {
    if (a.isNull() || b.isNull()) return false;
    return order(a, b) == -1;
}

// Cannot be written as "not b less than a": values without an order, such as NaN and 1, must give
// false in both directions.
bool lessEqual(const Dynamic& a, const Dynamic& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    int o = order(a, b);
    return o == -1 || o == 0;
}

Dynamic add(const Dynamic& a, const Dynamic& b) {
    if (a.isNumber() && b.isNumber()) {
        // Added as doubles, so 2147483647 + 1 reaches fromNumber as 2147483648 and does not
        // overflow.
        if (a.isInt() && b.isInt()) return Dynamic::fromNumber(static_cast<double>(a.intValue()) + b.intValue());
        return Dynamic::fromNumber(a.number() + b.number());
    }
    std::string s;
    appendText(s, a);
    appendText(s, b);
    return Dynamic(std::move(s));
}

std::string formatFloat(double f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Room enough for both formats: the first writes at most a sign and 15 digits, the second adds
    // only a point and an exponent. From 1e15 on, whole numbers take the second and print as
    // "1e+15".
    char buf[40];
    if (f == std::trunc(f) && std::fabs(f) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", f == 0 ? 0.0 : f);  // -0 prints as 0
    else
        std::snprintf(buf, sizeof buf, "%.15g", f);
    return buf;
}

std::string toString(const Dynamic& v) {
    // A text is returned as it is, without the printer's limits.
    if (v.isString()) return v.stringValue();
    std::string out;
    TextPrinter(out).value(v);
    return out;
}

void appendString(std::string& out, const Dynamic& v) { TextPrinter(out).value(v); }

void appendText(std::string& out, const Dynamic& v) {
    if (v.isString()) return StringObj::append(out, v.stringValue());
    // Printed apart first, so the print's own limits are measured on this value alone and
    // StringObj::append gets it in one piece.
    std::string piece;  // bounded as every print is
    appendString(piece, v);
    StringObj::append(out, piece);
}

std::string typeName(const Dynamic& v, bool fullPath) {
    switch (v.kind()) {
        case ValueKind::Null: return "Null";
        case ValueKind::Bool: return "Bool";
        case ValueKind::Int: return "Int";
        case ValueKind::Float: return "Float";
        case ValueKind::String: return "String";
        case ValueKind::Array: return "Array";
        case ValueKind::Map: {
            // Indexed by the map's flavor, so the names must stay in the order of that enum.
            static const char* const names[] = {"StringMap", "IntMap", "ObjectMap", "EnumValueMap"};
            std::string n = names[static_cast<int>(v.mapPtr()->flavor)];
            return fullPath ? "haxe.ds." + n : n;
        }
        case ValueKind::Anon: return "Anon";
        case ValueKind::Function: return "Function";
        case ValueKind::Class: return "Class";
        case ValueKind::Enum: return "Enum";
        case ValueKind::EnumValue: {
            const std::string& n = v.enumValuePtr()->enumInfo->name;
            if (fullPath) return n;
            // Keeps what follows the last dot: "game.ui.Color" becomes "Color", and a name without
            // a dot stays whole.
            auto dot = n.rfind('.');
            return dot == std::string::npos ? n : n.substr(dot + 1);
        }
        case ValueKind::Object: {
            const ClassInfo* c = v.objectPtr()->classInfo();
            if (!c) return "Object";
            return fullPath ? c->name : c->shortName();
        }
    }
    return "Unknown";
}

}  // namespace runtime
