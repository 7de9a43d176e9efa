/*
 * Holds three maps from a text key to a score or rating, and puts a whole map into the save each
 * time one of its entries is set. Callers pass a plain name and a difficulty, formatSong joins
 * them into the key, and the setters take that finished key. load must run before the first read
 * or write: store replaces the saved map with the one in memory, and even a getter stores when its
 * key is new, so earlier scores would be lost.
 */
#include "backend/Highscore.h"

#include "backend/Difficulty.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "runtime/Values.h"

namespace backend {

using runtime::Dynamic;
using runtime::MapObj;

runtime::Ref<MapObj> Highscore::weekScores = runtime::makeMap(MapObj::Flavor::String);
runtime::Ref<MapObj> Highscore::songScores = runtime::makeMap(MapObj::Flavor::String);
runtime::Ref<MapObj> Highscore::songRating = runtime::makeMap(MapObj::Flavor::String);

namespace {

// The whole map goes into the settings save, which is flushed at once.
void store(const char* name, const runtime::Ref<MapObj>& map) {
    flixel::util::FlxSave* save = flixel::FlxG::save();
    // Without a save, or with one whose data is no record, the change stays in memory only.
    if (!save || !(save->data.isAnon() || save->data.isObject())) return;
    runtime::setField(save->data, name, Dynamic(map));
    save->flush(0);
}

// A stored value replaces the map only when it is a map of the same kind.
void restore(const char* name, runtime::Ref<MapObj>& map) {
    flixel::util::FlxSave* save = flixel::FlxG::save();
    Dynamic stored;
    if (!save || !(save->data.isAnon() || save->data.isObject()) || !runtime::tryGetField(save->data, name, stored)) return;
    // The static then refers to the map object the save handed out, with no entries copied here;
    // without a match it keeps the map it had.
    if (MapObj* m = stored.mapPtr(); m && m->flavor == MapObj::Flavor::String) map = runtime::Ref<MapObj>(m);
}

}  // namespace

void Highscore::load() {
    restore("weekScores", weekScores);
    restore("songScores", songScores);
    restore("songRating", songRating);
}

// The difficulty's own chart suffix, so each difficulty keeps its scores and names its chart.
std::string Highscore::formatSong(const std::string& song, int32_t diff) { return Paths::formatToSongPath(song) + Difficulty::getFilePath(diff); }

int32_t Highscore::getScore(const std::string& song, int32_t diff) {
    const std::string key = formatSong(song, diff);
    // A new key is set to 0 and written through, so merely asking for an unplayed song's score can
    // touch the save.
    if (!songScores->exists(Dynamic(key))) setScore(key, 0);
    return runtime::toInt(songScores->get(Dynamic(key)));
}

double Highscore::getRating(const std::string& song, int32_t diff) {
    const std::string key = formatSong(song, diff);
    if (!songRating->exists(Dynamic(key))) setRating(key, 0);
    return runtime::toFloat(songRating->get(Dynamic(key)));
}

int32_t Highscore::getWeekScore(const std::string& week, int32_t diff) {
    const std::string key = formatSong(week, diff);
    if (!weekScores->exists(Dynamic(key))) setWeekScore(key, 0);
    return runtime::toInt(weekScores->get(Dynamic(key)));
}

void Highscore::saveScore(const std::string& song, int32_t score, int32_t diff, double rating) {
    const std::string key = formatSong(song, diff);
    if (songScores->exists(Dynamic(key))) {
        Dynamic stored = songScores->get(Dynamic(key));
        // Only a strictly better score goes on: with 5000 stored, 5000 returns here and 5001 is
        // saved.
        if (stored.isNull() || runtime::toInt(stored) >= score) return;
    }
    setScore(key, score);
    // The default of -1 means that no rating was given and leaves the old one; 0 is a real rating
    // and is stored. A better rating with a worse score never gets this far.
    if (rating >= 0) setRating(key, rating);
}

void Highscore::saveWeekScore(const std::string& week, int32_t score, int32_t diff) {
    const std::string key = formatSong(week, diff);
    if (weekScores->exists(Dynamic(key))) {
        Dynamic stored = weekScores->get(Dynamic(key));
        if (stored.isNull() || runtime::toInt(stored) >= score) return;
    }
    setWeekScore(key, score);
}

// Sets zeros rather than removing the entries, so the keys stay in both maps.
void Highscore::resetSong(const std::string& song, int32_t diff) {
    const std::string key = formatSong(song, diff);
    setScore(key, 0);
    setRating(key, 0);
}

void Highscore::resetWeek(const std::string& week, int32_t diff) { setWeekScore(formatSong(week, diff), 0); }

// The text is used as the key just as it comes, so a caller with a bare name must pass it through
// formatSong first.
void Highscore::setScore(const std::string& song, int32_t score) {
    songScores->set(Dynamic(song), Dynamic(score));
    store("songScores", songScores);
}

void Highscore::setWeekScore(const std::string& week, int32_t score) {
    weekScores->set(Dynamic(week), Dynamic(score));
    store("weekScores", weekScores);
}

void Highscore::setRating(const std::string& song, double rating) {
    songRating->set(Dynamic(song), Dynamic(rating));
    store("songRating", songRating);
}

}  // namespace backend

LUMEN_CLASS(backend::Highscore, "backend.Highscore", void) {
    using backend::Highscore;
    b.staticVar<&Highscore::weekScores>("weekScores");
    b.staticVar<&Highscore::songScores>("songScores");
    b.staticVar<&Highscore::songRating>("songRating");
    b.staticMethod<&Highscore::load>("load");
    b.staticMethod<&Highscore::formatSong>("formatSong");
    b.staticMethod<&Highscore::getScore>("getScore");
    b.staticMethod<&Highscore::getRating>("getRating");
    b.staticMethod<&Highscore::getWeekScore>("getWeekScore");
    // A function's address does not carry its default arguments, so they are given again here and
    // must be kept in step with the header.
    b.staticMethod<&Highscore::saveScore>("saveScore", {0, 0, -1.0});
    b.staticMethod<&Highscore::saveWeekScore>("saveWeekScore", {0, 0});
    b.staticMethod<&Highscore::resetSong>("resetSong", {0});
    b.staticMethod<&Highscore::resetWeek>("resetWeek", {0});
    b.staticMethod<&Highscore::setScore>("setScore");
    b.staticMethod<&Highscore::setWeekScore>("setWeekScore");
    b.staticMethod<&Highscore::setRating>("setRating");
}
