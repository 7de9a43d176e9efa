// The chart editor's tracks: the instrumental (the framework's music, the editor's clock)
// and the two vocal tracks kept on its time, the end of the song, and the characters' files
// that name the vocals and the heads over the grid.
#include "backend/Conductor.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/Character.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

flixel::sound::FlxSound* ChartingState::music() { return flixel::FlxG::sound()->music.get(); }

double ChartingState::musicTime() { return music() ? music()->get_time() : 0; }

double ChartingState::musicLength() { return music() ? music()->get_length() : 0; }

namespace {

// A vocals suffix from the character data, or the side's default when it names none.
std::string suffixOr(const Dynamic& named, const char* fallback) {
    const std::string suffix = named.isString() ? named.stringValue() : "";
    return suffix.empty() ? fallback : suffix;
}

// The track is made and listed even when no sound was found, so after loadSong both vocals
// pointers are set and a song without that file simply has a silent track.
Ref<flixel::sound::FlxSound> track(const Ref<openfl::media::Sound>& sound) {
    auto made = runtime::make<flixel::sound::FlxSound>();
    if (sound) made->loadEmbedded(Dynamic(sound), false, false, nullptr);
    // A FlxSound left on autoDestroy destroys itself when it finishes, but endOfSong rewinds these
    // tracks and plays them again.
    made->autoDestroy = false;
    flixel::FlxG::sound()->list->add(made);
    return made;
}

}  // namespace

// Reads the vocals suffixes from characterData, so updateJsonData has to run first when a
// character has changed. The vocals are replaced before generateSong starts the instrumental, and
// the section count is settled last because it needs the length of the music.
void ChartingState::loadSong() {
    if (auto* m = music()) m->stop();
    for (auto* old : {&vocals, &opponentVocals}) {
        if (!*old) continue;
        (*old)->stop();
        (*old)->destroy();
    }
    const std::string song = currentSongName.value_or("");
    // The player's vocals are tried with the suffix and then without one: an empty vocalsP1 asks
    // for "Player", and if that gives nothing the song's plain voices are used. The opponent has
    // no such second try, as the plain file would then sound twice.
    auto playerSound = backend::Paths::voices(song, suffixOr(characterData->get(runtime::Symbol("vocalsP1")), "Player"));
    if (!playerSound) playerSound = backend::Paths::voices(song);
    vocals = track(playerSound);
    opponentVocals = track(backend::Paths::voices(song, suffixOr(characterData->get(runtime::Symbol("vocalsP2")), "Opponent")));

    generateSong();
    // playMusic has already started the instrumental, so it is paused here and moved to the start
    // of the section being edited, with the conductor's clock set to the same time.
    if (auto* m = music()) {
        m->pause();
        backend::Conductor::songPosition = sectionStartTime();
        m->set_time(backend::Conductor::songPosition);
    }

    auto list = sections();
    if (!list || list->length() < 2) {
        LUMEN_LOG("first load ever!!");
        // Four beats at the chart's tempo; a tempo that is not positive adds nothing to
        // cover, so the loop cannot run without end.
        const double tempo = play::number(play::field(_song, "bpm"));
        // Milliseconds in four beats: 120 bpm gives 60 / 120 * 4000 = 2000, so a track of 7000 ms
        // gets four sections, at 0, 2000, 4000 and 6000. A length of 0, as without music, adds
        // none.
        const double sectionLength = tempo > 0 ? 60 / tempo * 4000 : 0;
        for (double t = 0; sectionLength > 0 && musicLength() > t; t += sectionLength) addSection();
    }
}

void ChartingState::generateSong() {
    auto* sound = flixel::FlxG::sound();
    sound->playMusic(Dynamic(backend::Paths::inst(currentSongName.value_or(""))), 0.6, true, nullptr);
    auto* m = music();
    if (!m) return;
    m->autoDestroy = false;
    // The 0.6 above holds until the volume control exists. The mute box is looked at after it,
    // since the volume set here would otherwise undo the mute.
    if (instVolume) m->set_volume(instVolume->get_value());
    if (check_mute_inst && check_mute_inst->get_checked()) m->set_volume(0);
    // The callback holds a counted reference, so the editor stays alive for as long as the music
    // keeps the callback.
    Ref<ChartingState> self(this);
    m->onComplete = Dynamic(runtime::makeFunction([self](runtime::Args) {
        self->endOfSong();
        return Dynamic();
    }, 0));
}

void ChartingState::endOfSong() {
    if (auto* m = music()) m->pause();
    backend::Conductor::songPosition = 0;
    for (const auto& t : {vocals, opponentVocals}) {
        if (!t) continue;
        t->pause();
        t->set_time(0);
    }
    changeSection();
    // With no sections in the chart, changeSection leaves curSec as it was, so it is set here
    // before the redraw.
    curSec = 0;
    updateGrid();
    updateSectionUI();
    for (const auto& t : {vocals, opponentVocals})
        if (t) t->play(false, 0, std::nullopt);
}

// Copies the instrumental's time to the vocals, so the music must be moved before this is called,
// as changeSection and resetSection do.
void ChartingState::pauseAndSetVocalsTime() {
    for (const auto& t : {vocals, opponentVocals}) {
        if (!t) continue;
        t->pause();
        t->set_time(musicTime());
    }
}

// Answers in two ways: the returned data and characterFailed. When the default character's file
// stands in, the data is usable and the flag is still true, so a caller must look at both, and
// before the next call resets the flag.
Dynamic ChartingState::loadCharacterFile(const std::string& character) {
    characterFailed = false;
    const std::string file = "characters/" + character + ".json";
    std::string path = backend::Paths::modFolders(file);
    if (!backend::SafePath::exists(path)) path = backend::Paths::getSharedPath(file);
    if (!backend::SafePath::exists(path)) {
        path = backend::Paths::getSharedPath("characters/" + objects::Character::DEFAULT_CHARACTER + ".json");
        characterFailed = true;
    }
    // A file that does not read or parse counts as missing: the editor goes on with the
    // default character's vocals and the placeholder head.
    try {
        if (auto text = backend::SafePath::readText(path)) return runtime::parseJson(*text, path);
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("Character file ") + path + ": " + e.what());
    }
    characterFailed = true;
    return Dynamic();
}

void ChartingState::updateJsonData() {
    for (int32_t i = 1; i <= 2; ++i) {
        const std::string side = std::to_string(i);
        const Dynamic data = loadCharacterFile(runtime::toString(play::field(_song, ("player" + side).c_str())));
        // The flag speaks for the load just above. A missing character shows "face" even though
        // data may carry the default character's icon, while its vocals_file is still used below.
        characterData->set(runtime::Symbol("iconP" + side), characterFailed ? Dynamic("face") : play::field(data, "healthicon"));
        const Dynamic vocalsFile = play::field(data, "vocals_file");
        // The empty string makes loadSong fall back to "Player" or "Opponent".
        characterData->set(runtime::Symbol("vocalsP" + side), vocalsFile.isNull() ? Dynamic("") : vocalsFile);
    }
}

void ChartingState::updateHeads() {
    const Dynamic shown = section(curSec);
    const Dynamic player = characterData->get(runtime::Symbol("iconP1")), opponent = characterData->get(runtime::Symbol("iconP2"));
    const bool mustHit = play::flag(shown, "mustHitSection");
    // Lanes 0 to 3 on the left belong to the side the section must hit, so the heads trade places
    // with mustHitSection.
    leftIcon->changeIcon(runtime::toString(mustHit ? player : opponent));
    rightIcon->changeIcon(runtime::toString(mustHit ? opponent : player));
    // Comes last so that it replaces the head chosen above; the right one stays.
    if (play::flag(shown, "gfSection")) leftIcon->changeIcon("gf");
}

}  // namespace states::editors
