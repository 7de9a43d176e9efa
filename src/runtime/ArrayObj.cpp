/*
 * Implements the script array over the `items` vector and registers its methods for scripts under
 * the name "Array". Methods that change the array in place check the length limit where they can
 * grow it, then note the write, then touch `items`. slice, concat, copy, map and filter leave this
 * array alone and return a new one. Element tests go through equals(), and callbacks through
 * call().
 */
#include "runtime/ArrayObj.h"

#include <algorithm>

#include "runtime/Access.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Prefetch.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"

namespace runtime {

namespace {
// A position that may count from the end, clamped into [0, size].
size_t position(int64_t pos, size_t size) {
    // With 5 elements, -2 gives 3, -9 gives 0 and 9 gives 5. The result can equal size, which is a
    // valid place to insert or end a range but not an element to read.
    auto n = static_cast<int64_t>(size);
    if (pos < 0) pos = std::max<int64_t>(0, n + pos);
    return static_cast<size_t>(std::min(pos, n));
}
}  // namespace

ArrayObj::~ArrayObj() {
    // A large tree of values is freed element by element; fetching the objects a few
    // elements ahead, and the elements of nested arrays once their array has arrived,
    // overlaps the misses of reaching them. Short arrays (a chart note) skip the look-ahead.
    constexpr size_t kAhead = 8;
    const size_t n = items.size();
    auto fetchNested = [&](size_t at) {
        if (!items[at].isArray()) return;
        const ArrayItems& nested = static_cast<const ArrayObj*>(items[at].objectPtr())->items;
        if (!nested.empty()) fetchForWrite(nested.data());
    };
    size_t i = 0;
    // With 20 elements this loop frees 0 to 11, the next one 12 to 15 and the last one 16 to 19,
    // so no look-ahead reads past the end. An array of 4 or fewer goes straight to the last loop.
    for (; i + kAhead < n; ++i) {
        if (Object* o = items[i + kAhead].objectPtr()) fetchForWrite(o);
        fetchNested(i + kAhead / 2);
        items[i].reset();
    }
    for (; i + kAhead / 2 < n; ++i) {
        fetchNested(i + kAhead / 2);
        items[i].reset();
    }
    for (; i < n; ++i) items[i].reset();
    giveBackOwnBytes(sizeof(ArrayObj));
}

void ArrayObj::setOutside(int64_t i, Dynamic v) {
    // A negative index is ignored: nothing is written and nothing thrown.
    if (i < 0) return;
    noteWrite();
    // The highest index allowed is kMaxLength - 1, which gives a length of exactly kMaxLength. The
    // test comes before the resize, so a huge index allocates nothing.
    if (i >= kMaxLength) throwError("Array index out of range: " + std::to_string(i));
    if (static_cast<size_t>(i) == items.size()) {
        items.push_back(std::move(v));
        return;
    }
    // Writing index 5 of a 3-element array makes the length 6, with nulls at 3 and 4.
    items.resize(static_cast<size_t>(i) + 1);
    items[static_cast<size_t>(i)] = std::move(v);
}

int32_t ArrayObj::push(const Dynamic& v) {
    // The limit is checked only when the vector is full and must reallocate, which keeps the
    // common push cheap.
    if (items.size() == items.capacity()) checkGrowth(1);
    noteWrite();
    items.push_back(v);
    return length();
}

void ArrayObj::checkLength(size_t items) {
    if (items > static_cast<size_t>(kMaxLength)) throwError("Array too long: more than " + std::to_string(kMaxLength) + " items");
}

Dynamic ArrayObj::pop() {
    // An empty array gives null and is not noted as written; shift does the same.
    if (items.empty()) return Dynamic();
    noteWrite();
    Dynamic v = std::move(items.back());
    items.pop_back();
    return v;
}

Dynamic ArrayObj::shift() {
    if (items.empty()) return Dynamic();
    noteWrite();
    Dynamic v = std::move(items.front());
    // The remaining elements all move down one place, so the cost grows with the length.
    items.erase(items.begin());
    return v;
}

void ArrayObj::unshift(const Dynamic& v) {
    checkGrowth(1);
    noteWrite();
    items.insert(items.begin(), v);
}

void ArrayObj::insert(int32_t pos, const Dynamic& v) {
    checkGrowth(1);
    noteWrite();
    // Inserting at -1 puts the value before the last element; a position past the end appends it.
    items.insert(items.begin() + static_cast<ptrdiff_t>(position(pos, items.size())), v);
}

bool ArrayObj::remove(const Dynamic& v) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (equals(items[i], v)) {
            // The write is noted only once a match is found, so a failed removal does not count as
            // a change.
            noteWrite();
            items.erase(items.begin() + static_cast<ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

int32_t ArrayObj::indexOf(const Dynamic& v, std::optional<int32_t> from) const {
    // A start past the end leaves nothing to search and gives -1; one too far below zero searches
    // from the first element.
    for (size_t i = position(from.value_or(0), items.size()); i < items.size(); ++i)
        if (equals(items[i], v)) return static_cast<int32_t>(i);
    return -1;
}

int32_t ArrayObj::lastIndexOf(const Dynamic& v, std::optional<int32_t> from) const {
    if (items.empty()) return -1;
    int64_t start = from.value_or(length() - 1);
    // With 5 elements, -2 starts at index 3 and 10 is cut to 4. A start of -9 becomes -4, so the
    // loop never runs and the answer is -1; it is not clamped to 0 as in indexOf.
    if (start < 0) start += length();
    for (int64_t i = std::min<int64_t>(start, length() - 1); i >= 0; --i)
        if (equals(items[static_cast<size_t>(i)], v)) return static_cast<int32_t>(i);
    return -1;
}

bool ArrayObj::contains(const Dynamic& v) const { return indexOf(v, 0) >= 0; }

std::string ArrayObj::join(const std::string& sep) const {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        // Checked for each element, so a long join is timed while it runs and not only afterwards.
        ScriptWatch::checkTime();
        if (i) StringObj::append(out, sep);
        appendText(out, items[i]);
    }
    return out;
}

Ref<ArrayObj> ArrayObj::slice(int32_t pos, std::optional<int32_t> end) const {
    size_t a = position(pos, items.size());
    size_t b = end ? position(*end, items.size()) : items.size();
    // Of 5 elements, slice(1, -1) gives a = 1 and b = 4, so elements 1 to 3. A range that is empty
    // or reversed gives an empty array.
    if (b <= a) return makeArray();
    return makeArray(ArrayItems(items.begin() + static_cast<ptrdiff_t>(a), items.begin() + static_cast<ptrdiff_t>(b)));
}

Ref<ArrayObj> ArrayObj::splice(int32_t pos, int32_t len) {
    size_t a = position(pos, items.size());
    if (len <= 0) return makeArray();
    // Cuts len to what is left: splice(-2, 10) on 5 elements takes the last two.
    size_t b = std::min(items.size(), a + static_cast<size_t>(len));
    auto first = items.begin() + static_cast<ptrdiff_t>(a), last = items.begin() + static_cast<ptrdiff_t>(b);
    // The removed elements are copied out before erase destroys them.
    Ref<ArrayObj> out = makeArray(ArrayItems(first, last));
    noteWrite();
    items.erase(first, last);
    return out;
}

Ref<ArrayObj> ArrayObj::concat(const Ref<ArrayObj>& other) const {
    // The limit is tested before anything is copied. A null `other` gives a plain copy.
    if (other) checkGrowth(other->items.size());
    ArrayItems all = items;
    if (other) all.insert(all.end(), other->items.begin(), other->items.end());
    return makeArray(std::move(all));
}

Ref<ArrayObj> ArrayObj::copy() const { return makeArray(items); }

void ArrayObj::reverse() {
    noteWrite();
    std::reverse(items.begin(), items.end());
}

void ArrayObj::sort(const Dynamic& cmp) {
    ArrayItems a = items, tmp(a.size());
    auto before = [&](const Dynamic& x, const Dynamic& y) {
        Dynamic args[] = {x, y};
        return toFloat(call(cmp, args)) < 0;
    };
    // Sorted runs double in width each pass: 3, 1, 2 becomes 1, 3 | 2 and then 1, 2, 3. The right
    // run's element goes first only when it is strictly before the left one, so equal elements
    // keep their order. The bounds i < mid and j < hi hold whatever cmp answers.
    for (size_t width = 1; width < a.size(); width *= 2) {
        for (size_t lo = 0; lo < a.size(); lo += 2 * width) {
            size_t mid = std::min(lo + width, a.size()), hi = std::min(lo + 2 * width, a.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) tmp[k++] = before(a[j], a[i]) ? a[j++] : a[i++];
            while (i < mid) tmp[k++] = a[i++];
            while (j < hi) tmp[k++] = a[j++];
        }
        a.swap(tmp);
    }
    noteWrite();
    items = std::move(a);
}

Ref<ArrayObj> ArrayObj::map(const Dynamic& f) const {
    ArrayItems snapshot = items, out;
    out.reserve(snapshot.size());
    // The callback gets the element as its only argument, without an index.
    for (const Dynamic& v : snapshot) out.push_back(call(f, Args(&v, 1)));
    return makeArray(std::move(out));
}

Ref<ArrayObj> ArrayObj::filter(const Dynamic& f) const {
    ArrayItems snapshot = items, out;
    for (const Dynamic& v : snapshot)
        if (isTrue(call(f, Args(&v, 1)))) out.push_back(v);
    return makeArray(std::move(out));
}

void ArrayObj::resize(int32_t len) {
    // A negative length empties the array instead of failing.
    if (len < 0) len = 0;
    if (len > kMaxLength) throwError("Array index out of range: " + std::to_string(len));
    noteWrite();
    items.resize(static_cast<size_t>(len));
}

// The text form without wrapping this in a Dynamic, so an array nobody holds yet is safe.
std::string ArrayObj::toString() const { return "[" + join(",") + "]"; }

}  // namespace runtime

LUMEN_CLASS(runtime::ArrayObj, "Array", void) {
    using runtime::ArrayObj;
    b.property<&ArrayObj::length>("length");
    b.method<&ArrayObj::push>("push");
    b.method<&ArrayObj::pop>("pop");
    b.method<&ArrayObj::shift>("shift");
    b.method<&ArrayObj::unshift>("unshift");
    b.method<&ArrayObj::insert>("insert");
    b.method<&ArrayObj::remove>("remove");
    // The null default lets scripts leave out the optional last argument; lastIndexOf and slice do
    // the same.
    b.method<&ArrayObj::indexOf>("indexOf", {nullptr});
    b.method<&ArrayObj::lastIndexOf>("lastIndexOf", {nullptr});
    b.method<&ArrayObj::contains>("contains");
    b.method<&ArrayObj::join>("join");
    b.method<&ArrayObj::slice>("slice", {nullptr});
    b.method<&ArrayObj::splice>("splice");
    b.method<&ArrayObj::concat>("concat");
    b.method<&ArrayObj::copy>("copy");
    b.method<&ArrayObj::reverse>("reverse");
    b.method<&ArrayObj::sort>("sort");
    b.method<&ArrayObj::map>("map");
    b.method<&ArrayObj::filter>("filter");
    b.method<&ArrayObj::resize>("resize");
    b.method<&ArrayObj::toString>("toString");
}
