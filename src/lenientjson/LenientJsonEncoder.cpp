/*
 * Turns a runtime value into lenient JSON by walking it recursively and appending to one string.
 * doEncode() picks a style and starts the walk; value() chooses by kind and hands arrays, string
 * maps and objects to their writers, which call value() again for their contents. The style
 * supplies brackets and separators, while the code here supplies keys, quoting and numbers. Object
 * numbers and repeat counts live on the encoder, so they carry over from one call to the next on
 * the same instance.
 */
#include "lenientjson/LenientJsonEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lenientjson/FancyStyle.h"
#include "lenientjson/LenientJson.h"
#include "lenientjson/SimpleStyle.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"

namespace lenientjson {

using runtime::Dynamic;
using runtime::ValueKind;

namespace {

// Strings, keys and field names alike, so that every one of them reads back unchanged.
void appendQuoted(std::string& out, std::string_view s) {
    out += '"';
    // Other bytes, tabs and UTF-8 sequences included, go out raw; the reader copies them as they
    // stand.
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            default: out += c;
        }
    }
    out += '"';
}

void appendFloat(std::string& out, double f) {
    if (std::isnan(f)) {
        out += "NaN";
    } else if (std::isinf(f)) {
        out += f > 0 ? "Infinity" : "-Infinity";
    } else {
        char buf[32];
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3. A whole float loses
        // its point, so 2.0 becomes 2 and reads back as an Int. The longest result has 22
        // characters, which fits the buffer.
        std::snprintf(buf, sizeof buf, "%.15g", f);
        out += buf;
    }
}

bool isStringMap(const Dynamic& v) { return v.isMap() && v.mapPtr()->flavor == runtime::MapObj::Flavor::String; }

bool isObjectValue(const Dynamic& v) {
    switch (v.kind()) {
        case ValueKind::String: case ValueKind::Array: case ValueKind::Map: case ValueKind::Anon: case ValueKind::Object: return true;
        default: return false;
    }
}

}  // namespace

LenientJsonEncoder::LenientJsonEncoder(bool useCache) : uCache(useCache) {
    if (useCache) cache = runtime::makeArray();
}

runtime::Ref<EncodeStyle> LenientJsonEncoder::chooseStyle(const Dynamic& style) {
    if (EncodeStyle* s = style.as<EncodeStyle>()) return runtime::Ref<EncodeStyle>(s);
    if (style.isString() && style.stringValue() == "fancy") return runtime::make<FancyStyle>();
    return runtime::make<SimpleStyle>();
}

bool LenientJsonEncoder::reference(std::string& out, const Dynamic& v) {
    // Both are tested because uCache is a public field: switched on later, it still finds a null
    // cache on an encoder built without references.
    if (!uCache || !cache) return false;
    const runtime::Object* o = v.objectPtr();
    if (auto it = numbers_.find(o); it != numbers_.end()) {
        appendQuoted(out, LenientJson::OBJECT_REFERENCE_PREFIX + std::to_string(it->second));
        return true;
    }
    // The number is the cache length before the push, so numbers run 0, 1, 2 in the order of first
    // meeting. This must happen before the contents are written, because the reader takes its
    // number at "{" before it reads any field. The cache also keeps the object alive, so its
    // address in numbers_ cannot pass to another object.
    numbers_.emplace(o, cache->length());
    cache->items.push_back(v);
    return false;
}

template <class F>
void LenientJsonEncoder::container(std::string& out, const runtime::Object* o, F&& write) {
    // Only the outermost repeated container is measured. One nested inside it already lies within
    // the measured span and would otherwise be counted twice.
    if (!o || met_.insert(o).second || repeatStart_ != kNotRepeating) return write();
    repeatStart_ = out.size();
    try {
        write();
    } catch (...) {
        // A start left over from a failed write would be compared with positions in the next
        // call's fresh string.
        repeatStart_ = kNotRepeating;
        throw;
    }
    repeatedBytes_ += out.size() - repeatStart_;
    repeatStart_ = kNotRepeating;
}

void LenientJsonEncoder::checkRepeats(const std::string& out) const {
    // Each call of the public steps writes its own text; a second one starts from nothing.
    const size_t once = repeatStart_ > repeatedBytes_ ? repeatStart_ - repeatedBytes_ : 0;
    // With repeatStart_ 1000 and repeatedBytes_ 400, 600 bytes were written once, so the limit is
    // 1048576 + 64 * 600 = 1086976. The test below adds the unfinished repeat, so growth is
    // stopped midway and not after the container is complete.
    const size_t limit = kRepeatAllowance + kRepeatFactor * once;
    if (repeatedBytes_ + (out.size() - repeatStart_) > limit)
        runtime::throwError("Structure too large to write: values that appear in several places would repeat past " +
                            std::to_string(limit) + " bytes");
}

// Answers false, with nothing appended, for a kind that has no text. The caller decides what that
// means: object() drops the field, while map() and iterable() write null.
bool LenientJsonEncoder::value(std::string& out, const Dynamic& v, EncodeStyle& style, int32_t depth) {
    if (depth > kMaxDepth) runtime::throwError("Structure too deep to write (more than " + std::to_string(kMaxDepth) + " levels)");
    if (repeatStart_ != kNotRepeating) checkRepeats(out);
    switch (v.kind()) {
        case ValueKind::Int: out += std::to_string(v.intValue()); return true;
        case ValueKind::Float: appendFloat(out, v.floatValue()); return true;
        case ValueKind::Array: iterable(out, v, style, depth + 1); return true;
        case ValueKind::String: appendQuoted(out, v.stringValue()); return true;
        case ValueKind::Bool: out += v.boolValue() ? "true" : "false"; return true;
        case ValueKind::Null: out += "null"; return true;
        case ValueKind::Map:
            if (isStringMap(v)) {
                map(out, v, style, depth + 1);
                return true;
            }
            [[fallthrough]];
        case ValueKind::Anon:
        case ValueKind::Object:
            // object() does not number its argument, so it is done here; map() does it for itself.
            // Arrays get no number at all, since the reader counts only "{".
            if (!reference(out, v)) object(out, v, style, depth + 1);
            return true;
        default: return false;
    }
}

void LenientJsonEncoder::object(std::string& out, const Dynamic& obj, EncodeStyle& style, int32_t depth) {
    container(out, obj.objectPtr(), [&] {
        out += style.beginObject(depth);
        bool first = true;
        auto entry = [&] {
            out += first ? style.firstEntry(depth) : style.entrySeperator(depth);
            first = false;
        };
        std::vector<std::string> names;
        std::vector<std::string> skipped;
        if (runtime::AnonObj* anon = obj.anonPtr()) {
            for (const auto& f : anon->fields()) names.push_back(f.name.str());
        } else if (const runtime::ClassInfo* cls = runtime::classOfValue(obj)) {
            // The class key has to come first: on meeting it the reader throws away the pairs it
            // has read so far.
            entry();
            out += "\"_hxcls\"";
            out += style.keyValueSeperator(depth);
            appendQuoted(out, cls->name);
            Dynamic hook;
            if (runtime::tryGetField(obj, "TJ_noEncode", hook) && hook.isFunction()) {
                // The hook returns an array of field names to leave out. Any other result leaves
                // out nothing.
                Dynamic listed = runtime::call(hook, {});
                if (runtime::ArrayObj* a = listed.arrayPtr())
                    for (const Dynamic& n : a->items) skipped.push_back(runtime::toString(n));
            }
            names = cls->instanceFieldNames();
        }
        for (const std::string& name : names) {
            if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
            Dynamic fieldValue = runtime::getField(obj, name);
            const size_t mark = out.size();
            const bool wasFirst = first;
            entry();
            appendQuoted(out, name);
            out += style.keyValueSeperator(depth);
            if (!value(out, fieldValue, style, depth)) {
                // Takes back the separator and key already written. If the first field is a
                // function, `first` becomes true again, so the next field opens with firstEntry
                // and not with a separator.
                out.resize(mark);
                first = wasFirst;
            }
        }
        out += style.endObject(depth);
    });
}

void LenientJsonEncoder::map(std::string& out, const Dynamic& m, EncodeStyle& style, int32_t depth) {
    // A map met before ends here as a quoted reference; otherwise it has just been numbered, ahead
    // of its entries.
    if (reference(out, m)) return;
    container(out, m.objectPtr(), [&] {
        runtime::MapObj* mp = m.mapPtr();
        std::vector<Dynamic> keys = mp->keys();
        out += style.beginObject(depth);
        for (size_t i = 0; i < keys.size(); ++i) {
            out += i == 0 ? style.firstEntry(depth) : style.entrySeperator(depth);
            appendQuoted(out, runtime::toString(keys[i]));
            out += style.keyValueSeperator(depth);
            if (!value(out, mp->get(keys[i]), style, depth)) out += "null";
        }
        out += style.endObject(depth);
    });
}

void LenientJsonEncoder::iterable(std::string& out, const Dynamic& seq, EncodeStyle& style, int32_t depth) {
    container(out, seq.objectPtr(), [&] {
        runtime::ArrayObj* a = seq.arrayPtr();
        out += style.beginArray(depth);
        for (size_t i = 0; a && i < a->items.size(); ++i) {
            // Copied, and the size read afresh each turn, because a TJ_noEncode hook run while
            // writing an element may change this array.
            Dynamic element = a->items[i];
            out += i == 0 ? style.firstEntry(depth) : style.entrySeperator(depth);
            if (!value(out, element, style, depth)) out += "null";
        }
        out += style.endArray(depth);
    });
}

std::string LenientJsonEncoder::doEncode(const Dynamic& v, const Dynamic& styleArg) {
    // Strings pass this test, but a bare number, bool, null or function is refused.
    if (!isObjectValue(v)) runtime::throwError("Provided object is not an object.");
    runtime::Ref<EncodeStyle> style = chooseStyle(styleArg);
    std::string out;
    if (v.isArray()) {
        iterable(out, v, *style, 0);
    } else if (isStringMap(v)) {
        map(out, v, *style, 0);
    } else if (v.isString()) {
        appendQuoted(out, v.stringValue());
    } else {
        // On a fresh encoder this gives the root number 0, so a field pointing back to it becomes
        // the prefix plus "0" instead of recursing. The result is ignored because a first meeting
        // writes nothing.
        reference(out, v);
        object(out, v, *style, 0);
    }
    return out;
}

std::string LenientJsonEncoder::encodeObject(const Dynamic& obj, const Dynamic& style, int32_t depth) {
    std::string out;
    // The chosen style is a temporary that lives until the call ends. The object itself gets no
    // number here, though objects inside it do.
    object(out, obj, *chooseStyle(style), depth);
    return out;
}

std::string LenientJsonEncoder::encodeMap(const Dynamic& m, const Dynamic& style, int32_t depth) {
    if (!isStringMap(m)) runtime::throwError("Provided object is not a map.");
    std::string out;
    map(out, m, *chooseStyle(style), depth);
    return out;
}

std::string LenientJsonEncoder::encodeIterable(const Dynamic& seq, const Dynamic& style, int32_t depth) {
    std::string out;
    iterable(out, seq, *chooseStyle(style), depth);
    return out;
}

Dynamic LenientJsonEncoder::encodeValue(const Dynamic& v, const Dynamic& style, int32_t depth) {
    std::string out;
    // A null value yields the string "null"; a null result means the value has no text.
    if (!value(out, v, *chooseStyle(style), depth)) return Dynamic();
    return Dynamic(std::move(out));
}

Dynamic LenientJsonEncoder::cacheEncode(const Dynamic& v) {
    std::string out;
    // Null also comes back when references are off, and then nothing is numbered.
    if (!v.objectPtr() || !reference(out, v)) return Dynamic();
    return Dynamic(std::move(out));
}

}  // namespace lenientjson

LUMEN_CLASS(lenientjson::LenientJsonEncoder, "lenientjson.LenientJsonEncoder", void) {
    using lenientjson::LenientJsonEncoder;
    b.constructor<bool>({true});
    b.var<&LenientJsonEncoder::cache>("cache");
    b.var<&LenientJsonEncoder::uCache>("uCache");
    // Without a style argument the default null selects compact text.
    b.method<&LenientJsonEncoder::doEncode>("doEncode", {nullptr});
    b.method<&LenientJsonEncoder::encodeObject>("encodeObject");
    b.method<&LenientJsonEncoder::encodeMap>("encodeMap");
    b.method<&LenientJsonEncoder::encodeIterable>("encodeIterable");
    b.method<&LenientJsonEncoder::encodeValue>("encodeValue");
    b.method<&LenientJsonEncoder::cacheEncode>("cacheEncode");
}
