#include "flixel/util/FlxSaveFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "runtime/StackRoom.h"
#include "runtime/ValueRings.h"
#include "runtime/Values.h"

namespace flixel::util {
namespace {

using runtime::Dynamic;
using runtime::MapObj;

constexpr int kMaxDepth = FlxSaveFormat::kMaxDepth;
constexpr size_t kSharedTextMin = FlxSaveFormat::kSharedTextMin;

// Every walk below goes one native frame deeper per level of the value.
void checkStackRoom() {
    if (runtime::StackRoom::low()) throw FlxSaveFormat::Refused("nested deeper than the stack left allows");
}

char flavorCode(MapObj::Flavor f) {
    switch (f) {
        case MapObj::Flavor::String: return 'S';
        case MapObj::Flavor::Int: return 'I';
        case MapObj::Flavor::Object: return 'O';
        case MapObj::Flavor::EnumValue: return 'E';
    }
    return 'S';
}

// The plain fields of a registered object that can be read and written back.
template <class F>
void eachStoredField(const runtime::ClassInfo* c, F&& f) {
    std::vector<const runtime::ClassInfo*> chain;
    for (; c; c = c->parent) chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const runtime::Member& m : (*it)->members)
            if (!m.isStatic && m.kind == runtime::Member::Kind::Var && m.get && m.set) f(m);
}

// The keys a map of that kind stores, as the writer writes them: a text map's texts, an
// integer map's integers, an enum map's enum values (null in each). Any other key is damage:
// turning it into a key would print it, or slow every lookup.
bool fitsMap(MapObj::Flavor f, const Dynamic& k) {
    switch (f) {
        case MapObj::Flavor::String: return k.isString() || k.isNull();
        case MapObj::Flavor::Int: return k.isInt();
        case MapObj::Flavor::EnumValue: return k.isEnumValue() || k.isNull();
        case MapObj::Flavor::Object: return true;
    }
    return false;
}

// A name as a path shows it: bounded, and no byte that would break the line it is shown on.
std::string shown(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string out;
    for (unsigned char c : text.substr(0, kShown)) out += c < ' ' || c == 0x7F ? '?' : static_cast<char>(c);
    if (text.size() > kShown) out += "...";
    return out;
}

class Writer {
public:
    FlxSaveFormat::Written result;

    void value(const Dynamic& v, int depth) {
        checkStackRoom();
        if (result.text.size() > FlxSaveFormat::kMaxBytes) tooLarge();
        if (std::string why = leftOut(v, depth); !why.empty()) {
            result.text += 'n';
            name(why);
            return;
        }
        std::string& out = result.text;
        switch (v.kind()) {
            case runtime::ValueKind::Null: out += 'n'; return;
            case runtime::ValueKind::Bool: out += v.boolValue() ? 't' : 'f'; return;
            case runtime::ValueKind::Int: out += 'i' + std::to_string(v.intValue()) + ';'; return;
            case runtime::ValueKind::Float: number(v.floatValue()); return;
            case runtime::ValueKind::String: textValue(v); return;
            case runtime::ValueKind::Class: out += 'c'; string(v.classPtr()->name); return;
            case runtime::ValueKind::Enum: out += 'e'; string(v.enumPtr()->name); return;
            case runtime::ValueKind::EnumValue: {
                runtime::EnumValueObj* e = v.enumValuePtr();
                out += 'v';
                string(e->enumInfo->name);
                string(e->name());
                count(e->args.size());
                for (size_t i = 0; i < e->args.size(); ++i) below(Step::at(i), [&] { value(e->args[i], depth + 1); });
                return;
            }
            default: break;
        }
        runtime::Object* o = v.objectPtr();
        if (auto it = seen_.find(o); it != seen_.end()) {
            out += 'r' + std::to_string(it->second) + ';';
            return;
        }
        seen_.emplace(o, numbered_.size());
        numbered_.push_back(v);
        if (runtime::ArrayObj* a = v.arrayPtr()) {
            out += 'a';
            count(a->items.size());
            for (size_t i = 0; i < a->items.size(); ++i) below(Step::at(i), [&] { value(a->items[i], depth + 1); });
        } else if (runtime::AnonObj* an = v.anonPtr()) {
            out += 'o';
            count(an->fields().size());
            for (const auto& f : an->fields()) {
                string(f.name.str());
                below(Step::named(f.name.str()), [&] { value(f.value, depth + 1); });
            }
        } else if (MapObj* m = v.mapPtr()) {
            map(*m, depth);
        } else {
            const runtime::ClassInfo* c = o->classInfo();
            out += 'O';
            string(c->name);
            std::vector<const runtime::Member*> fields;
            eachStoredField(c, [&](const runtime::Member& m) { fields.push_back(&m); });
            count(fields.size());
            for (const runtime::Member* m : fields) {
                string(m->name.str());
                below(Step::named(m->name.str()), [&] { value(m->get(o), depth + 1); });
            }
        }
    }

private:
    // One step of the way from the root to the value being written.
    struct Step {
        std::string_view field;  // a record's or object's field, when set
        const Dynamic* key = nullptr;  // a map's key, when set
        size_t index = 0;  // else an array's item or an enum value's argument
        static Step at(size_t i) { return {{}, nullptr, i}; }
        static Step named(std::string_view name) { return {name, nullptr, 0}; }
        static Step of(const Dynamic& key) { return {{}, &key, 0}; }
    };
    template <class F>
    void below(Step step, F&& write) {
        path_.push_back(step);
        write();
        path_.pop_back();
    }

    // Why v, written at that depth, would not read back as itself; empty when it would.
    std::string leftOut(const Dynamic& v, int depth) const {
        switch (v.kind()) {
            case runtime::ValueKind::Function: return "a function";
            case runtime::ValueKind::Class:
                if (runtime::Registry::findClass(v.classPtr()->name) != v.classPtr()) return "a class the game does not know by its name";
                return {};
            case runtime::ValueKind::Enum:
                if (runtime::Registry::findEnum(v.enumPtr()->name) != v.enumPtr()) return "an enum the game does not know by its name";
                return {};
            case runtime::ValueKind::EnumValue: {
                const runtime::EnumInfo* e = v.enumValuePtr()->enumInfo;
                if (runtime::Registry::findEnum(e->name) != e) return "a value of an enum the game does not know by its name";
                return depth > kMaxDepth ? tooDeep() : std::string();
            }
            case runtime::ValueKind::Array:
            case runtime::ValueKind::Map:
            case runtime::ValueKind::Anon:
            case runtime::ValueKind::Object: break;
            default: return {};
        }
        const runtime::Object* o = v.objectPtr();
        if (seen_.count(o)) return {};
        if (v.kind() == runtime::ValueKind::Object) {
            if (o->isDestroyed()) return "a destroyed " + (o->classInfo() ? o->classInfo()->name : std::string("object"));
            if (!o->classInfo()) return "an object that is not data";
        }
        return depth > kMaxDepth ? tooDeep() : std::string();
    }
    static std::string tooDeep() { return "nested more than " + std::to_string(kMaxDepth) + " deep"; }

    // Whether a map's key reads back as the same key, of a kind the map's reader takes. Keys
    // compared by identity only need to be written as themselves; an enum value is compared
    // by its arguments, so each of those must be too.
    bool keyKept(MapObj::Flavor f, const Dynamic& k, int depth) const {
        if (!fitsMap(f, k)) return false;
        return f == MapObj::Flavor::EnumValue ? writtenWhole(k, depth) : leftOut(k, depth).empty();
    }
    bool writtenWhole(const Dynamic& v, int depth) const {
        checkStackRoom();
        if (!leftOut(v, depth).empty()) return false;
        if (v.isEnumValue())
            for (const Dynamic& a : v.enumValuePtr()->args)
                if (!writtenWhole(a, depth + 1)) return false;
        return true;
    }

    void map(const MapObj& m, int depth) {
        std::string& out = result.text;
        out += 'm';
        out += flavorCode(m.flavor);
        // Entries by place, not by lookup: one pass over the map.
        const std::vector<Dynamic> keys = m.keys(), values = m.values();
        bool nanKept = false;  // every NaN reads back as the same key, whatever its bits
        std::vector<size_t> kept;
        for (size_t i = 0; i < keys.size(); ++i) {
            const bool nan = keys[i].isFloat() && std::isnan(keys[i].floatValue());
            if (!keyKept(m.flavor, keys[i], depth + 1)) below(Step::of(keys[i]), [&] { name("an entry whose key cannot be saved"); });
            else if (nan && std::exchange(nanKept, true)) below(Step::of(keys[i]), [&] { name("an entry whose key reads back as an earlier entry's"); });
            else kept.push_back(i);
        }
        count(kept.size());
        for (size_t i : kept) {
            value(keys[i], depth + 1);
            below(Step::of(keys[i]), [&] { value(values[i], depth + 1); });
        }
    }

    void name(const std::string& why) {
        if (++result.leftOutCount <= FlxSaveFormat::kNamedAtMost) result.leftOut.push_back(where() + ": " + why);
    }
    // The path of the value being written, its middle cut when it is long.
    std::string where() const {
        constexpr size_t kHead = 4, kTail = 3;
        std::string out;
        for (size_t i = 0; i < path_.size(); ++i) {
            if (path_.size() > kHead + kTail + 1 && i == kHead) {
                out += "...";
                i = path_.size() - kTail;
            }
            out += stepText(path_[i]);
        }
        if (path_.size() > kHead + kTail + 1) out += " (" + std::to_string(path_.size()) + " levels down)";
        return out;
    }
    static std::string stepText(const Step& s) {
        if (!s.field.empty()) return "." + shown(s.field);
        if (!s.key) return "[" + std::to_string(s.index) + "]";
        switch (s.key->kind()) {
            case runtime::ValueKind::String: return "[\"" + shown(s.key->stringValue()) + "\"]";
            case runtime::ValueKind::Int: return "[" + std::to_string(s.key->intValue()) + "]";
            case runtime::ValueKind::Null: return "[null]";
            default: return "[" + runtime::typeName(*s.key) + " key]";
        }
    }

    void number(double d) {
        if (std::isnan(d)) result.text += "dnan;";
        else if (std::isinf(d)) result.text += d > 0 ? "dinf;" : "d-inf;";
        else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "d%.17g;", d);
            result.text += buf;
        }
    }
    // A name (a field's, a class's, an enum's or a constructor's).
    void string(const std::string& s) {
        if (s.size() < kSharedTextMin) return plainText(s);
        if (auto it = texts_.find(s); it != texts_.end()) return textRef(it->second);
        keptTexts_.emplace_back(s);
        numberText(keptTexts_.back());
    }
    // A String value: by its object first, so a text held in many places is looked up once.
    void textValue(const Dynamic& v) {
        const std::string& s = v.stringValue();
        if (s.size() < kSharedTextMin) return plainText(s);
        const runtime::Object* o = v.objectPtr();
        if (auto it = textObjects_.find(o); it != textObjects_.end()) return textRef(it->second);
        if (auto it = texts_.find(s); it != texts_.end()) {
            textObjects_.emplace(o, it->second);
            keptTexts_.push_back(v);  // its address stays its own until the write ends
            return textRef(it->second);
        }
        keptTexts_.push_back(v);
        textObjects_.emplace(o, numberText(v));
    }
    // Writes a long text whole under the next number; `held` keeps it alive for the lookups.
    size_t numberText(const Dynamic& held) {
        const std::string& s = held.stringValue();
        const size_t index = texts_.size();
        texts_.emplace(std::string_view(s), index);
        plainText(s);
        return index;
    }
    void textRef(size_t index) { result.text += 'R' + std::to_string(index) + ';'; }
    void plainText(std::string_view s) {
        if (s.size() > FlxSaveFormat::kMaxBytes - std::min(result.text.size(), FlxSaveFormat::kMaxBytes)) tooLarge();
        result.text += 's' + std::to_string(s.size()) + ':';
        result.text += s;
    }
    [[noreturn]] static void tooLarge() {
        throw FlxSaveFormat::Refused("larger than " + std::to_string(FlxSaveFormat::kMaxBytes >> 20) + " MB");
    }
    void count(size_t n) { result.text += std::to_string(n) + ':'; }

    std::vector<Step> path_;
    // The number each container was written under. Each is held until the write ends, so
    // a container a getter makes and drops cannot hand its address to a later one.
    std::unordered_map<const runtime::Object*, size_t> seen_;
    std::vector<Dynamic> numbered_;
    // The long texts written whole, by their bytes and by the String objects met holding them;
    // each is held until the write ends.
    std::unordered_map<std::string_view, size_t> texts_;
    std::unordered_map<const runtime::Object*, size_t> textObjects_;
    std::vector<Dynamic> keptTexts_;
};

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    Dynamic value(int depth) {
        checkStackRoom();
        char tag = next();
        switch (tag) {
            case 'n': return Dynamic();
            case 't': return Dynamic(true);
            case 'f': return Dynamic(false);
            case 'i': {
                std::string_view digits = until(';');
                int32_t v = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
                if (ec != std::errc() || end != digits.data() + digits.size()) fail("bad integer");
                return Dynamic(v);
            }
            case 'd': {
                std::string num(until(';'));
                if (num == "nan") return Dynamic(std::nan(""));
                if (num == "inf") return Dynamic(HUGE_VAL);
                if (num == "-inf") return Dynamic(-HUGE_VAL);
                char* end = nullptr;
                double d = std::strtod(num.c_str(), &end);
                if (num.empty() || *end != '\0') fail("bad number");
                return Dynamic(d);
            }
            case 's': return textBody();
            case 'R': return texts_[reference(texts_.size(), "bad text reference")];
            case 'c': {
                const runtime::ClassInfo* c = runtime::Registry::findClass(string());
                return c ? Dynamic(c) : Dynamic();
            }
            case 'e': {
                const runtime::EnumInfo* e = runtime::Registry::findEnum(string());
                return e ? Dynamic(e) : Dynamic();
            }
            case 'v': {
                nest(depth);
                std::string enumName = string();
                std::string ctor = string();
                size_t n = count();
                std::vector<Dynamic> args;
                for (size_t i = 0; i < n; ++i) args.push_back(value(depth + 1));
                const runtime::EnumInfo* e = runtime::Registry::findEnum(enumName);
                const std::optional<runtime::Symbol> name = runtime::Symbol::interned(ctor);
                int index = e && name ? e->indexOf(*name) : -1;
                if (index < 0 || e->constructors[index].argCount != static_cast<int>(args.size())) return Dynamic();
                return e->create(index, std::move(args));
            }
            case 'r': {
                const size_t i = reference(refs_.size(), "bad reference");
                referenced_ = true;
                return refs_[i];
            }
            case 'a': {
                nest(depth);
                auto a = runtime::makeArray();
                refs_.emplace_back(a);
                // No reserve: the count is only the file's word until its items are read.
                size_t n = count();
                for (size_t i = 0; i < n; ++i) a->items.push_back(value(depth + 1));
                return Dynamic(a);
            }
            case 'o': return record(depth);
            case 'm': {
                nest(depth);
                MapObj::Flavor f;
                switch (next()) {
                    case 'S': f = MapObj::Flavor::String; break;
                    case 'I': f = MapObj::Flavor::Int; break;
                    case 'O': f = MapObj::Flavor::Object; break;
                    case 'E': f = MapObj::Flavor::EnumValue; break;
                    default: fail("bad map kind");
                }
                auto m = runtime::makeMap(f);
                refs_.emplace_back(m);
                size_t n = count();
                for (size_t i = 0; i < n; ++i) {
                    Dynamic k = value(depth + 1);
                    if (!fitsMap(f, k)) fail("bad map key");
                    m->set(k, value(depth + 1));
                }
                return Dynamic(m);
            }
            case 'O':
                // Whatever class the file names, its fields read as a record: a file never
                // chooses what the game constructs.
                string();
                return record(depth);
            default: fail("unknown value tag");
        }
    }

    bool atEnd() const { return pos_ == s_.size(); }

    // Back-references can tie containers into rings that counting alone never frees. After a
    // failure nothing is handed out, so every container read is emptied; after a success,
    // those the result no longer reaches (a value a repeated key replaced, the arguments of
    // an enum that is gone).
    void dropAll() {
        for (const Dynamic& c : refs_) runtime::emptyContainer(c);
        refs_.clear();
    }
    void dropUnreachable(const Dynamic& result) {
        if (!referenced_) return;
        std::unordered_set<const runtime::Object*> reached;
        for (const Dynamic& c : runtime::containersReachable(result)) reached.insert(c.objectPtr());
        for (const Dynamic& c : refs_)
            if (!reached.count(c.objectPtr())) runtime::emptyContainer(c);
    }

private:
    // An anonymous object of n (name value) pairs; a repeated name replaces the value in its
    // first place. Past a few fields the names are indexed, so a record of any size reads in
    // time linear in its fields.
    Dynamic record(int depth) {
        nest(depth);
        constexpr size_t kScanned = 16;
        auto o = runtime::makeAnon();
        refs_.emplace_back(o);
        size_t n = count();
        std::unordered_map<uint32_t, size_t> index;
        for (size_t i = 0; i < n; ++i) {
            runtime::Symbol key(string());
            Dynamic v = value(depth + 1);
            if (n <= kScanned) {
                o->set(key, std::move(v));
            } else if (auto [at, fresh] = index.try_emplace(key.id(), o->fields().size()); fresh) {
                o->add(key, std::move(v));
            } else {
                o->valueAt(at->second) = std::move(v);
            }
        }
        return Dynamic(o);
    }

    void nest(int depth) const {
        if (depth > kMaxDepth) fail("nested too deeply");
    }
    [[noreturn]] void fail(const char* what) const {
        throw FlxSaveFormat::FormatError(std::string(what) + " at byte " + std::to_string(pos_));
    }
    char next() {
        if (pos_ >= s_.size()) fail("unexpected end");
        return s_[pos_++];
    }
    std::string_view until(char stop) {
        size_t end = s_.find(stop, pos_);
        if (end == std::string_view::npos || end - pos_ > 64) fail("unterminated number");
        std::string_view out = s_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return out;
    }
    // A count never exceeds the bytes left: every element takes at least one.
    size_t count() {
        std::string_view digits = until(':');
        size_t n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size() || n > s_.size() - pos_) fail("bad count");
        return n;
    }
    // A number below `limit` ended by ';'.
    size_t reference(size_t limit, const char* what) {
        std::string_view digits = until(';');
        size_t i = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        if (ec != std::errc() || end != digits.data() + digits.size() || i >= limit) fail(what);
        return i;
    }
    // A text written whole; a long one is numbered as the writer numbered it.
    Dynamic textBody() {
        size_t n = count();
        Dynamic out(s_.substr(pos_, n));
        pos_ += n;
        if (n >= kSharedTextMin) texts_.push_back(out);
        return out;
    }
    std::string string() {
        switch (next()) {
            case 's': return textBody().stringValue();
            case 'R': return texts_[reference(texts_.size(), "bad text reference")].stringValue();
            default: fail("expected a string");
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::vector<Dynamic> refs_;
    std::vector<Dynamic> texts_;  // the long texts read, shared by the references to them
    bool referenced_ = false;
};

}  // namespace

FlxSaveFormat::Written FlxSaveFormat::write(const runtime::Dynamic& value) {
    Writer w;
    w.value(value, 0);
    return std::move(w.result);
}

runtime::Dynamic FlxSaveFormat::read(std::string_view text) {
    Reader r(text);
    try {
        Dynamic v = r.value(0);
        if (!r.atEnd()) throw FormatError("trailing bytes after the data");
        r.dropUnreachable(v);
        return v;
    } catch (...) {
        r.dropAll();
        throw;
    }
}

}  // namespace flixel::util
