#include "backend/Difficulty.h"

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"

namespace backend {

using runtime::Dynamic;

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
    // From the last entry down to the second: trim it, and when that leaves it empty drop
    // the first empty entry of the list (an earlier one when there is one).
    for (size_t i = diffs.size() - 1; i >= 1; --i) {
        if (i >= diffs.size()) continue;
        diffs[i] = CoolUtil::trim(diffs[i]);
        if (diffs[i].empty())
            for (auto it = diffs.begin(); it != diffs.end(); ++it)
                if (it->empty()) {
                    diffs.erase(it);
                    break;
                }
    }
    if (diffs.empty() || diffs[0].empty()) return;
    auto next = runtime::makeArray();
    for (std::string& d : diffs) next->items.emplace_back(std::move(d));
    list = next;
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
