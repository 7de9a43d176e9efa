#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/CountedAllocator.h"

namespace runtime {

// The elements of a script array. Most arrays are short (a chart note is four values), so
// their storage comes from the small-block pool.
using ArrayItems = std::vector<Dynamic, CountedAllocator<Dynamic>>;

// A script array: shared and mutable, so every holder sees the same elements. The methods
// that change the elements note the write (Object::noteWrite); C++ code that changes `items`
// of an array a cache may watch calls noteWrite itself.
//
// The script methods follow the usual array rules: negative positions count from the end
// where a position is taken (insert, slice, splice), element tests use the runtime's
// equality (runtime::equals), and callbacks (sort, map, filter) may change the array they
// walk without harm: each walks a snapshot.
class ArrayObj final : public Object {
public:
    // The object's own bytes are counted here, its items by their allocator.
    ArrayObj() noexcept { countOwnBytes(sizeof(ArrayObj)); }
    explicit ArrayObj(ArrayItems v) noexcept : items(std::move(v)) { countOwnBytes(sizeof(ArrayObj)); }
    explicit ArrayObj(const std::vector<Dynamic>& v) : items(v.begin(), v.end()) { countOwnBytes(sizeof(ArrayObj)); }
    explicit ArrayObj(std::vector<Dynamic>&& v) : items(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end())) {
        countOwnBytes(sizeof(ArrayObj));
    }
    ArrayObj(std::initializer_list<Dynamic> v) : items(v) { countOwnBytes(sizeof(ArrayObj)); }
    ~ArrayObj() override;
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::Array; }

    // The most items an array holds: a write far past the end, or growth without end (`a =
    // a.concat(a)` in a loop), fails instead of allocating without limit.
    static constexpr int64_t kMaxLength = int64_t(1) << 26;
    // Fails when an array of this many items would pass kMaxLength: for code that builds one,
    // before it allocates.
    static void checkLength(size_t items);

    // Reading past the end gives null; writing past it grows the array with nulls.
    Dynamic get(int64_t i) const { return i >= 0 && static_cast<size_t>(i) < items.size() ? items[i] : Dynamic(); }
    // Inline: the interpreters' `a[i] = v` (an item there, or the next one where there is room).
    [[gnu::always_inline]] void set(int64_t i, Dynamic v) {
        if (i >= 0 && static_cast<size_t>(i) < items.size()) {
            noteWrite();
            items[static_cast<size_t>(i)] = std::move(v);
        } else if (static_cast<size_t>(i) == items.size() && items.size() < items.capacity() && i < kMaxLength) {
            noteWrite();
            items.emplace_back(std::move(v));  // filling in order, with room: no call
        } else {
            setOutside(i, std::move(v));
        }
    }
    int32_t length() const { return static_cast<int32_t>(items.size()); }

    int32_t push(const Dynamic& v);
    Dynamic pop();
    Dynamic shift();
    void unshift(const Dynamic& v);
    void insert(int32_t pos, const Dynamic& v);
    // Removes the first equal element; whether there was one.
    bool remove(const Dynamic& v);
    int32_t indexOf(const Dynamic& v, std::optional<int32_t> from) const;
    int32_t lastIndexOf(const Dynamic& v, std::optional<int32_t> from) const;
    bool contains(const Dynamic& v) const;
    std::string join(const std::string& sep) const;
    Ref<ArrayObj> slice(int32_t pos, std::optional<int32_t> end) const;
    // Removes len elements from pos and returns them.
    Ref<ArrayObj> splice(int32_t pos, int32_t len);
    Ref<ArrayObj> concat(const Ref<ArrayObj>& other) const;
    Ref<ArrayObj> copy() const;
    void reverse();
    // A stable merge sort by cmp(a, b) < 0. The elements are put back only when every call
    // returned, so a comparator that throws leaves the array as it was, and an inconsistent
    // one cannot make the sort read out of bounds.
    void sort(const Dynamic& cmp);
    Ref<ArrayObj> map(const Dynamic& f) const;
    Ref<ArrayObj> filter(const Dynamic& f) const;
    // Grows with nulls or cuts to len.
    void resize(int32_t len);
    std::string toString() const;

    ArrayItems items;

private:
    void setOutside(int64_t i, Dynamic v);
    // Fails when `more` items would take the array past kMaxLength.
    void checkGrowth(size_t more) const { checkLength(items.size() + more); }
};

inline Ref<ArrayObj> makeArray() { return makeValue<ArrayObj>(); }
inline Ref<ArrayObj> makeArray(ArrayItems v) { return makeValue<ArrayObj>(std::move(v)); }
inline Ref<ArrayObj> makeArray(const std::vector<Dynamic>& v) { return makeValue<ArrayObj>(v); }
inline Ref<ArrayObj> makeArray(std::vector<Dynamic>&& v) { return makeValue<ArrayObj>(std::move(v)); }
inline Ref<ArrayObj> makeArray(std::initializer_list<Dynamic> v) { return makeValue<ArrayObj>(v); }

}  // namespace runtime
