#pragma once
// The save format's round trip, for its property test and its fuzz targets alike: whether a
// read gives back exactly what the format promises for the written value: itself (bit for bit
// for numbers, with its sharing and rings), a record of stored fields for a game object, null
// for what cannot be kept, and no entry for a map key that would not read back.
//
//   runtime::Dynamic read = FlxSaveFormat::read(FlxSaveFormat::write(data).text);
//   EXPECT_EQ(support::SaveRoundTrip::difference(data, read), "");
//   support::SaveRoundTrip::free({data, read});
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "flixel/util/FlxSaveFormat.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ValueRings.h"

namespace support {

class SaveRoundTrip {
public:
    // Empty when `read` is what reading the save of `written` must give; else where and how
    // they first differ.
    static std::string difference(const runtime::Dynamic& written, const runtime::Dynamic& read) {
        SaveRoundTrip check;
        if (check.same(written, read, 0)) return "";
        return "at the root" + check.where_ + ": " + check.why_;
    }
    // Writes `value` and reads its save back: empty when the read is what the format
    // promises, else what went wrong. What was read is freed; `value` stays the caller's.
    static std::string writtenAndRead(const runtime::Dynamic& value) {
        using flixel::util::FlxSaveFormat;
        runtime::Dynamic read;
        try {
            read = FlxSaveFormat::read(FlxSaveFormat::write(value).text);
        } catch (const FlxSaveFormat::FormatError& e) {
            return std::string("the save does not read: ") + e.what();
        }
        std::string fault = difference(value, read);
        free({read});
        return fault;
    }
    // Breaks the rings of values made or read, so a test or a fuzz run leaks nothing.
    static void free(std::initializer_list<runtime::Dynamic> values) {
        for (const runtime::Dynamic& v : values) runtime::emptyReachable(v);
    }

private:
    using Dynamic = runtime::Dynamic;
    using ValueKind = runtime::ValueKind;
    static constexpr int kMaxDepth = flixel::util::FlxSaveFormat::kMaxDepth;

    bool fail(std::string why) {
        why_ = std::move(why);
        return false;
    }
    // Walks the written value as the writer does, in its order, beside what was read.
    bool same(const Dynamic& w, const Dynamic& r, int depth) {
        if (lost(w, depth)) return r.isNull() || fail("kept what the format cannot keep");
        switch (w.kind()) {
            case ValueKind::Null: return r.isNull() || fail("not null");
            case ValueKind::Bool: return (r.isBool() && r.boolValue() == w.boolValue()) || fail("not the same Bool");
            case ValueKind::Int: return (r.isInt() && r.intValue() == w.intValue()) || fail("not the same Int");
            case ValueKind::Float: return (r.isFloat() && sameNumber(w.floatValue(), r.floatValue())) || fail("not the same Float");
            case ValueKind::String: return (r.isString() && r.stringValue() == w.stringValue()) || fail("not the same String");
            case ValueKind::Class: return (r.isClass() && r.classPtr() == w.classPtr()) || fail("not the same class");
            case ValueKind::Enum: return (r.isEnum() && r.enumPtr() == w.enumPtr()) || fail("not the same enum");
            case ValueKind::EnumValue: {
                const runtime::EnumValueObj* a = w.enumValuePtr();
                const runtime::EnumValueObj* b = r.enumValuePtr();
                if (!b || b->enumInfo != a->enumInfo || b->index != a->index || b->args.size() != a->args.size())
                    return fail("not the same enum value");
                for (size_t i = 0; i < a->args.size(); ++i)
                    if (!same(a->args[i], b->args[i], depth + 1)) return below("(" + std::to_string(i) + ")");
                return true;
            }
            default: break;
        }
        const runtime::Object* o = w.objectPtr();
        if (auto it = pairs_.find(o); it != pairs_.end())
            return (isContainer(r) && r.objectPtr() == it->second) || fail("a shared container read as another");
        if (!isContainer(r) || !taken_.insert(r.objectPtr()).second) return fail("no container of its own");
        pairs_.emplace(o, r.objectPtr());
        if (const runtime::ArrayObj* a = w.arrayPtr()) {
            const runtime::ArrayObj* b = r.arrayPtr();
            if (!b || b->items.size() != a->items.size()) return fail("not an array of as many items");
            for (size_t i = 0; i < a->items.size(); ++i)
                if (!same(a->items[i], b->items[i], depth + 1)) return below("[" + std::to_string(i) + "]");
            return true;
        }
        if (const runtime::AnonObj* a = w.anonPtr()) {
            std::vector<std::pair<std::string, Dynamic>> fields;
            for (const auto& f : a->fields()) fields.emplace_back(f.name.str(), f.value);
            return sameFields(fields, r, depth);
        }
        if (const runtime::MapObj* m = w.mapPtr()) return sameMap(*m, r, depth);
        std::vector<std::pair<std::string, Dynamic>> fields;
        std::vector<const runtime::ClassInfo*> chain;
        for (const runtime::ClassInfo* c = o->classInfo(); c; c = c->parent) chain.push_back(c);
        for (auto c = chain.rbegin(); c != chain.rend(); ++c)
            for (const runtime::Member& member : (*c)->members)
                if (!member.isStatic && member.kind == runtime::Member::Kind::Var && member.get && member.set)
                    fields.emplace_back(member.name.str(), member.get(const_cast<runtime::Object*>(o)));
        return sameFields(fields, r, depth);
    }

    bool sameFields(const std::vector<std::pair<std::string, Dynamic>>& fields, const Dynamic& r, int depth) {
        const runtime::AnonObj* b = r.anonPtr();
        if (!b || b->fields().size() != fields.size()) return fail("not a record of as many fields");
        for (size_t i = 0; i < fields.size(); ++i) {
            if (b->fields()[i].name.str() != fields[i].first) return below("." + fields[i].first, "another field name");
            if (!same(fields[i].second, b->fields()[i].value, depth + 1)) return below("." + fields[i].first);
        }
        return true;
    }

    bool sameMap(const runtime::MapObj& m, const Dynamic& r, int depth) {
        const runtime::MapObj* b = r.mapPtr();
        if (!b || b->flavor != m.flavor) return fail("not a map of that kind");
        // Entries by place, not by lookup. Of the NaN keys only the first is kept: every NaN
        // reads back as one key.
        const std::vector<Dynamic> keys = m.keys(), values = m.values();
        bool nanKept = false;
        std::vector<size_t> kept;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!keyKept(m.flavor, keys[i], depth + 1)) continue;
            if (keys[i].isFloat() && std::isnan(keys[i].floatValue()) && std::exchange(nanKept, true)) continue;
            kept.push_back(i);
        }
        const std::vector<Dynamic> readKeys = b->keys(), readValues = b->values();
        if (readKeys.size() != kept.size()) return fail(std::to_string(readKeys.size()) + " entries for " + std::to_string(kept.size()));
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!same(keys[kept[i]], readKeys[i], depth + 1)) return below("{key " + std::to_string(i) + "}");
            if (!same(values[kept[i]], readValues[i], depth + 1)) return below("{entry " + std::to_string(i) + "}");
        }
        return true;
    }

    // What the format promises to write as null: not data, or a container first met too deep.
    bool lost(const Dynamic& w, int depth) const {
        switch (w.kind()) {
            case ValueKind::Function: return true;
            case ValueKind::Class: return runtime::Registry::findClass(w.classPtr()->name) != w.classPtr();
            case ValueKind::Enum: return runtime::Registry::findEnum(w.enumPtr()->name) != w.enumPtr();
            case ValueKind::EnumValue:
                return runtime::Registry::findEnum(w.enumValuePtr()->enumInfo->name) != w.enumValuePtr()->enumInfo || depth > kMaxDepth;
            case ValueKind::Array:
            case ValueKind::Map:
            case ValueKind::Anon:
            case ValueKind::Object: break;
            default: return false;
        }
        const runtime::Object* o = w.objectPtr();
        if (pairs_.count(o)) return false;
        if (w.kind() == ValueKind::Object && (o->isDestroyed() || !o->classInfo())) return true;
        return depth > kMaxDepth;
    }
    // A key is kept when it reads back as the same key of a kind the map takes.
    bool keyKept(runtime::MapObj::Flavor f, const Dynamic& k, int depth) const {
        using F = runtime::MapObj::Flavor;
        const bool fits = f == F::Object || (f == F::String && (k.isString() || k.isNull())) || (f == F::Int && k.isInt()) ||
                          (f == F::EnumValue && (k.isEnumValue() || k.isNull()));
        return fits && (f == F::EnumValue ? whole(k, depth) : !lost(k, depth));
    }
    // An enum value is compared by its arguments: each must be kept as itself too.
    bool whole(const Dynamic& v, int depth) const {
        if (lost(v, depth)) return false;
        if (v.isEnumValue())
            for (const Dynamic& a : v.enumValuePtr()->args)
                if (!whole(a, depth + 1)) return false;
        return true;
    }

    static bool isContainer(const Dynamic& v) {
        return v.kind() == ValueKind::Array || v.kind() == ValueKind::Map || v.kind() == ValueKind::Anon;
    }
    static bool sameNumber(double a, double b) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    bool below(const std::string& step, const char* why = nullptr) {
        if (why) why_ = why;
        where_ = step + where_;
        return false;
    }

    std::unordered_map<const runtime::Object*, const runtime::Object*> pairs_;  // written container -> read one
    std::unordered_set<const runtime::Object*> taken_;
    std::string where_, why_;
};

}  // namespace support
