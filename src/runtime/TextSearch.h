#pragma once
// Plain text found in text, for every search a script makes by text (String.indexOf,
// lastIndexOf and split, StringTools.replace and contains): linear in the text whatever the
// two hold, where a naive search compares the whole part at every start (a part of a million
// 'a' then 'b' in a text of 'a' costs a million times the text).
//
// The forward search is the C library's memmem (two-way, linear, no table to hold); the
// backward one runs it over reversed stretches of the text. Both look at the script's time
// limit between stretches, each as long as the part or longer, so a stretch costs its own
// length and the part's once. The stretches start small and double up to a megabyte, so a
// search that ends near where it began (each piece of a split) costs that distance, not a
// megabyte (the sanitizer checks the whole range memmem is handed).
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace runtime {

class TextSearch {
public:
    static constexpr size_t npos = std::string_view::npos;
    // Where `part` first starts at or after `from` in `text`, npos for nowhere (the empty part
    // starts at `from` when it is within the text).
    static size_t find(std::string_view text, std::string_view part, size_t from = 0);
    // Where `part` last starts at or before `from` in `text`, npos for nowhere (the empty
    // part at `from`, or at the end of a shorter text).
    static size_t findLast(std::string_view text, std::string_view part, size_t from = npos);

private:
    static constexpr size_t kFirstStretch = size_t{1} << 12, kStretch = size_t{1} << 20;
    static size_t firstStretch(std::string_view part) { return part.size() > kFirstStretch ? part.size() : kFirstStretch; }
    static size_t nextStretch(size_t stretch, std::string_view part) { return std::min(stretch * 2, std::max(kStretch, part.size())); }
};

}  // namespace runtime
