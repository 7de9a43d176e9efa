#include "backend/Difficulty.h"

#include <algorithm>

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/Song.h"

namespace backend {

using runtime::Dynamic;

namespace {

// The entries the walk leaves: from the last entry down to the second, trim it, and when
// that leaves it empty drop the first empty entry of the list (an earlier one when there is
// one). Done in one pass: entries the walk has not reached are empty only when they were
// split empty, and those are dropped front first; an entry left empty stays where the walk is
// and drops one of them a step until none is before it, then itself.
std::vector<std::string> walkedBack(std::vector<std::string> diffs) {
    std::vector<size_t> splitEmpty;
    for (size_t i = 0; i < diffs.size(); ++i)
        if (diffs[i].empty()) splitEmpty.push_back(i);
    std::vector<bool> dropped(diffs.size());
    std::vector<std::string> walked;  // the entries kept behind the walk, last first
    size_t nextEmpty = 0, left = diffs.size(), at = diffs.size() - 1;
    for (; left >= 2; --left) {
        while (dropped[at]) --at;
        diffs[at] = CoolUtil::trim(diffs[at]);
        if (!diffs[at].empty()) {
            walked.push_back(std::move(diffs[at]));
            dropped[at--] = true;
            continue;
        }
        while (nextEmpty < splitEmpty.size() && dropped[splitEmpty[nextEmpty]]) ++nextEmpty;
        const size_t first = nextEmpty < splitEmpty.size() ? std::min(splitEmpty[nextEmpty], at) : at;
        dropped[first] = true;
        if (first == at) --at;
    }
    while (dropped[at]) --at;
    walked.push_back(std::move(diffs[at]));
    return {walked.rbegin(), walked.rend()};
}

}  // namespace

runtime::Ref<runtime::ArrayObj> Difficulty::defaultList = runtime::makeArray({"Easy", "Normal", "Hard"});
std::string Difficulty::defaultDifficulty = "Normal";
runtime::Ref<runtime::ArrayObj> Difficulty::list = runtime::makeArray();

std::string Difficulty::getFilePath(const std::optional<int32_t>& num) {
    Dynamic entry = getString(num);
    // An index outside the list has no entry; it reads like the default difficulty.
    if (entry.isNull()) return "";
    std::string name = runtime::toString(entry);
    return Paths::formatToSongPath(name == defaultDifficulty ? "" : "-" + name);
}

Dynamic Difficulty::getString(const std::optional<int32_t>& num) {
    return list ? list->get(num.value_or(PlaySession::storyDifficulty)) : Dynamic();
}

std::string Difficulty::getDefault() { return defaultDifficulty; }

int32_t Difficulty::indexOf(const std::string& name) {
    for (size_t i = 0; list && i < list->items.size(); ++i)
        if (runtime::toString(list->items[i]) == name) return static_cast<int32_t>(i);
    return -1;
}

void Difficulty::resetList() { list = runtime::makeArray(defaultList ? defaultList->items : runtime::ArrayItems{}); }

void Difficulty::copyFrom(const runtime::Ref<runtime::ArrayObj>& diffs) {
    list = runtime::makeArray(diffs ? diffs->items : runtime::ArrayItems{});
}

void Difficulty::loadFromWeek(const runtime::Ref<WeekData>& given) {
    runtime::Ref<WeekData> week = given ? given : WeekData::getCurrentWeek();
    Dynamic text = week ? week->difficulties : Dynamic();
    std::string diffStr = text.isNull() ? "" : runtime::toString(text);
    if (diffStr.empty()) {
        resetList();
        return;
    }
    std::vector<std::string> diffs;
    std::string whole = CoolUtil::trim(diffStr);
    for (size_t start = 0;;) {
        size_t comma = whole.find(',', start);
        diffs.push_back(whole.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    diffs = walkedBack(std::move(diffs));
    if (diffs.empty() || diffs[0].empty()) return;
    auto next = runtime::makeArray();
    for (std::string& d : diffs) next->items.emplace_back(std::move(d));
    list = next;
}

void Difficulty::loadForSong(const std::string& song) {
    WeekData::reloadWeekFiles(false);
    const std::string wanted = Paths::formatToSongPath(song);
    runtime::Ref<WeekData> holder;
    for (size_t w = 0; !holder && WeekData::weeksList && w < WeekData::weeksList->items.size(); ++w) {
        runtime::Ref<WeekData> week(WeekData::weeksLoaded->get(WeekData::weeksList->items[w]).as<WeekData>());
        const runtime::ArrayObj* songs = week ? week->songs.arrayPtr() : nullptr;
        for (size_t s = 0; !holder && songs && s < songs->items.size(); ++s)
            if (const runtime::ArrayObj* entry = songs->items[s].arrayPtr(); entry && Paths::formatToSongPath(runtime::toString(entry->get(0))) == wanted)
                holder = week;
    }
    if (holder) loadFromWeek(holder);
    else resetList();
    keepCharted({song});
}

void Difficulty::keepCharted(const std::vector<std::string>& songs) {
    if (!list) return;
    auto charted = runtime::makeArray();
    for (int32_t i = 0; i < static_cast<int32_t>(list->items.size()); ++i) {
        const std::string suffix = getFilePath(i);
        if (std::all_of(songs.begin(), songs.end(), [&](const std::string& song) { return Song::chartFile(song + suffix, song).has_value(); }))
            charted->items.push_back(list->items[i]);
    }
    if (!charted->items.empty()) list = charted;
}

}  // namespace backend

LUMEN_CLASS(backend::Difficulty, "backend.Difficulty", void) {
    using backend::Difficulty;
    b.staticVar<&Difficulty::defaultList>("defaultList");
    b.staticVar<&Difficulty::defaultDifficulty>("defaultDifficulty");
    b.staticVar<&Difficulty::list>("list");
    b.staticMethod<&Difficulty::getFilePath>("getFilePath", {nullptr});
    b.staticMethod<&Difficulty::getString>("getString", {nullptr});
    b.staticMethod<&Difficulty::getDefault>("getDefault");
    b.staticMethod<&Difficulty::resetList>("resetList");
    b.staticMethod<&Difficulty::copyFrom>("copyFrom");
    b.staticMethod<&Difficulty::loadFromWeek>("loadFromWeek", {nullptr});
}
