/*
 * Finds the game's files by name, with the mod folders ahead of the game's own assets, and keeps
 * the pictures and sounds loaded from them. Path methods build a name and mostly fall back to one
 * that may not exist, so the loaders test it before they read. image() and returnSound() answer
 * from currentTrackedAssets and currentTrackedSounds when they can, and note each key asked for in
 * localTrackedAssets. The two clearing methods work from that list: clearStoredMemory() drops
 * unasked sounds and starts the list anew, and a later clearUnusedMemory() drops the graphics not
 * asked for since.
 */
#include "backend/Paths.h"

#include <unordered_map>
#include <unordered_set>

#include "backend/ClientPrefs.h"
#include "backend/LoadFaults.h"
#include "backend/Mods.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "openfl/system/System.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace backend {

// Held without the dot; the methods that build file names add it.
const std::string Paths::SOUND_EXTENSION = "ogg";
const std::string Paths::VIDEO_EXTENSION = "mp4";
// Lower-case folder name of the level's own assets, which getPath() tries before the shared ones.
std::optional<std::string> Paths::currentLevel;
// Graphics by the file name they were loaded under, which may carry a library prefix. The same
// name is their key in flixel's bitmap cache, and the code below relies on the two matching.
runtime::Ref<runtime::MapObj> Paths::currentTrackedAssets = runtime::makeMap(runtime::MapObj::Flavor::String);
// Sounds by file name, here without a library prefix.
runtime::Ref<runtime::MapObj> Paths::currentTrackedSounds = runtime::makeMap(runtime::MapObj::Flavor::String);
// Keys asked for since the last clearStoredMemory(), for pictures and sounds alike. Repeated
// requests add repeated keys; keySet() folds them.
runtime::Ref<runtime::ArrayObj> Paths::localTrackedAssets = runtime::makeArray();
// Keys that the sweeps of tracked graphics and sounds leave alone even when nobody asked for them.
runtime::Ref<runtime::ArrayObj> Paths::dumpExclusions = runtime::makeArray({"assets/shared/music/menuTheme.ogg"});

namespace {

using flixel::graphics::FlxGraphic;
using openfl::display::BitmapData;
using openfl::media::Sound;

// The sweeps test every cached key against these lists, so they are turned into sets once. A null
// list counts as empty.
std::unordered_set<std::string> keySet(const runtime::Ref<runtime::ArrayObj>& list) {
    std::unordered_set<std::string> keys;
    if (list)
        for (const runtime::Dynamic& k : list->items) keys.insert(runtime::toString(k));
    return keys;
}

// Cache hits have to come through here as well as fresh loads, or clearUnusedMemory() would drop a
// picture still in use. Scripts can assign the list, hence the check for null.
void track(const runtime::Dynamic& key) {
    if (!Paths::localTrackedAssets) Paths::localTrackedAssets = runtime::makeArray();
    Paths::localTrackedAssets->items.push_back(key);
}

// A tracked graphic that can no longer draw (destroyed, or its texture went with an earlier
// window) is forgotten, so the picture loads again.
runtime::Ref<FlxGraphic> tracked(const runtime::Dynamic& key) {
    runtime::Ref<FlxGraphic> graphic(Paths::currentTrackedAssets->get(key).as<FlxGraphic>());
    if (!graphic || (!graphic->isDestroyed() && graphic->bitmap() && !graphic->bitmap()->isLost())) return graphic;
    Paths::currentTrackedAssets->remove(key);
    const std::string file = runtime::toString(key);
    // The bitmap cache may hold another graphic under this name by now, so its entry goes only if
    // it is this very one.
    if (flixel::FlxG::bitmap()->get(file) == graphic) flixel::FlxG::bitmap()->removeByKey(file);
    return nullptr;
}

// Where each picture key was found, for as long as the screen, the mod folder, the global
// mods and the level stay: a pop-up asks for its pictures on every hit, and each ask would
// walk the mod folders on disk. A picture added to a mod folder meanwhile is seen from the
// next screen on. The file is kept as a script string, so a hit makes no new text.
uint64_t resolvedScreen = 0;  // its serial: a later screen may be made at the address of a freed one
std::string resolvedModDirectory;
// Holding a reference keeps the old list alive, so its address cannot be reused and an equal
// pointer means the same list.
runtime::Ref<runtime::ArrayObj> resolvedGlobalMods;
// Catches a list that was extended or shortened in place, which the pointer comparison cannot see.
size_t resolvedGlobalModCount = 0;
std::optional<std::string> resolvedLevel;
std::unordered_map<std::string, runtime::Dynamic> resolvedImageFiles;

// Compares everything a lookup depends on with the values noted last time, and forgets all found
// files when one differs. Anything new that changes where pictures are found has to join both the
// comparison and the copies below it.
std::unordered_map<std::string, runtime::Dynamic>& resolvedImages() {
    const flixel::FlxState* state = flixel::FlxG::state().get();
    const uint64_t screen = state ? state->serial() : 0;
    const auto globals = Mods::getGlobalMods();
    if (screen != resolvedScreen || Mods::currentModDirectory != resolvedModDirectory || globals != resolvedGlobalMods ||
        globals->items.size() != resolvedGlobalModCount || Paths::currentLevel != resolvedLevel) {
        resolvedImageFiles.clear();
        resolvedScreen = screen;
        resolvedModDirectory = Mods::currentModDirectory;
        resolvedGlobalMods = globals;
        resolvedGlobalModCount = globals->items.size();
        resolvedLevel = Paths::currentLevel;
    }
    return resolvedImageFiles;
}

// A key longer than any path (a name a file's text gives) names no file: it is not looked
// for, so its copies in the names built on the way cost nothing.
bool namesNoFile(const std::string& key) { return key.size() > SafePath::kMaxPathBytes; }

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through untouched
// whatever the locale.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// Cuts the library prefix at the first colon: "songs:assets/songs/a.ogg" becomes
// "assets/songs/a.ogg". A name without a colon is returned as it is.
std::string Paths::libraryFile(const std::string& id) {
    size_t colon = id.find(':');
    return colon == std::string::npos ? id : id.substr(colon + 1);
}

bool Paths::libraryHas(const std::string& id) { return SafePath::exists(libraryFile(id)); }

std::string Paths::getPath(const std::string& file, const std::string& type, const std::optional<std::string>& library,
                           bool modsAllowed) {
    // The length test comes before any lookup; such a name still gets a well-formed path back,
    // which the caller will not find.
    if (namesNoFile(file)) return getSharedPath(file);
    if (modsAllowed) {
        // In the mods a library is just a folder, so library "songs" and file "a.ogg" are looked
        // for as "songs/a.ogg".
        std::string modPath = modFolders(library ? *library + "/" + file : file);
        if (SafePath::exists(modPath)) return modPath;
    }
    if (library) return getLibraryPath(file, *library);
    // A level's file is chosen only when it exists. The named library above and the shared folder
    // below are returned without a check.
    if (currentLevel && *currentLevel != "shared") {
        std::string id = getLibraryPathForce(file, "week_assets", currentLevel);
        if (libraryHas(id)) return id;
    }
    return getSharedPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
    // Shared files carry no library prefix, unlike those of other libraries.
    return library == "shared" ? getSharedPath(file) : getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library, const std::optional<std::string>& level) {
    // The prefix and the folder can differ: library "week_assets" with level "week3" gives
    // "week_assets:assets/week3/...", while "songs" without a level gives
    // "songs:assets/songs/...".
    return library + ":assets/" + level.value_or(library) + "/" + file;
}

std::string Paths::getSharedPath(const std::string& file) { return "assets/shared/" + file; }

// Null is stored as an empty name, not as an absent level.
void Paths::setCurrentLevel(const std::optional<std::string>& name) { currentLevel = lower(name.value_or("")); }

// The first match wins: the current mod, then the global mods in list order. The last resort, the
// file directly under mods/, is returned unchecked, so a caller must test that the result exists.
std::string Paths::modFolders(const std::string& key) {
    if (namesNoFile(key)) return mods(key);
    if (!Mods::currentModDirectory.empty()) {
        std::string path = mods(Mods::currentModDirectory + "/" + key);
        if (SafePath::exists(path)) return path;
    }
    const auto globals = Mods::getGlobalMods();
    for (const runtime::Dynamic& mod : globals->items) {
        std::string path = mods(runtime::toString(mod) + "/" + key);
        if (SafePath::exists(path)) return path;
    }
    return mods(key);
}

std::string Paths::mods(const std::string& key) { return "mods/" + key; }
// This and the methods below add a folder and an extension, then search through modFolders();
// their result may name a file that is not there.
std::string Paths::modsFont(const std::string& key) { return modFolders("fonts/" + key); }
std::string Paths::modsImages(const std::string& key) { return modFolders("images/" + key + ".png"); }
std::string Paths::modsImagesJson(const std::string& key) { return modFolders("images/" + key + ".json"); }
std::string Paths::modsJson(const std::string& key) { return modFolders("data/" + key + ".json"); }
std::string Paths::modsSounds(const std::string& path, const std::string& key) {
    return modFolders(path + "/" + key + "." + SOUND_EXTENSION);
}
std::string Paths::modsTxt(const std::string& key) { return modFolders("images/" + key + ".txt"); }
std::string Paths::modsVideo(const std::string& key) { return modFolders("videos/" + key + "." + VIDEO_EXTENSION); }
std::string Paths::modsXml(const std::string& key) { return modFolders("images/" + key + ".xml"); }

// Just whether the file exists matters here, so the order of the mod checks does not affect the
// answer.
bool Paths::fileExists(const std::string& key, const std::string& type, bool ignoreMods, const std::optional<std::string>& library) {
    if (!ignoreMods) {
        const auto globals = Mods::getGlobalMods();
        for (const runtime::Dynamic& mod : globals->items)
            if (SafePath::exists(mods(runtime::toString(mod) + "/" + key))) return true;
        if (SafePath::exists(mods(Mods::currentModDirectory + "/" + key))) return true;
        if (SafePath::exists(mods(key))) return true;
    }
    // Mods were either asked above or are to be ignored, so getPath() is told to leave them out.
    return libraryHas(getPath(key, type, library, false));
}

namespace {

// The file getTextFromFile reads for a key: the mods' one, the shared one, then the library's.
std::optional<std::string> textFileOf(const std::string& key, bool ignoreMods) {
    // All three candidates are built before the first is tested. An empty string stands for the
    // mod file when mods are ignored, and isFile() keeps a folder of the same name from matching.
    for (const std::string& file : {ignoreMods ? std::string() : Paths::modFolders(key), Paths::getSharedPath(key),
                                    Paths::libraryFile(Paths::getPath(key, "TEXT"))})
        if (!file.empty() && SafePath::isFile(file)) return file;
    return std::nullopt;
}

}  // namespace

// Gives no value both when no file is found and when the file found cannot be read, so callers
// need a single test.
std::optional<std::string> Paths::getTextFromFile(const std::string& key, bool ignoreMods) {
    const auto file = textFileOf(key, ignoreMods);
    return file ? SafePath::readText(*file) : std::nullopt;
}

// Turns a song title into its folder name. Every space becomes a dash, but of each character set
// just the first one found is handled: "Don't Stop!" becomes "dont-stop!". Names on disk have to
// follow the same rule.
std::string Paths::formatToSongPath(const std::string& path) {
    static constexpr std::string_view kReplaced = "~&\\;:<>#";
    static constexpr std::string_view kRemoved = ".,'\"%?!";
    std::string s = path;
    for (char& c : s)
        if (c == ' ') c = '-';
    if (size_t i = s.find_first_of(kReplaced); i != std::string::npos) s[i] = '-';
    if (size_t i = s.find_first_of(kRemoved); i != std::string::npos) s.erase(i, 1);
    return lower(std::move(s));
}

std::string Paths::txt(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".txt", "TEXT", library);
}
std::string Paths::xml(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".xml", "TEXT", library);
}
std::string Paths::json(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".json", "TEXT", library);
}
std::string Paths::lua(const std::string& key, const std::optional<std::string>& library) {
    return getPath(key + ".lua", "TEXT", library);
}
std::string Paths::shaderFragment(const std::string& key, const std::optional<std::string>& library) {
    return getPath("shaders/" + key + ".frag", "TEXT", library);
}
std::string Paths::shaderVertex(const std::string& key, const std::optional<std::string>& library) {
    return getPath("shaders/" + key + ".vert", "TEXT", library);
}

std::string Paths::font(const std::string& key) {
    std::string modPath = modFolders("fonts/" + key);
    // The mod file is used only if it is really there; the asset path is returned unchecked.
    return SafePath::isFile(modPath) ? modPath : "assets/fonts/" + key;
}

std::string Paths::video(const std::string& key) {
    std::string file = "videos/" + key + "." + VIDEO_EXTENSION;
    std::string modPath = modFolders(file);
    return SafePath::isFile(modPath) ? modPath : "assets/" + file;
}

// Searches from cheap to costly: the remembered file for this key, the mod file, then the game's
// file, each tried in the graphic cache before it is decoded. Every successful way out tracks the
// file, either here or in cacheBitmap().
runtime::Ref<FlxGraphic> Paths::image(const std::string& key, const std::optional<std::string>& library, bool allowGPU) {
    if (namesNoFile(key)) return nullptr;
    auto& resolved = resolvedImages();
    // Remembered files are filed by key alone, so a request that names a library neither reads nor
    // writes them; the same key could mean another file there.
    if (!library)
        if (auto found = resolved.find(key); found != resolved.end()) {
            if (auto cached = tracked(found->second)) {
                track(found->second);
                return cached;
            }
            // The file is known but its graphic is gone, so the entry is dropped and the full
            // search below runs again.
            resolved.erase(found);
        }
    const auto remember = [&](const std::string& file) {
        if (!library) resolved.insert_or_assign(key, runtime::Dynamic(file));
    };
    const std::string name = "images/" + key + ".png";
    std::string file = modFolders(name);
    runtime::Ref<BitmapData> bitmap;
    if (auto cached = tracked(file)) {
        track(file);
        remember(file);
        return cached;
    }
    // Starts as Missing, so when neither place has the file the request is logged but not reported
    // as a load fault.
    lime::graphics::ImageFault fault = lime::graphics::ImageFault::Missing;
    if (SafePath::isFile(file)) {
        bitmap = BitmapData::fromFile(file, fault);
    } else {
        file = getPath(name, "IMAGE", library);
        // The name is looked up with its library prefix, the form cacheBitmap() stores it under;
        // the prefix is removed only for reading from disk.
        if (auto cached = tracked(file)) {
            track(file);
            remember(file);
            return cached;
        }
        if (libraryHas(file)) bitmap = BitmapData::fromFile(libraryFile(file), fault);
    }
    if (bitmap)
        if (auto graphic = cacheBitmap(file, bitmap, allowGPU)) {
            remember(file);
            return graphic;
        }
    LUMEN_LOG("oh no its returning null NOOOO (" + file + "): " + lime::graphics::describe(fault));
    // Scripts ask for pictures that may not be there; one that is there and does not load is a fault.
    if (fault != lime::graphics::ImageFault::Missing)
        LoadFaults::refuse(file, lime::graphics::describe(fault));
    return nullptr;
}

namespace {

using flixel::graphics::frames::FlxAtlasFrames;

// The description's file: the mod one when it exists, else the asset one.
std::string descriptionFile(const std::string& modFile, const std::string& name, const std::optional<std::string>& library) {
    return SafePath::isFile(modFile) ? modFile : Paths::libraryFile(Paths::getPath(name, "TEXT", library));
}

// The graphic and its description go to the frame builder; a missing one logs and gives null.
template <class Build>
runtime::Ref<FlxAtlasFrames> buildAtlas(const runtime::Ref<FlxGraphic>& graphic, const std::string& file, const std::string& name,
                                        Build build) {
    // image() has already logged why the picture is absent, so nothing is added here.
    if (!graphic) return nullptr;
    if (!SafePath::isFile(file)) {
        LUMEN_LOG("Atlas description not found: " + name);
        return nullptr;
    }
    // The builder gets the file's name, not its text; null from it means that the description was
    // refused.
    auto frames = build(runtime::Dynamic(graphic), runtime::Dynamic(file));
    if (!frames) LoadFaults::refuse(file, "the sheet does not read, or a frame does not fit its picture");
    return frames;
}

runtime::Ref<FlxAtlasFrames> sparrow(const runtime::Dynamic& g, const runtime::Dynamic& d) { return FlxAtlasFrames::fromSparrow(g, d); }
runtime::Ref<FlxAtlasFrames> packer(const runtime::Dynamic& g, const runtime::Dynamic& d) {
    return FlxAtlasFrames::fromSpriteSheetPacker(g, d);
}
runtime::Ref<FlxAtlasFrames> texturePacker(const runtime::Dynamic& g, const runtime::Dynamic& d) {
    return FlxAtlasFrames::fromTexturePackerJson(g, d, true);
}

// A description file named by a caller: its whole text, or the read error.
std::string readDescription(const std::string& path) {
    auto text = SafePath::readText(path);
    if (!text) runtime::throwError("Could not read " + path);
    return *text;
}

}  // namespace

// Picture and description are searched for separately, so a mod may replace one and leave the
// other to the game's assets.
runtime::Ref<FlxAtlasFrames> Paths::getSparrowAtlas(const std::string& key, const std::optional<std::string>& library, bool allowGPU) {
    const std::string name = "images/" + key + ".xml";
    return buildAtlas(image(key, library, allowGPU), descriptionFile(modsXml(key), name, library), name, sparrow);
}

runtime::Ref<FlxAtlasFrames> Paths::getPackerAtlas(const std::string& key, const std::optional<std::string>& library, bool allowGPU) {
    const std::string name = "images/" + key + ".txt";
    return buildAtlas(image(key, library, allowGPU), descriptionFile(modsTxt(key), name, library), name, packer);
}

runtime::Ref<FlxAtlasFrames> Paths::getAsepriteAtlas(const std::string& key, const std::optional<std::string>& library, bool allowGPU) {
    const std::string name = "images/" + key + ".json";
    return buildAtlas(image(key, library, allowGPU), descriptionFile(modsImagesJson(key), name, library), name, texturePacker);
}

// Picks the format by which description exists: .xml first, then .json, else the .txt packer
// format. The files are tested before building, so an absent .xml or .json logs nothing, and the
// final call finds the picture already cached.
runtime::Ref<FlxAtlasFrames> Paths::getAtlas(const std::string& key, const std::optional<std::string>& library, bool allowGPU) {
    if (namesNoFile(key)) return nullptr;
    runtime::Ref<FlxGraphic> graphic = image(key, library, allowGPU);
    const std::string xml = libraryFile(getPath("images/" + key + ".xml", "TEXT", library, true));
    if (SafePath::isFile(xml)) return buildAtlas(graphic, xml, xml, sparrow);
    const std::string json = libraryFile(getPath("images/" + key + ".json", "TEXT", library, true));
    if (SafePath::isFile(json)) return buildAtlas(graphic, json, json, texturePacker);
    return getPackerAtlas(key, library);
}

void Paths::loadAnimateAtlas(const runtime::Dynamic& sprite, const runtime::Dynamic& folderOrImage,
                             const std::optional<std::string>& spriteJson, const std::optional<std::string>& animationJson) {
    // Descriptions given by path are read up front and throw when unreadable, before any picture
    // is loaded.
    runtime::Dynamic spriteMap = spriteJson ? runtime::Dynamic(readDescription(*spriteJson)) : runtime::Dynamic();
    runtime::Dynamic animation = animationJson ? runtime::Dynamic(readDescription(*animationJson)) : runtime::Dynamic();
    runtime::Dynamic picture = folderOrImage;
    // What a refusal names: the folder the animation was found in, else a file given.
    std::string atlasName = animationJson.value_or(spriteJson.value_or("an animation atlas"));
    if (folderOrImage.isString()) {
        const std::string folder = folderOrImage.stringValue();
        picture = runtime::Dynamic();
        // Only the first page found is loaded: spritemap, then spritemap1 to spritemap9.
        for (int n = 0; n <= 9 && picture.isNull(); ++n) {
            const std::string page = folder + "/spritemap" + (n == 0 ? "" : std::to_string(n));
            // Without a given sprite map, a page counts when its .json can be read, and the
            // picture beside it is loaded; if that picture fails, the loop tries the next number.
            // With one given, the existence of the .png decides.
            if (!spriteJson) {
                if (auto text = getTextFromFile("images/" + page + ".json")) {
                    spriteMap = runtime::Dynamic(*text);
                    picture = runtime::Dynamic(image(page));
                }
            } else if (fileExists("images/" + page + ".png", "IMAGE")) {
                picture = runtime::Dynamic(image(page));
            }
        }
        // No page was found, so the name is tried as a plain picture: "images/" plus the folder
        // name plus ".png".
        if (picture.isNull()) picture = runtime::Dynamic(image(folder));
        if (!animationJson) {
            atlasName = "images/" + folder;
            if (auto file = textFileOf("images/" + folder + "/Animation.json", false)) {
                if (auto text = SafePath::readText(*file)) animation = runtime::Dynamic(*text);
                // The part before the last slash is kept, so "mods/a/images/b/Animation.json" is
                // reported as "mods/a/images/b".
                atlasName = file->substr(0, file->rfind('/'));
            }
        }
    }
    const runtime::Dynamic args[] = {picture, spriteMap, animation};
    try {
        runtime::callField(sprite, "loadAtlasEx", args);
    } catch (const std::exception& e) {
        // The failure is recorded under the atlas name and then passed on, so the caller still has
        // to handle it.
        LoadFaults::refuse(atlasName, e.what());
        throw;
    }
}

// Makes a graphic from the given bitmap, or from the file when none is given, and registers it
// under the file name. Null means that there was nothing to load or that no graphic could be made.
runtime::Ref<FlxGraphic> Paths::cacheBitmap(const std::string& file, const runtime::Ref<BitmapData>& given, bool allowGPU) {
    runtime::Ref<BitmapData> bitmap = given;
    if (!bitmap) {
        if (SafePath::isFile(file))
            bitmap = BitmapData::fromFile(file);
        else if (libraryHas(file))
            bitmap = BitmapData::fromFile(libraryFile(file));
    }
    if (!bitmap) return nullptr;
    track(file);
    // On the GPU only: the texture is filled now and the CPU copy of the pixels let go.
    if (allowGPU && ClientPrefs::data && ClientPrefs::data->cacheOnGPU)
        bitmap->disposeImage();
    else
        bitmap->uploadFromFile();  // a screen's pictures never pile up decoded while it loads
    // Stored in flixel's cache under the file name, which is how tracked() and clearUnusedMemory()
    // find the same graphic there.
    runtime::Ref<FlxGraphic> graphic = FlxGraphic::fromBitmapData(bitmap, false, file, true);
    if (!graphic) return nullptr;
    // These two settings keep flixel from freeing the graphic by itself, so its life is governed
    // by currentTrackedAssets. clearUnusedMemory() has to reverse both when it lets the graphic
    // go.
    graphic->persist = true;
    graphic->destroyOnNoUse = false;
    currentTrackedAssets->set(runtime::Dynamic(file), runtime::Dynamic(graphic));
    return graphic;
}

namespace {

// Where a sound key is looked for in the mods, and its id in the game's library.
std::string modSoundName(const std::optional<std::string>& path, const std::string& key, const std::optional<std::string>& library) {
    // Library and path become leading folders: library "songs" and key "a/Inst" give
    // "songs/a/Inst.ogg", to be looked for in the mod folders.
    std::string modName;
    if (library) modName += *library + "/";
    if (path) modName += *path + "/";
    return modName + key + "." + Paths::SOUND_EXTENSION;
}
std::string librarySoundId(const std::optional<std::string>& path, const std::string& key, const std::optional<std::string>& library) {
    // Here the library is passed to getPath() and not put in front of the name, since the
    // library's own folder is added there.
    return Paths::getPath((path ? *path + "/" : std::string()) + key + "." + Paths::SOUND_EXTENSION, "SOUND", library);
}
std::string voicesKey(const std::string& song, const std::optional<std::string>& postfix) {
    // Song "My Song" with postfix "Player" gives "my-song/Voices-Player"; the postfix keeps its
    // case.
    return Paths::formatToSongPath(song) + "/Voices" + (postfix ? "-" + *postfix : "");
}

}  // namespace

// A mod file wins and is cached under its full path, so the mod's and the game's versions of one
// sound never share an entry. Each file is decoded once, and later requests return the same Sound
// object.
runtime::Ref<Sound> Paths::returnSound(const std::optional<std::string>& path, const std::string& key, const std::optional<std::string>& library) {
    const std::string modFile = modFolders(modSoundName(path, key, library));
    if (SafePath::isFile(modFile)) {
        if (!currentTrackedSounds->exists(runtime::Dynamic(modFile)))
            currentTrackedSounds->set(runtime::Dynamic(modFile), runtime::Dynamic(Sound::fromFile(modFile)));
        track(modFile);
        return runtime::Ref<Sound>(currentTrackedSounds->get(runtime::Dynamic(modFile)).as<Sound>());
    }
    const std::string id = librarySoundId(path, key, library);
    const std::string gotten = libraryFile(id);
    if (!currentTrackedSounds->exists(runtime::Dynamic(gotten))) {
        const std::string source = (path && *path == "songs" ? "songs:" : "") + id;
        // A file that does not exist adds no entry, and the lookup at the end then comes back
        // empty. It is searched for again at the next request.
        if (libraryHas(source)) currentTrackedSounds->set(runtime::Dynamic(gotten), runtime::Dynamic(Sound::fromFile(libraryFile(source))));
    }
    track(gotten);
    return runtime::Ref<Sound>(currentTrackedSounds->get(runtime::Dynamic(gotten)).as<Sound>());
}

runtime::Ref<Sound> Paths::sound(const std::string& key, const std::optional<std::string>& library) {
    return returnSound(std::string("sounds"), key, library);
}

runtime::Ref<Sound> Paths::music(const std::string& key, const std::optional<std::string>& library) {
    return returnSound(std::string("music"), key, library);
}

runtime::Ref<Sound> Paths::soundRandom(const std::string& key, int32_t min, int32_t max, const std::optional<std::string>& library) {
    // The number drawn is appended to the key, so "miss" with 1 to 3 may play "miss2"; the files
    // must be numbered without gaps in that range.
    return sound(key + std::to_string(flixel::FlxG::random()->intRange(min, max, {})), library);
}

runtime::Ref<Sound> Paths::inst(const std::string& song) {
    // The song folder is part of the key and "songs" is the library, so no path is passed;
    // voices() does the same.
    return returnSound(std::nullopt, formatToSongPath(song) + "/Inst", std::string("songs"));
}

runtime::Ref<Sound> Paths::voices(const std::string& song, const std::optional<std::string>& postfix) {
    return returnSound(std::nullopt, voicesKey(song, postfix), std::string("songs"));
}

// Answers for the names voices() would load, without decoding the sound. Both build them with the
// same helpers, which has to stay so for the answer to hold.
bool Paths::hasVoicesFile(const std::string& song, const std::optional<std::string>& postfix) {
    const std::string key = voicesKey(song, postfix);
    return SafePath::isFile(modFolders(modSoundName(std::nullopt, key, "songs"))) ||
           libraryHas(librarySoundId(std::nullopt, key, "songs"));
}

std::string Paths::voicesFileName(const std::optional<std::string>& postfix) {
    return std::string("Voices") + (postfix ? "-" + *postfix : "") + "." + SOUND_EXTENSION;
}

void Paths::excludeAsset(const std::string& key) {
    // A key already in the list is not added again, so repeated calls do not make it grow.
    if (!keySet(dumpExclusions).count(key)) dumpExclusions->items.emplace_back(key);
}

// Meant for after a screen has loaded: whatever was not asked for since the last
// clearStoredMemory() is destroyed. Run before the loading, it would drop pictures the screen is
// about to request.
void Paths::clearUnusedMemory() {
    const auto asked = keySet(localTrackedAssets);
    const auto kept = keySet(dumpExclusions);
    for (const runtime::Dynamic& k : currentTrackedAssets->keys()) {
        const std::string key = runtime::toString(k);
        // tracked() also forgets graphics that can no longer draw, which leaves nothing further to
        // do for them in this loop.
        runtime::Ref<FlxGraphic> graphic = tracked(key);
        if (asked.count(key) || kept.count(key) || !graphic) continue;
        // The graphic leaves both caches before it is destroyed, so no lookup can return it in
        // between.
        flixel::FlxG::bitmap()->removeByKey(key);
        currentTrackedAssets->remove(k);
        graphic->persist = false;
        graphic->destroyOnNoUse = true;
        graphic->destroy();
    }
    openfl::system::System::gc();
}

void Paths::clearStoredMemory() {
    auto* cache = flixel::FlxG::bitmap();
    // Drops graphics that flixel cached but this class does not track. Tracked ones stay, so that
    // the next screen can reuse them, until clearUnusedMemory() decides.
    for (const std::string& key : cache->keys())
        if (cache->get(key) && !currentTrackedAssets->exists(runtime::Dynamic(key))) cache->removeByKey(key);
    // The list still describes the time before this call; it has to be read here, ahead of the
    // reset below.
    const auto asked = keySet(localTrackedAssets);
    const auto kept = keySet(dumpExclusions);
    for (const runtime::Dynamic& k : currentTrackedSounds->keys()) {
        const std::string key = runtime::toString(k);
        if (!asked.count(key) && !kept.count(key) && !currentTrackedSounds->get(k).isNull()) currentTrackedSounds->remove(k);
    }
    // From here on the list collects the requests of the next screen. The remembered picture files
    // are forgotten too, so they are searched for anew.
    localTrackedAssets = runtime::makeArray();
    resolvedImageFiles.clear();
}

}  // namespace backend

LUMEN_CLASS(backend::Paths, "backend.Paths", void) {
    using backend::Paths;
    b.staticVar<&Paths::currentLevel>("currentLevel");
    b.staticVar<&Paths::currentTrackedAssets>("currentTrackedAssets");
    b.staticVar<&Paths::currentTrackedSounds>("currentTrackedSounds");
    b.staticVar<&Paths::localTrackedAssets>("localTrackedAssets");
    b.staticVar<&Paths::dumpExclusions>("dumpExclusions");
    // The defaults fill the trailing parameters: a script that passes a file alone gets type
    // "TEXT", no library and no search of the mods.
    b.staticMethod<&Paths::getPath>("getPath", {"TEXT", nullptr, false});
    b.staticMethod<&Paths::getLibraryPath>("getLibraryPath", {"shared"});
    b.staticMethod<&Paths::getLibraryPathForce>("getLibraryPathForce", {nullptr});
    b.staticMethod<&Paths::getSharedPath>("getSharedPath", {""});
    b.staticMethod<&Paths::setCurrentLevel>("setCurrentLevel");
    b.staticMethod<&Paths::modFolders>("modFolders");
    b.staticMethod<&Paths::mods>("mods", {""});
    b.staticMethod<&Paths::modsFont>("modsFont");
    b.staticMethod<&Paths::modsImages>("modsImages");
    b.staticMethod<&Paths::modsImagesJson>("modsImagesJson");
    b.staticMethod<&Paths::modsJson>("modsJson");
    b.staticMethod<&Paths::modsSounds>("modsSounds");
    b.staticMethod<&Paths::modsTxt>("modsTxt");
    b.staticMethod<&Paths::modsVideo>("modsVideo");
    b.staticMethod<&Paths::modsXml>("modsXml");
    b.staticMethod<&Paths::fileExists>("fileExists", {false, nullptr});
    b.staticMethod<&Paths::getTextFromFile>("getTextFromFile", {false});
    b.staticMethod<&Paths::formatToSongPath>("formatToSongPath");
    b.staticMethod<&Paths::txt>("txt", {nullptr});
    b.staticMethod<&Paths::xml>("xml", {nullptr});
    b.staticMethod<&Paths::json>("json", {nullptr});
    b.staticMethod<&Paths::lua>("lua", {nullptr});
    b.staticMethod<&Paths::shaderFragment>("shaderFragment", {nullptr});
    b.staticMethod<&Paths::shaderVertex>("shaderVertex", {nullptr});
    b.staticMethod<&Paths::font>("font");
    b.staticMethod<&Paths::video>("video");
    b.staticMethod<&Paths::image>("image", {nullptr, true});
    b.staticMethod<&Paths::getAtlas>("getAtlas", {nullptr, true});
    b.staticMethod<&Paths::getSparrowAtlas>("getSparrowAtlas", {nullptr, true});
    b.staticMethod<&Paths::getPackerAtlas>("getPackerAtlas", {nullptr, true});
    b.staticMethod<&Paths::getAsepriteAtlas>("getAsepriteAtlas", {nullptr, true});
    b.staticMethod<&Paths::loadAnimateAtlas>("loadAnimateAtlas", {nullptr, nullptr});
    b.staticMethod<&Paths::cacheBitmap>("cacheBitmap", {nullptr, true});
    b.staticMethod<&Paths::returnSound>("returnSound", {nullptr});
    b.staticMethod<&Paths::sound>("sound", {nullptr});
    b.staticMethod<&Paths::music>("music", {nullptr});
    b.staticMethod<&Paths::soundRandom>("soundRandom", {nullptr});
    b.staticMethod<&Paths::inst>("inst");
    b.staticMethod<&Paths::voices>("voices", {nullptr});
    b.staticMethod<&Paths::excludeAsset>("excludeAsset");
    b.staticMethod<&Paths::clearStoredMemory>("clearStoredMemory");
    b.staticMethod<&Paths::clearUnusedMemory>("clearUnusedMemory");
}
