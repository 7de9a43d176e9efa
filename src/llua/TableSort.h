#pragma once
// table.sort in place of LuaJIT's, whose quicksort costs n² comparisons on an array laid out
// against its median-of-three pivot (200,000 numbers: 10^10 comparisons) and which never looks
// at the clock while it compares plain values. Ours is an introsort: the same median-of-three
// quicksort, which falls back to a heap sort once it has split a range more than twice the
// depth an even split would take, and an insertion sort for short ranges; so no array costs
// more than n log n comparisons. Each comparison is a step of the script watch (StepBudget),
// so a long sort ends at the time limit, and the stack is checked before the first call back.
//
// As the library's: the items are read and written raw from 1 to the length, compared with the
// order function or `<` (with `__lt`), the library's argument errors, and "invalid order
// function for sorting" when an order that says an item is below itself runs a scan off its
// range. The order in which equal items end is not the library's (neither promises one).
#include <lua.hpp>

#include <cstdint>

#include "llua/StepBudget.h"

namespace llua {

class TableSort {
public:
    // The table.sort function.
    static int sort(lua_State* L);

private:
    explicit TableSort(lua_State* L) : L_(L), budget_(L), ordered_(!lua_isnil(L, 2)) {}
    void introsort(int64_t low, int64_t high, int depth);
    void insertionSort(int64_t low, int64_t high);
    void heapSort(int64_t low, int64_t high);
    void siftDown(int64_t low, int64_t root, int64_t count);
    // Whether the value at stack index `a` goes before the one at `b`.
    bool less(int a, int b);
    // Whether item i goes before the value at stack index `b`, and the other way round.
    bool itemLess(int64_t i, int b);
    bool lessThanItem(int a, int64_t i);
    bool itemsLess(int64_t i, int64_t j);
    void swap(int64_t i, int64_t j);
    void get(int64_t i) { lua_rawgeti(L_, 1, static_cast<int>(i)); }
    void set(int64_t i) { lua_rawseti(L_, 1, static_cast<int>(i)); }

    lua_State* L_;
    StepBudget budget_;
    bool ordered_;  // an order function is at index 2
};

}  // namespace llua
