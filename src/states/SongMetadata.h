#pragma once
// One row of the free-play list: a song of a week, with the mod folder it came from and the
// difficulty last shown for it.
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace states {

class SongMetadata : public runtime::Object {
    LUMEN_OBJECT(SongMetadata)
    SongMetadata(std::string song, int32_t week, std::string songCharacter, int32_t color);

    std::string songName;
    int32_t week = 0;  // the week's position in WeekData.weeksList
    std::string songCharacter;
    int32_t color = 0;
    std::string folder;  // the mod folder current when the row was made
    std::optional<std::string> lastDifficulty;
};

}  // namespace states
