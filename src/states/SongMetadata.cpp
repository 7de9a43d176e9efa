/*
 * Builds a free-play row and registers its fields under the names they are reached by at run time.
 */
#include "states/SongMetadata.h"

#include "backend/Mods.h"

namespace states {

// The folder is read from the current mod directory here, so the caller selects the song's mod
// before making the row.
SongMetadata::SongMetadata(std::string song, int32_t week, std::string songCharacter, int32_t color)
    : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)), color(color), folder(backend::Mods::currentModDirectory) {}

}  // namespace states

LUMEN_CLASS(states::SongMetadata, "states.SongMetadata", void) {
    using states::SongMetadata;
    b.constructor<std::string, int32_t, std::string, int32_t>();
    b.var<&SongMetadata::songName>("songName");
    b.var<&SongMetadata::week>("week");
    b.var<&SongMetadata::songCharacter>("songCharacter");
    b.var<&SongMetadata::color>("color");
    b.var<&SongMetadata::folder>("folder");
    b.var<&SongMetadata::lastDifficulty>("lastDifficulty");
}
