#include "backend/PlayPreload.h"

#include <exception>
#include <unordered_map>

#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "backend/Song.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"
#include "videoplayer/vlc/VideoPreload.h"

namespace backend {

namespace {

// The picture files each song's play screen read when it was last built, by song.
std::unordered_map<std::string, std::vector<std::string>>& askedBySong() {
    static std::unordered_map<std::string, std::vector<std::string>> asked;
    return asked;
}

std::string chosenSong() { return Paths::formatToSongPath(runtime::toString(PlaySession::chartField("song"))); }

// A character file's picture and icon; one that does not read names none (its screen reports it).
void addCharacter(const std::string& character, std::vector<std::string>& images) {
    const std::optional<std::string> text =
        SafePath::readText(Paths::getPath("characters/" + character + ".json", "TEXT", std::nullopt, true));
    if (!text) return;
    try {
        const runtime::Dynamic json = runtime::parseJson(*text);
        if (const runtime::Dynamic image = runtime::getFieldByText(json, "image"); image.isString()) {
            // An atlas folder's picture is its page's.
            const std::optional<std::string> page = Paths::animateAtlasPage(runtime::toString(image));
            images.push_back(page ? *page : runtime::toString(image));
        }
        if (const runtime::Dynamic icon = runtime::getFieldByText(json, "healthicon"); icon.isString()) {
            images.push_back("icons/" + runtime::toString(icon));
            images.push_back("icons/icon-" + runtime::toString(icon));
        }
    } catch (const std::exception&) {
    }
}

// The characters the "Change Character" events of `events` (entries of a time and a list of
// name and values) bring in.
void addEventCharacters(const runtime::Dynamic& events, std::vector<std::string>& images) {
    const auto* entries = events.as<runtime::ArrayObj>();
    for (size_t e = 0; entries && e < entries->items.size(); ++e) {
        const auto* entry = entries->items[e].as<runtime::ArrayObj>();
        const auto* list = entry && entry->items.size() > 1 ? entry->items[1].as<runtime::ArrayObj>() : nullptr;
        for (size_t i = 0; list && i < list->items.size(); ++i) {
            const auto* event = list->items[i].as<runtime::ArrayObj>();
            if (!event || event->items.size() < 3 || !event->items[0].isString() || !event->items[2].isString()) continue;
            if (event->items[0].stringValue() == "Change Character") addCharacter(event->items[2].stringValue(), images);
        }
    }
}

}  // namespace

std::vector<std::string> PlayPreload::chartPictures(const std::vector<std::string>& namedImages) {
    std::vector<std::string> images = namedImages;
    for (const char* role : {"gfVersion", "player1", "player2"})
        if (const runtime::Dynamic name = PlaySession::chartField(role); name.isString()) addCharacter(runtime::toString(name), images);
    addEventCharacters(PlaySession::chartField("events"), images);
    try {
        addEventCharacters(runtime::getFieldByText(Song::loadFromJson("events", chosenSong()), "events"), images);
    } catch (const std::exception&) {
        // No events file, or one that does not read: the screen reports it.
    }
    const runtime::Dynamic arrows = PlaySession::chartField("arrowSkin"), splashes = PlaySession::chartField("splashSkin");
    images.push_back(arrows.isString() && !runtime::toString(arrows).empty() ? runtime::toString(arrows) : objects::Note::defaultNoteSkin);
    images.push_back(splashes.isString() && !runtime::toString(splashes).empty() ? runtime::toString(splashes)
                                                                                 : objects::NoteSplash::defaultNoteSplash);
    std::vector<std::string> keys;
    for (const std::string& image : images) keys.push_back(Paths::imageKey(image));
    return keys;
}

void PlayPreload::start(const std::vector<std::string>& namedImages, const std::string& video, uint64_t screen) {
    if (PlaySession::chart.isNull()) return;
    if (!video.empty()) videoplayer::vlc::VideoPreload::start(video, screen);
    std::vector<std::string> files;
    for (const std::string& key : chartPictures(namedImages))
        if (!Paths::currentTrackedAssets->exists(runtime::Dynamic(key))) files.push_back(Paths::libraryFile(key));
    if (const auto asked = askedBySong().find(chosenSong()); asked != askedBySong().end())
        for (const std::string& file : asked->second)
            if (!Paths::currentTrackedAssets->exists(runtime::Dynamic(file))) files.push_back(file);
    openfl::display::PicturePreload::start(files, screen);
}

void PlayPreload::built() {
    videoplayer::vlc::VideoPreload::drop();
    std::vector<std::string> asked = openfl::display::PicturePreload::drop();
    if (!asked.empty() && !PlaySession::chart.isNull()) askedBySong()[chosenSong()] = std::move(asked);
}

}  // namespace backend
