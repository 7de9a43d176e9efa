#pragma once
#include <unordered_map>
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

// The script map kinds. Keys are compared as the kind says: StringMap by text, IntMap by
// integer value, ObjectMap by identity, EnumValueMap by enum equality. Iteration follows
// insertion order; removal leaves a hole that is skipped and compacted later.
//
// Scripts get get, set, exists, remove, clear, copy and toString, and keys() and values() as
// arrays (a snapshot in insertion order), which a for loop walks like any array.
class MapObj final : public Object {
public:
    enum class Flavor : uint8_t { String, Int, Object, EnumValue };

    explicit MapObj(Flavor f) : flavor(f) {}
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::Map; }

    bool exists(const Dynamic& key) const { return index_.count(normal(key)) != 0; }
    Dynamic get(const Dynamic& key) const;
    void set(const Dynamic& key, Dynamic value);
    bool remove(const Dynamic& key);
    void clear();
    size_t size() const { return index_.size(); }
    // Live keys and values in insertion order.
    std::vector<Dynamic> keys() const;
    std::vector<Dynamic> values() const;
    // A new map of the same kind with the same entries.
    Ref<MapObj> copy() const;

    // Cached lookups (the interpreter's globals and operator table). A position names the same
    // key until layoutStamp() changes; version() changes on every write. Stamps and versions
    // are unique across all maps, so a cache keyed by (map, stamp) never sees a stale match.
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t position(const Dynamic& key) const {
        auto it = index_.find(normal(key));
        return it == index_.end() ? npos : it->second;
    }
    const Dynamic& valueAt(size_t pos) const { return entries_[pos].second; }
    void setAt(size_t pos, Dynamic v) {
        entries_[pos].second = std::move(v);
        version_ = nextStamp();
    }
    uint64_t layoutStamp() const { return layout_; }
    uint64_t version() const { return version_; }

    // The registered class of a flavour, where its script methods are added.
    static ClassInfo& classFor(Flavor f);

    const Flavor flavor;

private:
    // IntMap keys, the most common in scripts, are hashed and compared inline.
    struct Hash {
        const MapObj* map;
        size_t operator()(const Dynamic& k) const {
            return map->flavor == Flavor::Int ? static_cast<size_t>(static_cast<uint32_t>(k.intValue())) : other(k);
        }
        size_t other(const Dynamic& k) const;
    };
    struct Eq {
        const MapObj* map;
        bool operator()(const Dynamic& a, const Dynamic& b) const {
            return map->flavor == Flavor::Int ? a.intValue() == b.intValue() : other(a, b);
        }
        bool other(const Dynamic& a, const Dynamic& b) const;
    };
    Dynamic normal(const Dynamic& key) const;
    void compact();
    static uint64_t nextStamp() {
        static uint64_t next = 0;
        return ++next;
    }

    std::vector<std::pair<Dynamic, Dynamic>> entries_;  // null key + tombstone flag below marks removed
    std::vector<bool> removed_;
    std::unordered_map<Dynamic, size_t, Hash, Eq> index_{8, Hash{this}, Eq{this}};
    uint64_t layout_ = nextStamp();
    uint64_t version_ = layout_;
};

inline Ref<MapObj> makeMap(MapObj::Flavor f) { return make<MapObj>(f); }

}  // namespace runtime
