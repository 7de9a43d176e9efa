/*
 * Builds the list of picture files to decode ahead for the chosen song and hands it to
 * PicturePreload. The list joins what the chart names with what the song's last build was seen to
 * read, minus what is already cached. That memory is a map shared by start, which reads it, and
 * built, which fills it, so the first start of a song has the chart's names alone. Both find the
 * song through the chart in PlaySession, which must therefore still be the same song's when built
 * runs.
 */
#include "backend/PlayPreload.h"

#include <exception>
#include <unordered_map>

#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"

namespace backend {

namespace {

// The picture files each song's play screen read when it was last built, by song.
std::unordered_map<std::string, std::vector<std::string>>& askedBySong() {
    static std::unordered_map<std::string, std::vector<std::string>> asked;
    return asked;
}

// The name is normalized so that start and built reach the same map entry.
std::string chosenSong() { return Paths::formatToSongPath(runtime::toString(PlaySession::chartField("song"))); }

// The key Paths::image caches `image` under: the mods' file first, then the game's.
std::string pictureKey(const std::string& image) {
    const std::string name = "images/" + image + ".png";
    const std::string modFile = Paths::modFolders(name);
    return SafePath::isFile(modFile) ? modFile : Paths::getPath(name, "IMAGE", std::nullopt);
}

// A character file's picture and icon; one that does not read names none (its screen reports it).
void addCharacter(const std::string& character, std::vector<std::string>& images) {
    const std::optional<std::string> text =
        SafePath::readText(Paths::getPath("characters/" + character + ".json", "TEXT", std::nullopt, true));
    if (!text) return;
    try {
        const runtime::Dynamic json = runtime::parseJson(*text);
        if (const runtime::Dynamic image = runtime::getFieldByText(json, "image"); image.isString()) images.push_back(runtime::toString(image));
        if (const runtime::Dynamic icon = runtime::getFieldByText(json, "healthicon"); icon.isString()) {
            // Both spellings are listed because the icon may be stored under either: "bf" gives
            // "icons/bf" and "icons/icon-bf".
            images.push_back("icons/" + runtime::toString(icon));
            images.push_back("icons/icon-" + runtime::toString(icon));
        }
    } catch (const std::exception&) {
    }
}

}  // namespace

std::vector<std::string> PlayPreload::chartPictures(const std::vector<std::string>& hudImages) {
    std::vector<std::string> images = hudImages;
    for (const char* role : {"gfVersion", "player1", "player2"})
        if (const runtime::Dynamic name = PlaySession::chartField(role); name.isString()) addCharacter(runtime::toString(name), images);
    const runtime::Dynamic arrows = PlaySession::chartField("arrowSkin"), splashes = PlaySession::chartField("splashSkin");
    // A skin that is absent, not a string or empty falls back to the default one.
    images.push_back(arrows.isString() && !runtime::toString(arrows).empty() ? runtime::toString(arrows) : objects::Note::defaultNoteSkin);
    images.push_back(splashes.isString() && !runtime::toString(splashes).empty() ? runtime::toString(splashes)
                                                                                 : objects::NoteSplash::defaultNoteSplash);
    std::vector<std::string> keys;
    for (const std::string& image : images) keys.push_back(pictureKey(image));
    return keys;
}

void PlayPreload::start(const std::vector<std::string>& hudImages, uint64_t screen) {
    if (PlaySession::chart.isNull()) return;
    std::vector<std::string> files;
    // The cache is asked by key, and the key is then turned into the file path to decode;
    // remembered entries below are passed on as they are.
    for (const std::string& key : chartPictures(hudImages))
        if (!Paths::currentTrackedAssets->exists(runtime::Dynamic(key))) files.push_back(Paths::libraryFile(key));
    if (const auto asked = askedBySong().find(chosenSong()); asked != askedBySong().end())
        for (const std::string& file : asked->second)
            if (!Paths::currentTrackedAssets->exists(runtime::Dynamic(file))) files.push_back(file);
    openfl::display::PicturePreload::start(files, screen);
}

void PlayPreload::built() {
    std::vector<std::string> asked = openfl::display::PicturePreload::drop();
    // An empty result keeps the song's earlier list, while a non-empty one replaces it whole.
    if (!asked.empty() && !PlaySession::chart.isNull()) askedBySong()[chosenSong()] = std::move(asked);
}

}  // namespace backend
