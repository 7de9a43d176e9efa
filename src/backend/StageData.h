#pragma once
// Stage files (stages/<name>.json, lenient JSON): the default record, the lookup over the
// mod folders and the shared assets, the built-in stage of each base song, and the asset
// folder that the next screen must use for a loaded chart.
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace backend {

class StageData : public runtime::Object {
    LUMEN_OBJECT(StageData)

    // Set by loadDirectory; the loading step before the next screen takes and clears it.
    static std::optional<std::string> forceNextDirectory;

    static runtime::Dynamic dummy();
    static runtime::Dynamic getStageFile(const std::string& stage);
    static std::string vanillaSongStage(const std::string& songName);
    static void loadDirectory(const runtime::Dynamic& SONG);
};

}  // namespace backend
