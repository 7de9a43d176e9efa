#pragma once
// Asset lookup: turns a short key into a path, trying the current mod, then the globally
// running mods, then the mods root, before the game's own assets. Paths are relative to the
// working directory with "/" as separator. A library identifier ("songs:assets/songs/x")
// names the file after its colon; the library "shared" stands for plain "assets/shared/" paths.
// Every file test goes through SafePath, so keys from data never reach outside the trees.
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace backend {

class Paths : public runtime::Object {
    LUMEN_OBJECT(Paths)

    static const std::string SOUND_EXTENSION;  // "ogg"
    static const std::string VIDEO_EXTENSION;  // "mp4"
    // The week library's folder under assets/, always lower case; none until a level is set.
    static std::optional<std::string> currentLevel;

    static std::string getPath(const std::string& file, const std::string& type = "TEXT",
                               const std::optional<std::string>& library = std::nullopt, bool modsAllowed = false);
    static std::string getLibraryPath(const std::string& file, const std::string& library = "shared");
    static std::string getLibraryPathForce(const std::string& file, const std::string& library,
                                           const std::optional<std::string>& level = std::nullopt);
    static std::string getSharedPath(const std::string& file = "");
    static void setCurrentLevel(const std::optional<std::string>& name);

    static std::string modFolders(const std::string& key);
    static std::string mods(const std::string& key = "");
    static std::string modsFont(const std::string& key);
    static std::string modsImages(const std::string& key);
    static std::string modsImagesJson(const std::string& key);
    static std::string modsJson(const std::string& key);
    static std::string modsSounds(const std::string& path, const std::string& key);
    static std::string modsTxt(const std::string& key);
    static std::string modsVideo(const std::string& key);
    static std::string modsXml(const std::string& key);

    static bool fileExists(const std::string& key, const std::string& type, bool ignoreMods = false,
                           const std::optional<std::string>& library = std::nullopt);
    static std::optional<std::string> getTextFromFile(const std::string& key, bool ignoreMods = false);
    static std::string formatToSongPath(const std::string& path);

    static std::string txt(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string xml(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string json(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string lua(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string shaderFragment(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string shaderVertex(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::string font(const std::string& key);
    static std::string video(const std::string& key);

    // Whether the asset libraries hold an identifier (plain path or "library:path").
    static bool libraryHas(const std::string& id);
    // The file behind an identifier: the part after the library prefix.
    static std::string libraryFile(const std::string& id);
};

}  // namespace backend
