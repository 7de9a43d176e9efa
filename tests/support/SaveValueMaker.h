#pragma once
// Save data made from bytes (random ones, or a fuzz input) as a script could make it: every
// value kind, the four map kinds keyed by whatever a script can put there, enum values,
// classes and enums (some the registry does not know by their name), functions, game objects
// live and destroyed, objects that are not data, containers shared and held by themselves, and
// chains nested past the format's depth. SaveRoundTrip checks what a save of it reads back as.
//
//   support::SaveValueMaker maker(bytes);
//   runtime::Dynamic data = maker.make();
//   ...
//   maker.free();
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "flixel/FlxBasic.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/ValueRings.h"
#include "support/HoldsAnything.h"
#include "support/NotData.h"

namespace support {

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

    // Breaks the rings among all it made, those the data holds and those it does not (a
    // container a text or integer map took as a key, which keeps only its text or number).
    void free() {
        for (const runtime::Dynamic& c : made_) runtime::emptyReachable(c);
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
                auto holder = runtime::make<HoldsAnything>();
                made_.emplace_back(holder);
                holder->held = value(depth + 1);
                return Dynamic(holder);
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

}  // namespace support
