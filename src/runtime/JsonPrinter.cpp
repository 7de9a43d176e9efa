/*
 * Walks a value recursively and appends its JSON text to one growing string. Printer::write checks
 * depth, text length and script time, lets the replacer swap the value, then prints it by kind,
 * calling itself for array elements and, through writeObject, for members. Object fields, map
 * entries and class properties are first gathered into a list of names and values, so they share
 * one output path. Strings and member names go through appendJsonString, which does its own length
 * checks because their size has no fixed bound.
 */
#include "runtime/JsonPrinter.h"

#include <cmath>

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/JsonReader.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"

namespace runtime {
namespace {

// Length of the valid UTF-8 sequence at the start of s, or 0 when it is not one.
size_t utf8Length(std::string_view s) {
    // The first byte is read without a length check, so s must not be empty. cont tests the length
    // itself, so a sequence cut off by the end of the text counts as invalid.
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 reach the final return 0: they could only spell characters below
    // 0x80 in two bytes.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one of 0x90 or more
        // would pass U+10FFFF, the last code point.
        if (c == 0xF0 && b(1) < 0x90) return 0;
        if (c == 0xF4 && b(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

// The most a printer adds between two checks of the text limit: a number, a keyword, the
// separators and brackets around one value.
constexpr size_t kPieceBytes = 64;

class Printer {
public:
    Printer(const Dynamic& replacer, std::string_view indent) : replacer_(replacer), indent_(indent) {}

    // Good for one call per Printer, since the finished text is moved out of it.
    std::string run(const Dynamic& v) {
        write(Dynamic(""), v, 0);
        return std::move(out_);
    }

private:
    void newline(int depth) {
        if (indent_.empty()) return;
        // The indent is repeated once per level and may itself be long, so the whole line start is
        // checked before it is added: at depth 3 with a 2-byte indent that is 1 + 6 bytes, plus
        // kPieceBytes for what follows.
        StringObj::checkLength(out_.size() + 1 + static_cast<size_t>(depth) * indent_.size() + kPieceBytes);
        out_ += '\n';
        for (int k = 0; k < depth; ++k) out_ += indent_;
    }

    void write(const Dynamic& key, const Dynamic& raw, int depth) {
        // The whole value has depth 0, so a value at depth 512 still prints and one at 513 throws.
        // This is also what ends the walk of a value that contains itself.
        if (depth > kMaxJsonDepth) throwError("JSON value nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        StringObj::checkLength(out_.size() + kPieceBytes);
        ScriptWatch::checkTime();
        Dynamic v = raw;
        if (!replacer_.isNull()) {
            Dynamic args[] = {key, raw};
            // The result is what gets walked below, so the replacer is called again for the
            // members of a container it returned.
            v = call(replacer_, args);
        }
        switch (v.kind()) {
            case ValueKind::Null: out_ += "null"; return;
            case ValueKind::Bool: out_ += v.boolValue() ? "true" : "false"; return;
            case ValueKind::Int: out_ += std::to_string(v.intValue()); return;
            case ValueKind::Float: out_ += std::isfinite(v.floatValue()) ? formatFloat(v.floatValue()) : "null"; return;
            case ValueKind::String: appendJsonString(out_, v.stringValue()); return;
            case ValueKind::Array: {
                const auto items = v.arrayPtr()->items;  // a replacer may change the array
                if (items.empty()) {
                    out_ += "[]";
                    return;
                }
                out_ += '[';
                for (size_t k = 0; k < items.size(); ++k) {
                    if (k) out_ += ',';
                    newline(depth + 1);
                    write(Dynamic(static_cast<int32_t>(k)), items[k], depth + 1);
                }
                newline(depth);
                out_ += ']';
                return;
            }
            case ValueKind::Anon: {
                // The fields are copied before any is printed, because the replacer runs inside
                // writeObject and may change this object meanwhile.
                std::vector<std::pair<std::string, Dynamic>> members;
                for (const auto& f : v.anonPtr()->fields()) members.emplace_back(f.name.str(), f.value);
                writeObject(members, depth);
                return;
            }
            case ValueKind::Map: {
                MapObj* m = v.mapPtr();
                std::vector<std::pair<std::string, Dynamic>> members;
                for (const Dynamic& k : m->keys()) members.emplace_back(toString(k), m->get(k));
                writeObject(members, depth);
                return;
            }
            case ValueKind::Object: {
                Object* o = v.objectPtr();
                const ClassInfo* c = o->classInfo();
                // Checked before the getters below, so none of them runs on a destroyed object.
                if (!c || o->isDestroyed()) {
                    out_ += "null";
                    return;
                }
                std::vector<std::pair<std::string, Dynamic>> members;
                for (const std::string& name : c->instanceFieldNames()) {
                    const Member* m = c->findInstance(Symbol(name));
                    // Methods and members without a getter are left out. The getters of all
                    // members have run before the first member is printed.
                    if (m && !m->isMethod() && m->get) members.emplace_back(name, m->get(o));
                }
                writeObject(members, depth);
                return;
            }
            case ValueKind::EnumValue: out_ += std::to_string(v.enumValuePtr()->index); return;
            case ValueKind::Function: out_ += "\"<fun>\""; return;
            case ValueKind::Class:
            case ValueKind::Enum: appendJsonString(out_, toString(v)); return;
        }
    }

    void writeObject(const std::vector<std::pair<std::string, Dynamic>>& members, int depth) {
        if (members.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        for (size_t k = 0; k < members.size(); ++k) {
            if (k) out_ += ',';
            newline(depth + 1);
            appendJsonString(out_, members[k].first);
            out_ += indent_.empty() ? ":" : ": ";
            write(Dynamic(members[k].first), members[k].second, depth + 1);
        }
        newline(depth);
        out_ += '}';
    }

    Dynamic replacer_;
    // A view only: the caller's indent text must outlive the Printer. printJson keeps to this by
    // using a Printer within a single expression.
    std::string_view indent_;
    std::string out_;
};

}  // namespace

void appendJsonString(std::string& out, std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    auto escape = [&](unsigned char c) {
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    // Every byte left takes at least one: checked at the start and at each escape, the text
    // never grows past the limit.
    StringObj::checkLength(out.size() + s.size() + 2);
    out += '"';
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // An escape turns one byte into as many as 6, so the room is counted again: 6 for this
        // byte, one for each byte still to read, and 1 for the closing quote. Plain ASCII needs no
        // new check, as the one at the start counted it.
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) StringObj::checkLength(out.size() + 6 + (s.size() - i) + 1);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            escape(c);
            ++i;
            continue;
        }
        size_t n = utf8Length(s.substr(i));
        if (n == 0) {
            escape(c);
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    out += '"';
}

std::string printJson(const Dynamic& value, std::string_view indent) { return Printer(Dynamic(), indent).run(value); }

std::string printJson(const Dynamic& value, const Dynamic& replacer, std::string_view indent) {
    return Printer(replacer, indent).run(value);
}

}  // namespace runtime
