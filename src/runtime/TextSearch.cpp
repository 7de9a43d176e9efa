#include "runtime/TextSearch.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "runtime/CountedAllocator.h"
#include "runtime/ScriptWatch.h"

namespace runtime {

size_t TextSearch::find(std::string_view text, std::string_view part, size_t from) {
    if (from > text.size()) return npos;
    if (part.empty()) return from;
    for (size_t at = from, stretch = firstStretch(part); text.size() - at >= part.size(); at += stretch, stretch = nextStretch(stretch, part)) {
        ScriptWatch::checkTime();
        const size_t looked = std::min(text.size() - at, stretch + part.size() - 1);  // the stretch's starts and their ends
        if (const void* hit = memmem(text.data() + at, looked, part.data(), part.size())) return static_cast<const char*>(hit) - text.data();
        if (looked < stretch + part.size() - 1) break;
    }
    return npos;
}

size_t TextSearch::findLast(std::string_view text, std::string_view part, size_t from) {
    if (part.empty()) return std::min(from, text.size());
    if (part.size() > text.size()) return npos;
    // Reversed, the last start of the part is the first of the reversed part: each stretch of
    // the text, from the end, is looked over reversed (the copies are the script's, counted).
    using Counted = std::vector<char, CountedAllocator<char>>;
    const Counted reversedPart(part.rbegin(), part.rend());
    Counted reversed;
    size_t stretch = firstStretch(part);
    for (size_t end = std::min(text.size(), from == npos ? npos : from + part.size()); end >= part.size(); stretch = nextStretch(stretch, part)) {
        ScriptWatch::checkTime();
        const size_t start = end > stretch + part.size() - 1 ? end - (stretch + part.size() - 1) : 0;
        reversed.assign(text.rend() - static_cast<std::ptrdiff_t>(end), text.rend() - static_cast<std::ptrdiff_t>(start));
        if (const void* hit = memmem(reversed.data(), reversed.size(), reversedPart.data(), reversedPart.size()))
            return end - static_cast<size_t>(static_cast<const char*>(hit) - reversed.data()) - part.size();
        if (start == 0) break;
        end = start + part.size() - 1;  // the next stretch's starts end where this one's began
    }
    return npos;
}

}  // namespace runtime
