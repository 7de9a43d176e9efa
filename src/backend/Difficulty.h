#pragma once
// The difficulty names of the current week and the chart-file suffix of each: the default
// difficulty has none, every other one "-" + its name in path form.
#include <optional>
#include <string>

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
    static void resetList();
    static void copyFrom(const runtime::Ref<runtime::ArrayObj>& diffs);
    static void loadFromWeek(const runtime::Ref<WeekData>& week = nullptr);
};

}  // namespace backend
