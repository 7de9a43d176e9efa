#pragma once
// A copy of a list to walk while the walk may change the list (callbacks add, remove or
// destroy members), made in storage kept for the next copy: a list walked every frame then
// costs no allocation once its copies have grown to its size. Storage grows by half again at
// least, so a list that grows by a few members between walks (the notes in play) does not
// make its copy anew at every walk.
//
// Each thread keeps the spare storage of one element type; walks may nest (a callback walks
// the same list again), and each snapshot alive at a time has storage of its own. A snapshot
// empties its storage before handing it back, so spare storage never holds an element (no
// game object outlives its last list through it).
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace runtime {

template <class T>
class ListSnapshot {
public:
    template <class List>
    explicit ListSnapshot(const List& source) {
        auto& free = spare();
        if (!free.empty()) {
            items_ = std::move(free.back());
            free.pop_back();
        }
        const auto size = static_cast<size_t>(std::distance(source.begin(), source.end()));
        if (size > items_.capacity()) items_.reserve(std::max(size, items_.capacity() + items_.capacity() / 2));
        items_.assign(source.begin(), source.end());
    }
    ~ListSnapshot() {
        items_.clear();
        spare().push_back(std::move(items_));
    }
    ListSnapshot(const ListSnapshot&) = delete;
    ListSnapshot& operator=(const ListSnapshot&) = delete;

    const std::vector<T>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::vector<std::vector<T>>& spare() {
        static thread_local std::vector<std::vector<T>> storage;
        return storage;
    }
    std::vector<T> items_;
};

}  // namespace runtime
