/*
 * Implements the script maps as a list of entries in insertion order plus two indexes that lead
 * from a key to its position in that list. direct_ is a plain array for small integer keys, and
 * index_ is an open-addressing hash table for the rest; both store position + 1. Removal leaves a
 * gap marked in removed_ until compact closes the gaps, so walks over entries_ must skip them.
 * Keys pass through normal before a lookup, and any step that moves entries must rebuild the
 * indexes. The end of the code registers one script class per flavour.
 */
#include "runtime/MapObj.h"

#include <algorithm>
#include <bit>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Values.h"

namespace runtime {

// Keys of a StringMap are texts and of an IntMap integers, whatever the caller passed.
Dynamic MapObj::normal(const Dynamic& key) const {
    // Null stays null in a StringMap instead of turning into text; hashOther and sameOther look at
    // isNull to tell it from a text.
    switch (flavor) {
        case Flavor::String: return key.isString() || key.isNull() ? key : Dynamic(toString(key));
        case Flavor::Int: return key.isInt() ? key : Dynamic(toInt(key));
        default: return key;
    }
}

uint64_t MapObj::hashOther(const Dynamic& k) const {
    switch (flavor) {
        case Flavor::String: return std::hash<std::string>()(k.stringValue()) ^ (k.isNull() ? 1 : 0);
        case Flavor::Int: break;  // hashed inline
        case Flavor::EnumValue:
            // Keys that are not enum values all hash to 0 and so share one probe chain, where
            // sameOther tells them apart.
            return k.isEnumValue() ? k.enumValuePtr()->hash() : 0;
        // Objects are told apart by address, not by content. Where objectPtr gives null, keys of
        // one kind share a hash and same() decides.
        case Flavor::Object: return std::hash<const void*>()(k.objectPtr() ? static_cast<const void*>(k.objectPtr()) : nullptr) ^ static_cast<size_t>(k.kind());
    }
    return 0;
}

bool MapObj::sameOther(const Dynamic& a, const Dynamic& b) const {
    switch (flavor) {
        case Flavor::String: return a.isNull() == b.isNull() && a.stringValue() == b.stringValue();
        case Flavor::Int: break;  // compared inline
        case Flavor::EnumValue:
            if (a.isEnumValue() != b.isEnumValue()) return false;  // hashed apart
            return a.isEnumValue() ? EnumValueObj::equal(*a.enumValuePtr(), *b.enumValuePtr(), EnumValueObj::Arguments::AsKeys) : equals(a, b);
        case Flavor::Object: return a.same(b);
    }
    return false;
}

namespace {
// Spreads any hash over the table's cells (nearby integer keys land far apart).
size_t cellOf(uint64_t hash, size_t mask) { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask; }
}  // namespace

size_t MapObj::cellOfKey(const Dynamic& k) const {
    if (index_.empty()) return npos;
    // Table sizes are powers of two, starting at 8, so size - 1 serves as the mask that wraps the
    // probe around.
    size_t mask = index_.size() - 1;
    // The loop has no other end than a match or a free cell, so the table must never fill up;
    // setIndexed sees to that.
    for (size_t i = cellOf(hashKey(k), mask);; i = (i + 1) & mask) {
        uint32_t c = index_[i];
        if (c == kFree) return npos;
        // A kGone cell is passed over, not taken for the end, because the key may have been placed
        // further on while that cell was in use.
        if (c != kGone && sameKey(entries_[c - 1].first, k)) return i;
    }
}

size_t MapObj::find(const Dynamic& k) const {
    // The cast comes before the subtraction: with a 64-bit size_t, 0 - 1 done in 32 bits would
    // give 4294967295 instead of npos.
    if (isDirect(k)) return static_cast<size_t>(direct_[static_cast<uint32_t>(k.intValue())]) - 1;  // 0 gives npos
    size_t cell = cellOfKey(k);
    return cell == npos ? npos : index_[cell] - 1;
}

// The entry must already be in entries_ and its key in neither index, as no search for an equal
// key is made here.
void MapObj::addToIndex(size_t pos) {
    ++live_;
    if (const Dynamic& k = entries_[pos].first; isDirect(k)) {
        direct_[static_cast<uint32_t>(k.intValue())] = static_cast<uint32_t>(pos + 1);
        return;
    }
    size_t mask = index_.size() - 1;
    size_t i = cellOf(hashKey(entries_[pos].first), mask);
    while (index_[i] != kFree && index_[i] != kGone) i = (i + 1) & mask;
    // used_ counts the cells that are not free, gone ones included, so reusing a gone cell leaves
    // it as it was.
    if (index_[i] == kFree) ++used_;
    index_[i] = static_cast<uint32_t>(pos + 1);
}

// A fresh table for the live entries, with room for as many again.
void MapObj::rebuildIndex() {
    size_t cells = 8;
    while (cells < (live_ + 1) * 2) cells *= 2;
    index_.assign(cells, kFree);
    direct_.assign(direct_.size(), 0);
    used_ = live_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) addToIndex(i);
}

// Small keys of a dense IntMap, the usual array-like use, are worth a direct slot each: the
// direct index holds at most about four slots per key.
void MapObj::widenDirectFor(const Dynamic& k) {
    if (flavor != Flavor::Int || k.intValue() < 0) return;
    size_t key = static_cast<size_t>(k.intValue());
    // Key 8 in a map of one entry is under the limit of 10 and widens direct_ to 16 slots; key 100
    // in a map of 8 entries is past the limit of 24 and goes to the hash table.
    if (key < direct_.size() || key >= 2 * live_ + 8) return;
    // This wipes the positions held so far, so the rebuild must follow at once.
    direct_.assign(std::max<size_t>(8, std::bit_ceil(key + 1)), 0);
    rebuildIndex();  // moves the keys now in range out of the table
}

Dynamic MapObj::getIndexed(const Dynamic& key) const {
    size_t pos = find(normal(key));
    // A missing key gives null, just as a key whose stored value is null does.
    return pos == npos ? Dynamic() : entries_[pos].second;
}

void MapObj::setIndexed(const Dynamic& key, Dynamic value) {
    // Only version_ is stamped: a set overwrites a value in place or appends an entry, and leaves
    // the positions of the others alone.
    version_ = nextStamp();
    Dynamic k = normal(key);
    if (size_t pos = find(k); pos != npos) {
        entries_[pos].second = std::move(value);
        return;
    }
    // Widening comes first, since it may make this key direct and so spare it a place in the hash
    // table.
    widenDirectFor(k);
    // Keeps a quarter of the cells free for cellOfKey to stop at: a table of 8 takes a sixth key
    // (24 > 24 is false) but is rebuilt before a seventh. An empty table also meets the test, so
    // the first hashed key creates it. The rebuild drops gone cells as well.
    if (!isDirect(k) && (used_ + 1) * 4 > index_.size() * 3) rebuildIndex();
    entries_.emplace_back(std::move(k), std::move(value));
    removed_.push_back(false);
    addToIndex(entries_.size() - 1);
}

bool MapObj::remove(const Dynamic& key) {
    Dynamic k = normal(key);
    size_t slot;
    if (isDirect(k)) {
        uint32_t& c = direct_[static_cast<uint32_t>(k.intValue())];
        if (c == kFree) return false;
        // The position is kept before the slot is cleared, as the entry is still to be emptied.
        slot = c - 1;
        c = kFree;
    } else {
        size_t cell = cellOfKey(k);
        if (cell == npos) return false;
        slot = index_[cell] - 1;
        // Marked gone, not free: a free cell here would cut the probe chain, and keys placed
        // beyond it could not be found.
        index_[cell] = kGone;
    }
    --live_;
    layout_ = version_ = nextStamp();
    removed_[slot] = true;
    // Drops the key and value now instead of holding them until the next compact.
    entries_[slot] = {};
    // With 17 entries this runs when 8 are live (16 < 17) but not with 9. Short lists are left
    // with their gaps, and waiting for half to be gone spreads the cost of a rebuild over many
    // removals.
    if (entries_.size() > 16 && live_ * 2 < entries_.size()) compact();
    return true;
}

void MapObj::compact() {
    decltype(entries_) live;
    live.reserve(live_);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) live.push_back(std::move(entries_[i]));
    // Live entries keep their order but get new positions, so every stored position is stale until
    // rebuildIndex has run.
    entries_ = std::move(live);
    removed_.assign(entries_.size(), false);
    rebuildIndex();
}

void MapObj::clear() {
    layout_ = version_ = nextStamp();
    entries_.clear();
    removed_.clear();
    index_.clear();
    // With direct_ empty as well, the map grows its indexes again from nothing.
    direct_.clear();
    used_ = live_ = 0;
}

std::vector<Dynamic> MapObj::keys() const {
    std::vector<Dynamic> out;
    out.reserve(live_);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out.push_back(entries_[i].first);
    return out;
}

std::vector<Dynamic> MapObj::values() const {
    std::vector<Dynamic> out;
    out.reserve(live_);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out.push_back(entries_[i].second);
    return out;
}

std::vector<Dynamic> MapObj::pairs() const {
    static const Symbol key("key"), value("value");
    std::vector<Dynamic> out;
    out.reserve(live_);
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (removed_[i]) continue;
        // Each entry gets an object of its own, so changing a pair does not touch the map's
        // entries.
        Ref<AnonObj> pair = makeAnon();
        pair->set(key, entries_[i].first);
        pair->set(value, entries_[i].second);
        out.emplace_back(std::move(pair));
    }
    return out;
}

Ref<MapObj> MapObj::copy() const {
    // Setting the live entries in order gives the copy the same order, without the gaps and with
    // indexes of its own.
    Ref<MapObj> out = makeMap(flavor);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!removed_[i]) out->set(entries_[i].first, entries_[i].second);
    return out;
}

namespace {

// The cast is unchecked; it holds because mapClass puts these methods on map classes only.
MapObj* self(Object* o) { return static_cast<MapObj*>(o); }

Member method(const char* name, int args, Member::Call call) {
    Member m;
    m.kind = Member::Kind::Method;
    m.name = Symbol(name);
    m.call = call;
    // Equal bounds declare an exact argument count, which the calls below count on when they read
    // a[0] and a[1] without looking at the size.
    m.minArgs = m.maxArgs = args;
    return m;
}

// A map's keys, values or entries as a script array, within the array limit: checked before
// the copy is made.
template <std::vector<Dynamic> (MapObj::*List)() const>
Dynamic listed(Object* o, Args) {
    ArrayObj::checkLength(self(o)->size());
    return Dynamic(makeArray((self(o)->*List)()));
}

// The script methods, shared by the four map classes.
std::vector<Member> mapMethods() {
    // The keys, values and both iterators are arrays filled at the time of the call, so a script
    // may change the map while it walks one.
    return {
        method("get", 1, +[](Object* o, Args a) { return self(o)->get(a[0]); }),
        method("set", 2, +[](Object* o, Args a) {
            self(o)->set(a[0], a[1]);
            return Dynamic();
        }),
        method("exists", 1, +[](Object* o, Args a) { return Dynamic(self(o)->exists(a[0])); }),
        method("remove", 1, +[](Object* o, Args a) { return Dynamic(self(o)->remove(a[0])); }),
        method("keys", 0, &listed<&MapObj::keys>),
        method("values", 0, &listed<&MapObj::values>),
        method("iterator", 0, &listed<&MapObj::values>),
        method("keyValueIterator", 0, &listed<&MapObj::pairs>),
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
    // Each flavour has its own static ClassInfo. An unset construct marks the first call, which
    // fills it in and registers it; later calls return the same object.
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
    // EnumValue leaves the switch to end here, so every path returns a class.
    return *mapClass<Flavor::EnumValue>("haxe.ds.EnumValueMap");
}

const ClassInfo* MapObj::classInfo() const { return &classFor(flavor); }

namespace {
// Its value is never read: computing it registers all four classes at program start, so scripts
// can find them by name before any map exists.
[[maybe_unused]] const bool mapsRegistered = (MapObj::classFor(MapObj::Flavor::String), MapObj::classFor(MapObj::Flavor::Int),
                                              MapObj::classFor(MapObj::Flavor::Object),
                                              MapObj::classFor(MapObj::Flavor::EnumValue), true);
}  // namespace

}  // namespace runtime
