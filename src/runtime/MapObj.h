#pragma once
#include <cstdint>
#include <vector>

#include "runtime/CountedAllocator.h"
#include "runtime/Dynamic.h"

namespace runtime {

// The script map kinds. Keys are compared as the kind says: StringMap by text, IntMap by
// integer value, ObjectMap by identity, EnumValueMap by enum equality. Iteration follows
// insertion order; removal leaves a hole that is skipped and compacted later.
//
// Scripts get get, set, exists, remove, clear, copy and toString, and keys(), values() (also as
// iterator()) and keyValueIterator() as arrays (a snapshot in insertion order, the last of
// {key, value} records), which a for loop walks like any array.
class MapObj final : public Object {
public:
    enum class Flavor : uint8_t { String, Int, Object, EnumValue };

    // The object's own bytes are counted here, its entries and index by their allocator.
    explicit MapObj(Flavor f) noexcept : flavor(f) { countOwnBytes(sizeof(MapObj)); }
    ~MapObj() override { giveBackOwnBytes(sizeof(MapObj)); }
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::Map; }

    bool exists(const Dynamic& key) const { return find(normal(key)) != npos; }
    // The keys of the direct index, the usual `m[k]` of scripts, are read inline.
    [[gnu::always_inline]] Dynamic get(const Dynamic& key) const {
        if (const Dynamic* v = directValue(key)) return *v;
        return getIndexed(key);
    }
    [[gnu::always_inline]] void set(const Dynamic& key, Dynamic value) {
        if (Dynamic* v = directValue(key)) {
            version_ = nextStamp();
            *v = std::move(value);
            return;
        }
        setIndexed(key, std::move(value));
    }
    bool remove(const Dynamic& key);
    void clear();
    size_t size() const { return live_; }
    // Calls f(key, value) on each live entry in insertion order, without copying (walks that
    // read reference counts see only the map's own); f must not change the map.
    template <class F>
    void forEachEntry(F&& f) const {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!removed_[i]) f(entries_[i].first, entries_[i].second);
    }
    // Live keys and values in insertion order.
    std::vector<Dynamic> keys() const;
    std::vector<Dynamic> values() const;
    // Live entries as {key, value} records, in insertion order.
    std::vector<Dynamic> pairs() const;
    // A new map of the same kind with the same entries.
    Ref<MapObj> copy() const;

    // Cached lookups (the interpreter's globals and operator table). A position names the same
    // key until layoutStamp() changes; version() changes on every write. Stamps and versions
    // are unique across all maps, so a cache keyed by (map, stamp) never sees a stale match.
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t position(const Dynamic& key) const { return find(normal(key)); }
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
    Dynamic getIndexed(const Dynamic& key) const;
    void setIndexed(const Dynamic& key, Dynamic value);
    // The value of a present key that the direct index holds, or null for every other key. A
    // Float key there is a whole number past the small-integer range, as scripts' sums make them.
    [[gnu::always_inline]] Dynamic* directValue(const Dynamic& key) const {
        if (flavor != Flavor::Int) return nullptr;
        size_t k;
        if (key.isInt())
            k = static_cast<uint32_t>(key.intValue());
        else if (key.isFloat() && key.floatValue() >= 0 && key.floatValue() < static_cast<double>(direct_.size()))
            k = static_cast<size_t>(static_cast<int64_t>(key.floatValue()));  // the truncation normal() makes (one signed conversion)
        else
            return nullptr;
        uint32_t at = k < direct_.size() ? direct_[k] : 0;
        return at ? const_cast<Dynamic*>(&entries_[at - 1].second) : nullptr;
    }
    Dynamic normal(const Dynamic& key) const;
    // IntMap keys, the most common in scripts, are hashed and compared inline.
    uint64_t hashKey(const Dynamic& k) const { return flavor == Flavor::Int ? static_cast<uint32_t>(k.intValue()) : hashOther(k); }
    bool sameKey(const Dynamic& a, const Dynamic& b) const {
        return flavor == Flavor::Int ? a.intValue() == b.intValue() : sameOther(a, b);
    }
    uint64_t hashOther(const Dynamic& k) const;
    bool sameOther(const Dynamic& a, const Dynamic& b) const;
    // The index cell and the entry position of a normalised key, or npos.
    size_t cellOfKey(const Dynamic& k) const;
    size_t find(const Dynamic& k) const;
    // Whether a normalised IntMap key is one of the directly indexed ones.
    bool isDirect(const Dynamic& k) const { return flavor == Flavor::Int && static_cast<uint32_t>(k.intValue()) < direct_.size(); }
    // Widens the direct index to a new small key when the keys are dense enough to pay for it.
    void widenDirectFor(const Dynamic& k);
    // Indexes the entry at `pos`, whose key is not in the map yet (the table has room).
    void addToIndex(size_t pos);
    void rebuildIndex();
    void compact();
    static uint64_t nextStamp() {
        static uint64_t next = 0;
        return ++next;
    }

    template <class T>
    using Storage = std::vector<T, CountedAllocator<T>>;
    Storage<std::pair<Dynamic, Dynamic>> entries_;  // null key + tombstone flag below marks removed
    Storage<bool> removed_;
    // The index: an open-addressed table (linear probing, a power of two in size, at most
    // three quarters used) of entry positions plus one; 0 marks a free cell, kGone a removed key.
    static constexpr uint32_t kFree = 0, kGone = UINT32_MAX;
    Storage<uint32_t> index_;
    // IntMap keys from 0 below its size skip the table: the entry position plus one of each, 0 when absent.
    Storage<uint32_t> direct_;
    size_t used_ = 0;  // cells that are not free, removed ones included
    size_t live_ = 0;  // keys in the map
    uint64_t layout_ = nextStamp();
    uint64_t version_ = layout_;
};

inline Ref<MapObj> makeMap(MapObj::Flavor f) { return make<MapObj>(f); }

}  // namespace runtime
