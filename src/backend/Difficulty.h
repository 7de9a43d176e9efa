#pragma once
// The difficulty names of the current week and the chart-file suffix of each: the default
// difficulty has none, every other one "-" + its name in path form.
#include <optional>
#include <string>
#include <vector>

#include "backend/WeekData.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class Difficulty : public runtime::Object {
    LUMEN_OBJECT(Difficulty)

    static runtime::Ref<runtime::ArrayObj> defaultList;
    static std::string defaultDifficulty;
    static runtime::Ref<runtime::ArrayObj> list;

    // Entry num of list (the play screen's difficulty when none is given).
    static std::string getFilePath(const std::optional<int32_t>& num = std::nullopt);
    static runtime::Dynamic getString(const std::optional<int32_t>& num = std::nullopt);
    static std::string getDefault();
    // The index of the entry of list with that name, or -1.
    static int32_t indexOf(const std::string& name);
    static void resetList();
    static void copyFrom(const runtime::Ref<runtime::ArrayObj>& diffs);
    static void loadFromWeek(const runtime::Ref<WeekData>& week = nullptr);

    // What a player may pick for these songs (a week's, or the one played): the list without
    // the difficulties one of the songs has no chart file for. Every menu that offers a
    // difficulty calls it. When no difficulty has all its charts the list stays whole, and
    // choosing one shows which chart is missing.
    static void keepCharted(const std::vector<std::string>& songs);
    // For a song started outside the week menus: the list of the first week that holds it
    // (the default list when none does), kept to the difficulties it has charts for.
    static void loadForSong(const std::string& song);
};

}  // namespace backend
