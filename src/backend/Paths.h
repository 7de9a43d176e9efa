#pragma once
// Asset lookup: turns a short key into a path, trying the current mod, then the globally
// running mods, then the mods root, before the game's own assets. Paths are relative to the
// working directory with "/" as separator. A library identifier ("songs:assets/songs/x")
// names the file after its colon; the library "shared" stands for plain "assets/shared/" paths.
// Every file test goes through SafePath, so keys from data never reach outside the trees.
//
// Images and sounds load once into tracked caches keyed by the path they were found under.
// A screen releases in two steps: clearStoredMemory at its start drops untracked graphics
// and the sounds the previous screen did not ask for, and forgets the requests;
// clearUnusedMemory after its loading destroys the tracked graphics it did not ask for.
// Keys in dumpExclusions (the menu music) survive both.
#include <optional>
#include <string>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "openfl/media/Sound.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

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

    static runtime::Ref<runtime::MapObj> currentTrackedAssets;  // key -> FlxGraphic
    static runtime::Ref<runtime::MapObj> currentTrackedSounds;  // key -> Sound
    static runtime::Ref<runtime::ArrayObj> localTrackedAssets;  // keys asked for since the last clearStoredMemory
    static runtime::Ref<runtime::ArrayObj> dumpExclusions;      // keys never released

    // The key `image` caches its picture under: the mods' file first, then the game's (what a
    // preload names so that the load takes its picture).
    static std::string imageKey(const std::string& image);
    static runtime::Ref<flixel::graphics::FlxGraphic> image(const std::string& key,
                                                           const std::optional<std::string>& library = std::nullopt,
                                                           bool allowGPU = true);
    // An image's frames cut by the description beside it (images/<key>.xml, .txt or .json,
    // mods first); null when the image or the description is missing.
    static runtime::Ref<flixel::graphics::frames::FlxAtlasFrames> getSparrowAtlas(const std::string& key,
                                                                                 const std::optional<std::string>& library = std::nullopt,
                                                                                 bool allowGPU = true);
    static runtime::Ref<flixel::graphics::frames::FlxAtlasFrames> getPackerAtlas(const std::string& key,
                                                                                const std::optional<std::string>& library = std::nullopt,
                                                                                bool allowGPU = true);
    // TexturePacker JSON with its frame durations.
    static runtime::Ref<flixel::graphics::frames::FlxAtlasFrames> getAsepriteAtlas(const std::string& key,
                                                                                  const std::optional<std::string>& library = std::nullopt,
                                                                                  bool allowGPU = true);
    // Whichever description the image has, preferring .xml, then .json, then .txt.
    static runtime::Ref<flixel::graphics::frames::FlxAtlasFrames> getAtlas(const std::string& key,
                                                                          const std::optional<std::string>& library = std::nullopt,
                                                                          bool allowGPU = true);
    // The page an atlas folder (a name as `image` takes it) loads without a description
    // given: the first of spritemap, spritemap1 to spritemap9 whose description reads (its
    // text goes to `description` when given).
    static std::optional<std::string> animateAtlasPage(const std::string& folder, std::string* description = nullptr);
    // Loads an animation atlas into `sprite` (through its loadAtlasEx). folderOrImage is a
    // folder under images/ holding spritemap.json (or the first of spritemap1 to spritemap9)
    // with its image and Animation.json, or an image used as it is. A description file
    // given by path that cannot be read throws. An atlas the sprite refuses is reported to
    // LoadFaults under its folder's name (or the file given), and the error goes on to the caller.
    static void loadAnimateAtlas(const runtime::Dynamic& sprite, const runtime::Dynamic& folderOrImage,
                                 const std::optional<std::string>& spriteJson = std::nullopt,
                                 const std::optional<std::string>& animationJson = std::nullopt);
    static runtime::Ref<flixel::graphics::FlxGraphic> cacheBitmap(const std::string& file,
                                                                 const runtime::Ref<openfl::display::BitmapData>& bitmap = nullptr,
                                                                 bool allowGPU = true);
    static runtime::Ref<openfl::media::Sound> returnSound(const std::optional<std::string>& path, const std::string& key,
                                                          const std::optional<std::string>& library = std::nullopt);
    static runtime::Ref<openfl::media::Sound> sound(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static runtime::Ref<openfl::media::Sound> music(const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static runtime::Ref<openfl::media::Sound> soundRandom(const std::string& key, int32_t min, int32_t max,
                                                          const std::optional<std::string>& library = std::nullopt);
    static runtime::Ref<openfl::media::Sound> inst(const std::string& song);
    static runtime::Ref<openfl::media::Sound> voices(const std::string& song, const std::optional<std::string>& postfix = std::nullopt);
    // Whether the vocal track `voices` would load has a file, in a mod or the game (it may
    // still not load).
    static bool hasVoicesFile(const std::string& song, const std::optional<std::string>& postfix = std::nullopt);
    // The name of that file in its song's folder: "Voices.ogg", "Voices-Player.ogg".
    static std::string voicesFileName(const std::optional<std::string>& postfix = std::nullopt);
    static void excludeAsset(const std::string& key);
    static void clearStoredMemory();
    static void clearUnusedMemory();

    // Whether the asset libraries hold an identifier (plain path or "library:path").
    static bool libraryHas(const std::string& id);
    // The file behind an identifier: the part after the library prefix.
    static std::string libraryFile(const std::string& id);
};

}  // namespace backend
