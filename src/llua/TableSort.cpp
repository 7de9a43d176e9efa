#include "llua/TableSort.h"

#include <bit>

#include "llua/StackGuard.h"

namespace llua {

namespace {

constexpr int64_t kShortRange = 12;

[[noreturn]] void invalidOrder(lua_State* L) {
    luaL_error(L, "invalid order function for sorting");
    __builtin_unreachable();
}

}  // namespace

int TableSort::sort(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const auto count = static_cast<int64_t>(lua_objlen(L, 1));
    luaL_checkstack(L, 40, "");
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_settop(L, 2);
    if (count < 2) return 0;
    StackGuard::check(L);  // the order function or an `__lt` runs from here
    TableSort(L).introsort(1, count, 2 * std::bit_width(static_cast<uint64_t>(count)));
    return 0;
}

void TableSort::introsort(int64_t low, int64_t high, int depth) {
    while (high - low >= kShortRange) {
        if (depth-- == 0) return heapSort(low, high);
        // The median of the first, middle and last items: the last is then no lower than the
        // pivot and the first no higher, which ends the scans below for an order that holds.
        const int64_t middle = low + (high - low) / 2;
        if (itemsLess(high, low)) swap(low, high);
        if (itemsLess(middle, low))
            swap(middle, low);
        else if (itemsLess(high, middle))
            swap(middle, high);
        get(middle);  // the pivot, at the top of the stack while the range is split
        const int pivot = lua_gettop(L_);
        swap(middle, high - 1);
        int64_t i = low, j = high - 1;
        for (;;) {
            while (itemLess(++i, pivot))
                if (i >= high) invalidOrder(L_);
            while (lessThanItem(pivot, --j))
                if (j <= low) invalidOrder(L_);
            if (j < i) break;
            swap(i, j);
        }
        swap(high - 1, i);
        lua_pop(L_, 1);
        // The shorter side first, so the native stack holds no more than log n ranges.
        if (i - low < high - i) {
            introsort(low, i - 1, depth);
            low = i + 1;
        } else {
            introsort(i + 1, high, depth);
            high = i - 1;
        }
    }
    insertionSort(low, high);
}

void TableSort::insertionSort(int64_t low, int64_t high) {
    for (int64_t k = low + 1; k <= high; ++k) {
        get(k);
        const int item = lua_gettop(L_);
        int64_t j = k - 1;
        for (; j >= low && lessThanItem(item, j); --j) {
            get(j);
            set(j + 1);
        }
        set(j + 1);
    }
}

void TableSort::heapSort(int64_t low, int64_t high) {
    const int64_t count = high - low + 1;
    for (int64_t root = count / 2 - 1; root >= 0; --root) siftDown(low, root, count);
    for (int64_t last = count - 1; last > 0; --last) {
        swap(low, low + last);
        siftDown(low, 0, last);
    }
}

// Moves the item at `root` (counted from `low`) down the heap of the first `count` items.
void TableSort::siftDown(int64_t low, int64_t root, int64_t count) {
    for (int64_t child; (child = 2 * root + 1) < count; root = child) {
        if (child + 1 < count && itemsLess(low + child, low + child + 1)) ++child;
        if (!itemsLess(low + root, low + child)) return;
        swap(low + root, low + child);
    }
}

bool TableSort::less(int a, int b) {
    budget_.step();
    a = a < 0 ? lua_gettop(L_) + a + 1 : a;
    b = b < 0 ? lua_gettop(L_) + b + 1 : b;
    if (!ordered_) return lua_lessthan(L_, a, b);
    lua_pushvalue(L_, 2);
    lua_pushvalue(L_, a);
    lua_pushvalue(L_, b);
    lua_call(L_, 2, 1);
    const bool answer = lua_toboolean(L_, -1);
    lua_pop(L_, 1);
    return answer;
}

bool TableSort::itemLess(int64_t i, int b) {
    b = b < 0 ? lua_gettop(L_) + b + 1 : b;
    get(i);
    const bool answer = less(-1, b);
    lua_pop(L_, 1);
    return answer;
}

bool TableSort::lessThanItem(int a, int64_t i) {
    a = a < 0 ? lua_gettop(L_) + a + 1 : a;
    get(i);
    const bool answer = less(a, -1);
    lua_pop(L_, 1);
    return answer;
}

bool TableSort::itemsLess(int64_t i, int64_t j) {
    get(i);
    get(j);
    const bool answer = less(-2, -1);
    lua_pop(L_, 2);
    return answer;
}

void TableSort::swap(int64_t i, int64_t j) {
    get(i);
    get(j);
    set(i);
    set(j);
}

}  // namespace llua
