#pragma once
// The asset libraries: named views of folders under the game's root (the working folder
// unless rootPath says otherwise). An asset ID is "library:path" or a plain path of the
// library "default"; the path is relative to the root and must lie in one of the library's
// folders:
//
//   default      assets/          songs   assets/songs/
//   week_assets  assets/          videos  assets/videos/
//
// IDs come from data files, so absolute paths, "..", backslashes and empty parts are
// refused: such an ID exists nowhere. Sounds are decoded once and cached by ID until
// unloaded. Fonts are also known by the names they were registered under.
#include <optional>
#include <string>
#include <vector>

#include "openfl/media/Sound.h"
#include "runtime/ClassBuilder.h"

namespace openfl::utils {

class Assets : public runtime::Object {
    LUMEN_OBJECT(Assets)

    static std::string rootPath;  // ends with "/"

    static void registerLibrary(const std::string& name, std::vector<std::string> folders);
    static bool hasLibrary(const std::string& name);
    // Whether the ID names a file of its library of that kind (empty type: any kind).
    static bool exists(const std::string& id, const std::optional<std::string>& type);
    // The file behind an ID, or nothing when it is not an asset.
    static std::optional<std::string> getPath(const std::string& id);
    static std::optional<std::string> getBytes(const std::string& id);
    // The text of a text asset, or null.
    static runtime::Dynamic getText(const std::string& id);
    static runtime::Ref<media::Sound> getSound(const std::string& id, bool useCache);
    static runtime::Ref<media::Sound> getMusic(const std::string& id, bool useCache) { return getSound(id, useCache); }
    static bool isSoundCached(const std::string& id);
    static void unloadSound(const std::string& id);
    static void clearSoundCache();

    static void registerFont(const std::string& name, const std::string& path);
    // The file of a font by registered name, or by asset ID; nothing when it is neither.
    static std::optional<std::string> fontPath(const std::string& nameOrId);
};

}  // namespace openfl::utils
