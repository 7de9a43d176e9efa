#include "runtime/MapObj.h"

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Values.h"

namespace runtime {

// Keys of a StringMap are texts and of an IntMap integers, whatever the caller passed.
Dynamic MapObj::normal(const Dynamic& key) const {
    switch (flavor) {
        case Flavor::String: return key.isString() || key.isNull() ? key : Dynamic(toString(key));
        case Flavor::Int: return key.isInt() ? key : Dynamic(toInt(key));
        default: return key;
    }
}

size_t MapObj::Hash::other(const Dynamic& k) const {
    switch (map->flavor) {
        case Flavor::String: return std::hash<std::string>()(k.stringValue()) ^ (k.isNull() ? 1 : 0);
        case Flavor::Int: break;  // hashed inline
        case Flavor::EnumValue:
            if (EnumValueObj* e = k.enumValuePtr()) return std::hash<const void*>()(e->enumInfo) ^ static_cast<size_t>(e->index);
            return 0;
        case Flavor::Object: return std::hash<const void*>()(k.objectPtr() ? static_cast<const void*>(k.objectPtr()) : nullptr) ^ static_cast<size_t>(k.kind());
    }
    return 0;
}

bool MapObj::Eq::other(const Dynamic& a, const Dynamic& b) const {
    switch (map->flavor) {
        case Flavor::String: return a.isNull() == b.isNull() && a.stringValue() == b.stringValue();
        case Flavor::Int: break;  // compared inline
        case Flavor::EnumValue: return equals(a, b);
        case Flavor::Object: return a.same(b);
    }
    return false;
}

Dynamic MapObj::get(const Dynamic& key) const {
    auto it = index_.find(normal(key));
    return it == index_.end() ? Dynamic() : entries_[it->second].second;
}

void MapObj::set(const Dynamic& key, Dynamic value) {
    version_ = nextStamp();
    Dynamic k = normal(key);
    if (auto it = index_.find(k); it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    index_.emplace(k, entries_.size());
    entries_.emplace_back(std::move(k), std::move(value));
    removed_.push_back(false);
}

bool MapObj::remove(const Dynamic& key) {
    auto it = index_.find(normal(key));
    if (it == index_.end()) return false;
    size_t slot = it->second;
    index_.erase(it);
    layout_ = version_ = nextStamp();
    removed_[slot] = true;
    entries_[slot] = {};
    if (entries_.size() > 16 && index_.size() * 2 < entries_.size()) compact();
    return true;
}

void MapObj::compact() {
    std::vector<std::pair<Dynamic, Dynamic>> live;
    live.reserve(index_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) live.push_back(std::move(entries_[i]));
    entries_ = std::move(live);
    removed_.assign(entries_.size(), false);
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

void MapObj::clear() {
    layout_ = version_ = nextStamp();
    entries_.clear();
    removed_.clear();
    index_.clear();
}

std::vector<Dynamic> MapObj::keys() const {
    std::vector<Dynamic> out;
    out.reserve(index_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out.push_back(entries_[i].first);
    return out;
}

std::vector<Dynamic> MapObj::values() const {
    std::vector<Dynamic> out;
    out.reserve(index_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out.push_back(entries_[i].second);
    return out;
}

Ref<MapObj> MapObj::copy() const {
    Ref<MapObj> out = makeMap(flavor);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out->set(entries_[i].first, entries_[i].second);
    return out;
}

namespace {

MapObj* self(Object* o) { return static_cast<MapObj*>(o); }

Member method(const char* name, int args, Member::Call call) {
    Member m;
    m.kind = Member::Kind::Method;
    m.name = Symbol(name);
    m.call = call;
    m.minArgs = m.maxArgs = args;
    return m;
}

// The script methods, shared by the four map classes.
std::vector<Member> mapMethods() {
    return {
        method("get", 1, +[](Object* o, Args a) { return self(o)->get(a[0]); }),
        method("set", 2, +[](Object* o, Args a) {
            self(o)->set(a[0], a[1]);
            return Dynamic();
        }),
        method("exists", 1, +[](Object* o, Args a) { return Dynamic(self(o)->exists(a[0])); }),
        method("remove", 1, +[](Object* o, Args a) { return Dynamic(self(o)->remove(a[0])); }),
        method("keys", 0, +[](Object* o, Args) { return Dynamic(makeArray(self(o)->keys())); }),
        method("values", 0, +[](Object* o, Args) { return Dynamic(makeArray(self(o)->values())); }),
        method("clear", 0, +[](Object* o, Args) {
            self(o)->clear();
            return Dynamic();
        }),
        method("copy", 0, +[](Object* o, Args) { return Dynamic(self(o)->copy()); }),
        method("toString", 0, +[](Object* o, Args) { return Dynamic(toString(Dynamic(o))); }),
    };
}

// The four flavours register as four classes, so that type tests tell them apart.
template <MapObj::Flavor F>
ClassInfo* mapClass(const char* name) {
    static ClassInfo info(name, nullptr);
    if (!info.construct) {
        info.construct = +[](Args) -> Ref<Object> { return Ref<Object>(adoptNew(new MapObj(F))); };
        info.createEmpty = +[]() -> Ref<Object> { return Ref<Object>(adoptNew(new MapObj(F))); };
        info.members = mapMethods();
        Registry::addClass(&info);
    }
    return &info;
}
}  // namespace

ClassInfo& MapObj::classFor(Flavor f) {
    switch (f) {
        case Flavor::String: return *mapClass<Flavor::String>("haxe.ds.StringMap");
        case Flavor::Int: return *mapClass<Flavor::Int>("haxe.ds.IntMap");
        case Flavor::Object: return *mapClass<Flavor::Object>("haxe.ds.ObjectMap");
        case Flavor::EnumValue: break;
    }
    return *mapClass<Flavor::EnumValue>("haxe.ds.EnumValueMap");
}

const ClassInfo* MapObj::classInfo() const { return &classFor(flavor); }

namespace {
[[maybe_unused]] const bool mapsRegistered = (MapObj::classFor(MapObj::Flavor::String), MapObj::classFor(MapObj::Flavor::Int),
                                              MapObj::classFor(MapObj::Flavor::Object),
                                              MapObj::classFor(MapObj::Flavor::EnumValue), true);
}  // namespace

}  // namespace runtime
