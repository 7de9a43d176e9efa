#pragma once
// The save format's round trip, for its property test and its fuzz target alike.
//
// SaveValueMaker turns bytes (random ones, or a fuzz input) into save data as a script could
// make it: every value kind, the four map kinds keyed by whatever a script can put there,
// enum values, classes and enums (some the registry does not know by their name), functions,
// game objects live and destroyed, objects that are not data, containers shared and held by
// themselves, and chains nested past the format's depth. SaveRoundTrip::difference then says
// whether a read gives back exactly what the format promises for the written value: itself
// (bit for bit for numbers, with its sharing and rings), a record of stored fields for a game
// object, null for what cannot be kept, and no entry for a map key that would not read back.
//
//   support::SaveValueMaker maker(bytes);
//   runtime::Dynamic data = maker.make();
//   runtime::Dynamic read = FlxSaveFormat::read(FlxSaveFormat::write(data).text);
//   EXPECT_EQ(support::SaveRoundTrip::difference(data, read), "");
//   support::SaveRoundTrip::free({data, read});
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "flixel/FlxBasic.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxSaveFormat.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ValueRings.h"

namespace support {

// An object a script may hold that is no data of any kind (an engine handle, say).
class NotData : public runtime::Object {};

class SaveValueMaker {
public:
    explicit SaveValueMaker(std::string_view bytes) : in_(bytes) {}

    // Save data as FlxG.save.data holds it: a record of fields.
    runtime::Dynamic make() {
        auto root = runtime::makeAnon();
        made_.emplace_back(root);
        while (!spent()) root->set(runtime::Symbol(text()), value(1));
        return runtime::Dynamic(root);
    }

    static const runtime::EnumInfo& markEnum() {
        return runtime::Registry::defineEnum("support.SaveMark",
                                             {{runtime::Symbol("Plain"), 0}, {runtime::Symbol("One"), 1}, {runtime::Symbol("Pair"), 2}});
    }

private:
    static constexpr int kShapedDepth = 6;  // past this, only the deep chains nest further

    bool spent() const { return at_ >= in_.size(); }
    uint8_t byte() { return spent() ? 0 : static_cast<uint8_t>(in_[at_++]); }
    template <class T>
    T raw() {
        T v{};
        for (size_t i = 0; i < sizeof v && !spent(); ++i) reinterpret_cast<unsigned char*>(&v)[i] = byte();
        return v;
    }
    std::string text() {
        std::string s;
        for (size_t n = byte() % 12; n > 0 && !spent(); --n) s += static_cast<char>(byte());
        return s;
    }
    size_t items() { return byte() % 6; }

    runtime::Dynamic value(int depth) {
        using runtime::Dynamic;
        if (spent()) return Dynamic();
        if (depth > kShapedDepth) return scalar(byte());
        switch (byte() % 20) {
            case 0: return array(depth);
            case 1: return record(depth);
            case 2:
            case 3:
            case 4:
            case 5: return map(static_cast<runtime::MapObj::Flavor>(byte() % 4), depth);
            case 6: return enumValue(markEnum(), depth);
            case 7: return enumValue(unknownEnum(), depth);
            case 8: {  // a game object whose field holds anything
                auto slot = runtime::make<flixel::util::FlxSave>();
                made_.emplace_back(slot);
                slot->data = value(depth + 1);
                return Dynamic(slot);
            }
            case 9: {
                auto basic = runtime::make<flixel::FlxBasic>();
                basic->ID = raw<int32_t>();
                if (byte() % 2) basic->destroy();
                return Dynamic(basic);
            }
            case 10: return made_.empty() ? Dynamic() : made_[byte() % made_.size()];  // shared, or a ring
            case 11: return chain(500 + byte());
            default: return scalar(byte());
        }
    }

    runtime::Dynamic scalar(uint8_t kind) {
        using runtime::Dynamic;
        static const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
        static const double floats[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.0, 0.0, 0.1, 300.0, 1e300,
                                        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max(), -std::numeric_limits<double>::epsilon()};
        switch (kind % 12) {
            case 0: return Dynamic();
            case 1: return Dynamic(byte() % 2 == 0);
            case 2: return Dynamic(ints[byte() % std::size(ints)]);
            case 3: return Dynamic(raw<int32_t>());
            case 4: return Dynamic(floats[byte() % std::size(floats)]);
            case 5: return Dynamic(raw<double>());
            case 6: return Dynamic(text());
            case 7: return Dynamic(runtime::makeFunction([](runtime::Args) { return runtime::Dynamic(); }));
            case 8: return Dynamic(byte() % 2 ? runtime::Registry::findClass("flixel.FlxBasic") : &unknownClass());
            case 9: return Dynamic(byte() % 2 ? &markEnum() : &unknownEnum());
            case 10: return Dynamic(runtime::make<NotData>());
            default: return Dynamic(markEnum().create(0));
        }
    }

    runtime::Dynamic array(int depth) {
        auto a = runtime::makeArray();
        made_.emplace_back(a);
        for (size_t n = items(); n > 0; --n) a->items.push_back(value(depth + 1));
        return runtime::Dynamic(a);
    }
    runtime::Dynamic record(int depth) {
        auto o = runtime::makeAnon();
        made_.emplace_back(o);
        for (size_t n = items(); n > 0; --n) o->set(runtime::Symbol(text()), value(depth + 1));
        return runtime::Dynamic(o);
    }
    runtime::Dynamic map(runtime::MapObj::Flavor flavor, int depth) {
        using runtime::MapObj;
        auto m = runtime::makeMap(flavor);
        made_.emplace_back(m);
        for (size_t n = items(); n > 0; --n) {
            runtime::Dynamic key;
            const uint8_t pick = byte();
            if (pick % 4 == 0) key = value(depth + 1);  // any key a script could pass
            else if (flavor == MapObj::Flavor::String) key = pick % 8 == 1 ? runtime::Dynamic() : runtime::Dynamic(text());
            else if (flavor == MapObj::Flavor::Int) key = runtime::Dynamic(raw<int32_t>() % 64);
            else if (flavor == MapObj::Flavor::EnumValue) key = enumValue(pick % 8 == 1 ? unknownEnum() : markEnum(), depth);
            else key = value(depth + 1);
            m->set(key, value(depth + 1));
        }
        return runtime::Dynamic(m);
    }
    runtime::Dynamic enumValue(const runtime::EnumInfo& e, int depth) {
        const int index = byte() % 3;
        std::vector<runtime::Dynamic> args;
        for (int i = 0; i < e.constructors[index].argCount; ++i) args.push_back(value(depth + 1));
        return e.create(index, std::move(args));
    }
    // Containers nested `levels` deep, made from the inside out.
    runtime::Dynamic chain(size_t levels) {
        runtime::Dynamic inner(byte() % 2 ? runtime::Dynamic(1) : runtime::Dynamic(runtime::make<NotData>()));
        const uint8_t kinds = byte();
        for (size_t i = 0; i < levels; ++i) {
            switch ((kinds >> (i % 8)) % 4) {
                case 0: inner = runtime::Dynamic(runtime::makeArray({inner})); break;
                case 1: {
                    auto o = runtime::makeAnon();
                    o->set("in", inner);
                    inner = runtime::Dynamic(o);
                    break;
                }
                case 2: {
                    auto m = runtime::makeMap(runtime::MapObj::Flavor::Int);
                    m->set(runtime::Dynamic(static_cast<int32_t>(i)), inner);
                    inner = runtime::Dynamic(m);
                    break;
                }
                default: inner = markEnum().create(1, {inner});
            }
        }
        return inner;
    }

    // Known to no registry by their names: a save cannot name them back.
    static const runtime::ClassInfo& unknownClass() {
        static const runtime::ClassInfo c("support.UnknownClass", nullptr);
        return c;
    }
    static const runtime::EnumInfo& unknownEnum() {
        static const runtime::EnumInfo e("support.UnknownEnum",
                                         {{runtime::Symbol("Plain"), 0}, {runtime::Symbol("One"), 1}, {runtime::Symbol("Pair"), 2}});
        return e;
    }

    std::string_view in_;
    size_t at_ = 0;
    std::vector<runtime::Dynamic> made_;  // containers, for values made again by reference
};

class SaveRoundTrip {
public:
    // Empty when `read` is what reading the save of `written` must give; else where and how
    // they first differ.
    static std::string difference(const runtime::Dynamic& written, const runtime::Dynamic& read) {
        SaveRoundTrip check;
        if (check.same(written, read, 0)) return "";
        return "at the root" + check.where_ + ": " + check.why_;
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
        // Entries by place, not by lookup: a NaN key finds nothing.
        const std::vector<Dynamic> keys = m.keys(), values = m.values();
        std::vector<size_t> kept;
        for (size_t i = 0; i < keys.size(); ++i)
            if (keyKept(m.flavor, keys[i], depth + 1)) kept.push_back(i);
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
