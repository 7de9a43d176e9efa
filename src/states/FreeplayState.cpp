/*
 * Builds a scrolling list of the songs from every unlocked week and lets the player pick a song
 * and difficulty, listen to it, or start it. `create` fills three parallel lists, the song rows,
 * their texts and their icons, which share one index. Input in `update` goes through
 * `changeSelection`, which reloads the difficulty list and calls `changeDiff` to set the target
 * score; `update` and `updateTexts` then ease the shown numbers and the scroll position towards
 * their targets. While a preview plays, `player->playingMusic` blocks selection and difficulty
 * changes. The selected row, last difficulty name and preview vocals live outside the instance, so
 * they outlast this state.
 */
#include "states/FreeplayState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/DataField.h"
#include "backend/Difficulty.h"
#include "backend/DiscordClient.h"
#include "backend/FreeplaySelection.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlayChart.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "objects/Alphabet.h"
#include "objects/HealthIcon.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "states/ChartErrorBox.h"
#include "states/LoadingState.h"
#include "states/MainMenuState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"

namespace states {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

// These three are references to the storage in `FreeplaySelection`, so a write through either name
// changes the same value.
int32_t& FreeplayState::curSelected = backend::FreeplaySelection::curSelected;
std::string& FreeplayState::lastDifficultyName = backend::FreeplaySelection::lastDifficultyName;
runtime::Ref<flixel::sound::FlxSound>& FreeplayState::vocals = backend::FreeplaySelection::vocals;

namespace {

constexpr int32_t kFallbackColour[3] = {146, 113, 253};

// Packs a row's three channels into an opaque ARGB value. A missing or short list uses the whole
// fallback, while a longer list has its extra items ignored. The shifts are 16, 8 and 0, so the
// fallback 146, 113, 253 becomes 0xFF9271FD.
int32_t rowColour(const runtime::Dynamic& entry) {
    runtime::ArrayObj* rgb = entry.arrayPtr();
    const bool usable = rgb && rgb->items.size() >= 3;
    uint32_t colour = 0xFF000000;
    for (int i = 0; i < 3; ++i) {
        const int32_t c = usable ? backend::wholeWithin(runtime::toFloat(rgb->items[i]), 0, 255, kFallbackColour[i]) : kFallbackColour[i];
        colour |= static_cast<uint32_t>(c) << (16 - 8 * i);
    }
    return static_cast<int32_t>(colour);
}

bool keyJustPressed(const char* name) { return FlxG::keys()->justPressed->check(FlxKey::fromString(name)); }

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Index of the first exact, case-sensitive match, or -1 when there is no name or it is not in the
// list.
int32_t positionIn(const runtime::ArrayObj& list, const std::optional<std::string>& name) {
    if (!name) return -1;
    for (size_t i = 0; i < list.items.size(); ++i)
        if (runtime::toString(list.items[i]) == *name) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// Can be called with no vocals loaded. The shared reference is cleared so that nothing later
// reaches the destroyed sound.
void FreeplayState::destroyFreeplayVocals() {
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    vocals = nullptr;
}

// Does no range check: callers must have ruled out an empty list and an index outside it.
SongMetadata& FreeplayState::row(int32_t i) const { return *songs->items[i].as<SongMetadata>(); }

// A week is locked only if it does not start unlocked, names an earlier week, and that earlier
// week is not marked completed. A name with no loaded week counts as unlocked here, and its
// missing data is then skipped in `create`.
bool FreeplayState::weekIsLocked(const std::string& name) const {
    runtime::Ref<backend::WeekData> week(backend::WeekData::weeksLoaded->get(runtime::Dynamic(name)).as<backend::WeekData>());
    if (!week) return false;
    const std::string before = week->weekBefore.isNull() ? std::string() : runtime::toString(week->weekBefore);
    return !runtime::isTrue(week->startUnlocked) && !before.empty() &&
           !runtime::isTrue(StoryMenuState::weekCompleted->get(runtime::Dynamic(before)));
}

void FreeplayState::addSong(const std::string& songName, int32_t weekNum, const std::string& songCharacter, int32_t color) {
    songs->items.emplace_back(runtime::make<SongMetadata>(songName, weekNum, songCharacter, color));
}

void FreeplayState::create() {
    persistentUpdate = true;
    PlayState::isStoryMode = false;
    backend::WeekData::reloadWeekFiles(false);
    backend::DiscordClient::changePresence(std::string("In the Menus"));

    // `i` is the position in the full week list and is stored with each song as its week number.
    // Locked weeks are skipped but still use up their index: if week 1 is locked, the songs of
    // week 2 still carry 2.
    for (int32_t i = 0; i < static_cast<int32_t>(backend::WeekData::weeksList->items.size()); ++i) {
        const std::string name = runtime::toString(backend::WeekData::weeksList->items[i]);
        if (weekIsLocked(name)) continue;
        runtime::Ref<backend::WeekData> week(backend::WeekData::weeksLoaded->get(runtime::Dynamic(name)).as<backend::WeekData>());
        backend::WeekData::setDirectoryFromWeek(week);
        if (runtime::ArrayObj* list = week ? week->songs.arrayPtr() : nullptr)
            for (const runtime::Dynamic& entry : list->items) {
                runtime::ArrayObj* song = entry.arrayPtr();
                if (!song) continue;
                addSong(runtime::toString(song->get(0)), i, runtime::toString(song->get(1)), rowColour(song->get(2)));
            }
    }
    backend::Mods::loadTopMod();

    const bool smooth = backend::ClientPrefs::data->antialiasing;
    bg = runtime::make<flixel::FlxSprite>();
    bg->loadGraphic(runtime::Dynamic(backend::Paths::image("menuDesat")), false, 0, 0, false, "");
    bg->antialiasing = smooth;
    add(bg);
    bg->screenCenterAxes(flixel::util::FlxAxes::XY);

    grpSongs = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpSongs);
    // Text, icon and song of one row must stay at the same index, since `changeSelection` and
    // `updateTexts` use a single index for all three.
    for (int32_t i = 0; i < static_cast<int32_t>(songs->items.size()); ++i) {
        SongMetadata& song = row(i);
        auto text = runtime::make<objects::Alphabet>(90, 320, song.songName, true);
        text->targetY = i;
        grpSongs->add(text);
        // Shrinks only texts wider than 980: one of 1400 is scaled to 0.7, while one of 500 stays
        // at 1.
        text->set_scaleX(std::min(1.0, 980 / text->get_width()));
        text->snapToPosition();
        // Set before the icon is made, so that its image is looked up with the song's own mod as
        // the current one.
        backend::Mods::currentModDirectory = song.folder;
        auto icon = runtime::make<objects::HealthIcon>(song.songCharacter);
        icon->sprTracker = text;
        // Every row starts hidden and inactive; `updateTexts` turns on just those near the
        // selection.
        text->visible = text->active = false;
        icon->visible = icon->active = false;
        iconArray->items.emplace_back(icon);
        add(icon);
    }
    backend::WeekData::setDirectoryFromWeek();

    const std::string mono = backend::Paths::font("mono.ttf");
    scoreText = runtime::make<flixel::text::FlxText>(FlxG::width * 0.7, 5, 0, "", 32);
    scoreText->setFormat(runtime::Dynamic(mono), 32, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("right"), nullptr, 0, true);
    scoreBG = runtime::make<flixel::FlxSprite>(scoreText->get_x() - 6, 0);
    // One pixel wide on purpose: `positionHighscore` stretches it by scale, so the scale equals
    // the width in pixels.
    scoreBG->makeGraphic(1, 66, static_cast<int32_t>(0xFF000000), false, "");
    scoreBG->set_alpha(0.6);
    add(scoreBG);
    diffText = runtime::make<flixel::text::FlxText>(scoreText->get_x(), scoreText->get_y() + 36, 0, "", 24);
    diffText->set_font(scoreText->get_font());
    add(diffText);
    // Created before the bar, which takes its position from it, but added after it so that the
    // text is drawn on top.
    add(scoreText);

    ChartErrorBox::add(*this, missingTextBG, missingText);

    bottomBG = runtime::make<flixel::FlxSprite>(0, FlxG::height - 26);
    bottomBG->makeGraphic(FlxG::width, 26, static_cast<int32_t>(0xFF000000), false, "");
    bottomBG->set_alpha(0.6);
    add(bottomBG);
    bottomString = "Press SPACE to listen to the Song / Press CTRL to open the Gameplay Changers Menu / Press RESET to Reset your Score and Accuracy.";
    bottomText = runtime::make<flixel::text::FlxText>(bottomBG->get_x(), bottomBG->get_y() + 4, FlxG::width, *bottomString, 16);
    bottomText->setFormat(runtime::Dynamic(mono), 16, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
    bottomText->scrollFactor().set(0, 0);
    add(bottomText);

    // Must exist before `changeSelection` and `changeDiff` run, as both read `playingMusic`
    // without a null check.
    player = runtime::make<objects::MusicPlayer>(runtime::Dynamic(this));
    add(player);

    // The index survives from an earlier visit, and the list may have become shorter since then.
    if (curSelected >= static_cast<int32_t>(songs->items.size())) curSelected = 0;
    if (!songs->items.empty()) {
        // Takes the selected row's colour at once and records it as the target that
        // `changeSelection` compares against.
        bg->set_color(row(curSelected).color);
        intendedColor = bg->get_color();
    }
    // Starts the scroll position on the selection, so the list does not slide in from another row.
    lerpSelected = curSelected;
    // Ends in `changeDiff`, which hides the error box, so the load errors have to be shown after
    // this call.
    changeSelection();
    updateTexts();
    // A week file that did not read is left out of the list, and the menu says which.
    if (!backend::WeekData::loadErrors.empty()) ChartErrorBox::show(*missingTextBG, *missingText, backend::WeekData::loadErrors);
    backend::MusicBeatState::create();
}

// Reselects the same row silently, which fetches its score again in case the closed screen changed
// it, and turns back on the updating that was switched off when the screen opened.
void FreeplayState::closeSubState() {
    changeSelection(0, false);
    persistentUpdate = true;
    backend::MusicBeatState::closeSubState();
}

// Moves the selection by `change` rows, then refreshes everything that depends on the row: tint,
// highlight, current mod, difficulty list and score. A change of 0 refreshes without moving. Does
// nothing during a preview or with an empty list.
void FreeplayState::changeSelection(int32_t change, bool playSound) {
    if (player->playingMusic || songs->items.empty()) return;
    // Stores the difficulty on the row `curSelected` names at this point, so it has to come before
    // the index moves.
    _updateSongLastDifficulty();
    if (playSound) menuSound("scrollMenu", 0.4);
    // The list in use for the row being left; the difficulty choice below compares against it.
    runtime::Ref<runtime::ArrayObj> previous = backend::Difficulty::list;
    const int32_t n = static_cast<int32_t>(songs->items.size());
    curSelected += change;
    // Overshooting lands on the opposite end rather than wrapping by remainder: with 10 rows,
    // moving -3 from row 1 gives 9, and moving +3 from row 8 gives 0.
    if (curSelected < 0) curSelected = n - 1;
    if (curSelected >= n) curSelected = 0;

    SongMetadata& song = row(curSelected);
    if (song.color != intendedColor) {
        // Stops the running tween so that two do not write the same colour. The new one starts
        // from the colour now on screen, so a change halfway through does not jump.
        if (colorTween) colorTween->cancel();
        intendedColor = song.color;
        auto options = runtime::makeAnon();
        options->set("onComplete", menuCallback([this] { colorTween = nullptr; }));
        colorTween = flixel::tweens::FlxTween::color(runtime::Dynamic(bg), 1, bg->get_color(), intendedColor, runtime::Dynamic(options));
    }
    for (int32_t i = 0; i < n; ++i) {
        iconArray->items[i].as<flixel::FlxSprite>()->set_alpha(i == curSelected ? 1 : 0.6);
        auto* text = dynamic_cast<objects::Alphabet*>(grpSongs->members[i].get());
        text->set_alpha(text->targetY == curSelected ? 1 : 0.6);
    }
    // `loadFromWeek` takes no arguments, so the song's mod and week are made current before it is
    // called.
    backend::Mods::currentModDirectory = song.folder;
    PlayState::storyWeek = song.week;
    backend::Difficulty::loadFromWeek();
    backend::Difficulty::keepCharted({song.songName});

    runtime::ArrayObj& list = *backend::Difficulty::list;
    const int32_t saved = positionIn(list, song.lastDifficulty);
    const int32_t last = positionIn(list, lastDifficultyName);
    // The row's remembered difficulty wins only if the previous list lacked it; otherwise the last
    // shown name carries over, then the default, then index 0. Say the old list was Easy, Normal,
    // Hard with Hard showing, and the new one is Easy, Hard, Extra: a row that remembers Extra
    // gets index 2, and a row that remembers Easy gets Hard at index 1.
    if (song.lastDifficulty && positionIn(*previous, song.lastDifficulty) < 0 && saved >= 0) curDifficulty = saved;
    else if (last >= 0) curDifficulty = last;
    else if (int32_t def = positionIn(list, backend::Difficulty::defaultDifficulty); def >= 0) curDifficulty = def;
    else curDifficulty = 0;
    changeDiff();
    _updateSongLastDifficulty();
}

// Steps the difficulty with wrap-around; 0 just brings the index into range and refreshes the
// score and label. It sets only the target score and rating, which `update` eases the shown values
// towards.
void FreeplayState::changeDiff(int32_t change) {
    if (player->playingMusic || songs->items.empty()) return;
    const int32_t n = static_cast<int32_t>(backend::Difficulty::list->items.size());
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = n - 1;
    if (curDifficulty >= n) curDifficulty = 0;
    intendedScore = backend::Highscore::getScore(row(curSelected).songName, curDifficulty);
    intendedRating = backend::Highscore::getRating(row(curSelected).songName, curDifficulty);
    runtime::Dynamic name = backend::Difficulty::getString(curDifficulty);
    lastDifficultyName = name.isNull() ? std::string() : runtime::toString(name);
    const std::string shown = upper(lastDifficultyName);
    // The arrows appear only when there is another difficulty to switch to.
    diffText->set_text(n > 1 ? "< " + shown + " >" : shown);
    positionHighscore();
    ChartErrorBox::hide(missingTextBG.get(), missingText.get());
}

// Remembers the current difficulty by name, because the same index can mean another difficulty in
// another row's list.
void FreeplayState::_updateSongLastDifficulty() {
    if (songs->items.empty() || curSelected < 0 || curSelected >= static_cast<int32_t>(songs->items.size())) return;
    runtime::Dynamic name = backend::Difficulty::getString(curDifficulty);
    row(curSelected).lastDifficulty = name.isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(name));
}

// Fits the bar to the score text and centres the difficulty under it. With a screen 1280 wide and
// a text of 400, the text starts at 874 and the bar is scaled to 412. Scaling spreads from the
// sprite's centre, so it is placed at 1074 and covers about 868 to 1280.
void FreeplayState::positionHighscore() {
    const double w = FlxG::width;
    scoreText->set_x(w - scoreText->get_width() - 6);
    scoreBG->scale().x = w - scoreText->get_x() + 6;
    scoreBG->set_x(w - scoreBG->scale().x / 2);
    diffText->set_x(static_cast<int32_t>(scoreBG->get_x() + scoreBG->get_width() / 2));
    diffText->set_x(diffText->get_x() - diffText->get_width() / 2);
}

void FreeplayState::update(double elapsed) {
    // Fades quiet music in by 0.5 per second up to about 0.7, which takes 1.4 seconds from
    // silence; louder music is left alone.
    if (auto& music = FlxG::sound()->music; music && music->get_volume() < 0.7) music->set_volume(music->get_volume() + 0.5 * FlxG::elapsed);

    // Exponential easing, so the speed does not depend on the frame rate. From 0 towards 1000 at
    // 60 frames a second, the first frame keeps about 0.67 of the gap and shows 329.
    lerpScore = static_cast<int32_t>(std::floor(intendedScore + (lerpScore - intendedScore) * std::exp(-24 * elapsed)));
    lerpRating = intendedRating + (lerpRating - intendedRating) * std::exp(-12 * elapsed);
    // Snapping is needed as well as easing: rounding down would hold a rising score just short of
    // its target, for example at 999 of 1000.
    if (std::abs(lerpScore - intendedScore) <= 10) lerpScore = intendedScore;
    if (std::abs(lerpRating - intendedRating) <= 0.01) lerpRating = intendedRating;

    char accuracy[32];
    std::snprintf(accuracy, sizeof accuracy, "%.2f", backend::CoolUtil::floorDecimal(lerpRating * 100, 2));
    const bool shift = FlxG::keys()->pressed->check(FlxKey::fromString("SHIFT"));
    const int32_t shiftMult = shift ? 3 : 1;
    const int32_t count = static_cast<int32_t>(songs->items.size());

    if (!player->playingMusic) {
        scoreText->set_text("PERSONAL BEST: " + std::to_string(lerpScore) + " (" + accuracy + "%)");
        positionHighscore();
        if (count > 1) {
            if (keyJustPressed("HOME")) {
                curSelected = 0;
                changeSelection();
                holdTime = 0;
            } else if (keyJustPressed("END")) {
                curSelected = count - 1;
                changeSelection();
                holdTime = 0;
            }
            if (menuAction("UI_UP_P")) {
                changeSelection(-shiftMult);
                holdTime = 0;
            }
            if (menuAction("UI_DOWN_P")) {
                changeSelection(shiftMult);
                holdTime = 0;
            }
            if (menuAction("UI_DOWN") || menuAction("UI_UP")) {
                // A held direction moves by the number of rows `heldMenuRows` returns for this
                // frame, with 0 meaning no move. If both directions are held, up wins.
                if (const int32_t rows = heldMenuRows(holdTime, elapsed)) changeSelection(rows * (menuAction("UI_UP") ? -shiftMult : shiftMult));
            }
            // A positive wheel value moves up the list. The quieter sound is played here, so
            // `changeSelection` is told not to play its own.
            if (const int32_t wheel = FlxG::mouse()->wheel; wheel != 0) {
                menuSound("scrollMenu", 0.2);
                changeSelection(-shiftMult * wheel, false);
            }
        }
        if (menuAction("UI_LEFT_P")) {
            changeDiff(-1);
            _updateSongLastDifficulty();
        } else if (menuAction("UI_RIGHT_P")) {
            changeDiff(1);
            _updateSongLastDifficulty();
        }
    }

    if (menuAction("BACK")) {
        // During a preview, back only ends the preview; it takes another press to leave the menu.
        if (player->playingMusic) {
            stopPreview();
        } else {
            persistentUpdate = false;
            if (colorTween) colorTween->cancel();
            menuSound("cancelMenu");
            switchState(runtime::make<MainMenuState>());
        }
    }
    if (keyJustPressed("CONTROL") && !player->playingMusic) {
        // The screen is created by its registered name. Updating is paused only if that succeeds,
        // since `closeSubState` is what turns it on again.
        if (auto changers = backend::byname::screen("substates.GameplayChangersSubstate")) {
            persistentUpdate = false;
            openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(changers.get())));
        }
    } else if (keyJustPressed("SPACE")) {
        togglePreview();
    } else if (menuAction("ACCEPT") && !player->playingMusic && count > 0) {
        startSong();
    } else if (menuAction("RESET") && !player->playingMusic && count > 0) {
        SongMetadata& song = row(curSelected);
        // The order matters, as these are passed by position: song name, difficulty index,
        // character.
        runtime::Dynamic args[] = {runtime::Dynamic(song.songName), runtime::Dynamic(curDifficulty), runtime::Dynamic(song.songCharacter)};
        if (auto reset = backend::byname::screen("substates.ResetScoreSubState", args)) {
            persistentUpdate = false;
            openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(reset.get())));
            menuSound("scrollMenu");
        }
    }
    // Runs after the input handling, so the list starts moving towards a new selection in the same
    // frame.
    updateTexts(elapsed);
    backend::MusicBeatState::update(elapsed);
}

// Starts a preview of the selected song if none is playing, or pauses and resumes the one that is.
void FreeplayState::togglePreview() {
    if (songs->items.empty()) return;
    if (instPlaying != curSelected && !player->playingMusic) {
        destroyFreeplayVocals();
        // Silences the menu music before the chart is loaded. If loading fails, the early return
        // leaves it playing and the fade in `update` brings it back.
        if (FlxG::sound()->music) FlxG::sound()->music->set_volume(0);
        SongMetadata& song = row(curSelected);
        backend::Mods::currentModDirectory = song.folder;
        std::string folder = song.songName;
        std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        backend::PlayChart loaded = backend::PlayChart::load(backend::Highscore::formatSong(folder, curDifficulty), folder);
        if (!loaded) {
            showLoadError(loaded.error);
            return;
        }
        PlayState::SONG = loaded.chart;
        // The audio is looked up by the song name inside the chart, not by the name shown in the
        // list.
        const std::string name = runtime::toString(runtime::getField(PlayState::SONG, "song"));
        if (runtime::isTrue(runtime::getField(PlayState::SONG, "needsVoices"))) {
            vocals = runtime::make<flixel::sound::FlxSound>();
            vocals->loadEmbedded(runtime::Dynamic(backend::Paths::voices(name)), true, false, nullptr);
            FlxG::sound()->list->add(vocals);
            // A persistent sound is not removed by a state switch, so `destroyFreeplayVocals` has
            // to be called to get rid of it.
            vocals->persist = true;
        }
        FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::inst(name)), 0.8, true, nullptr);
        if (vocals) {
            vocals->play(false, 0, std::nullopt);
            vocals->set_volume(0.8);
        }
        // Set only once loading has succeeded, so a failed load leaves the menu in its normal
        // mode.
        instPlaying = curSelected;
        player->playingMusic = true;
        player->curTime = 0;
        player->switchPlayMusic();
    } else if (instPlaying == curSelected && player->playingMusic) {
        player->pauseOrResume(player->get_paused());
    }
}

// Ends the preview and returns to the menu music, which starts silent and is tweened to full
// volume over one second. Resetting `instPlaying` to -1 lets the same song be previewed again.
void FreeplayState::stopPreview() {
    if (FlxG::sound()->music) FlxG::sound()->music->stop();
    destroyFreeplayVocals();
    if (FlxG::sound()->music) FlxG::sound()->music->set_volume(0);
    instPlaying = -1;
    player->playingMusic = false;
    player->switchPlayMusic();
    FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 0, true, nullptr);
    auto values = runtime::makeAnon();
    values->set("volume", 1);
    flixel::tweens::FlxTween::tween(runtime::Dynamic(FlxG::sound()->music), runtime::Dynamic(values), 1, nullptr);
}

// Loads the chart before touching any `PlayState` field, so a failure only shows the error and
// turns updating back on. The week number is not set here, because `changeSelection` has already
// stored it.
void FreeplayState::startSong() {
    persistentUpdate = false;
    SongMetadata& song = row(curSelected);
    const std::string folder = backend::Paths::formatToSongPath(song.songName);
    const std::string chart = backend::Highscore::formatSong(folder, curDifficulty);
    LUMEN_LOG(chart);
    backend::PlayChart loaded = backend::PlayChart::load(chart, folder);
    if (!loaded) {
        showLoadError(loaded.error);
        persistentUpdate = true;
        return;
    }
    PlayState::SONG = loaded.chart;
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = curDifficulty;
    std::optional<std::string> week = backend::WeekData::getWeekFileName();
    LUMEN_LOG("CURRENT WEEK: " + week.value_or("null"));
    if (colorTween) colorTween->cancel();
    switchState(LoadingState::getNextState(runtime::make<PlayState>(), false));
    if (FlxG::sound()->music) FlxG::sound()->music->set_volume(0);
    // The preview vocals are persistent and would otherwise carry on into the song.
    destroyFreeplayVocals();
    backend::DiscordClient::loadModRPC();
}

void FreeplayState::showLoadError(const std::string& message) { ChartErrorBox::show(*missingTextBG, *missingText, message); }

// Scrolls the list and shows only the rows around the scroll position. An `elapsed` of 0 leaves
// the position as it is and just lays out the rows, which is how `create` uses it.
void FreeplayState::updateTexts(double elapsed) {
    lerpSelected = curSelected + (lerpSelected - curSelected) * std::exp(-9.6 * elapsed);
    // Hides just the rows shown by the previous call, so the cost does not grow with the length of
    // the list.
    for (const runtime::Dynamic& i : _lastVisibles->items) {
        auto* text = dynamic_cast<objects::Alphabet*>(grpSongs->members[runtime::toInt(i)].get());
        auto* icon = iconArray->items[runtime::toInt(i)].as<flixel::FlxSprite>();
        text->visible = text->active = false;
        icon->visible = icon->active = false;
    }
    _lastVisibles->items.clear();
    const double n = static_cast<double>(songs->items.size());
    auto near = [](double x) { return static_cast<int32_t>(std::floor(x + 0.5)); };
    // Both bounds are clamped to 0 and the row count, so the indices are valid and an empty list
    // gives no rows. With 50 rows, position 10 and a draw distance of 4, rows 6 to 13 are shown.
    const int32_t first = near(std::max(0.0, std::min(n, lerpSelected - _drawDistance)));
    const int32_t end = near(std::max(0.0, std::min(n, lerpSelected + _drawDistance)));
    for (int32_t i = first; i < end; ++i) {
        auto* text = dynamic_cast<objects::Alphabet*>(grpSongs->members[i].get());
        auto* icon = iconArray->items[i].as<flixel::FlxSprite>();
        text->visible = text->active = true;
        icon->visible = icon->active = true;
        // Signed distance in rows from the scroll position. It reaches 0 for the selected row,
        // which therefore settles at the text's start position.
        const double d = text->targetY - lerpSelected;
        text->set_x(d * text->distancePerItem->x + text->startPosition->x);
        text->set_y(d * 1.3 * text->distancePerItem->y + text->startPosition->y);
        _lastVisibles->items.emplace_back(i);
    }
}

void FreeplayState::destroy() {
    backend::MusicBeatState::destroy();
    // Puts the pause setting back to the player's preference, whatever it was changed to while the
    // menu was open.
    FlxG::autoPause = backend::ClientPrefs::data->autoPause;
    // Starts the menu music only if nothing is playing, so music that is already running is not
    // restarted.
    if (!FlxG::sound()->music || !FlxG::sound()->music->get_playing())
        FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
}

}  // namespace states

// Registers the members under the names that runtime lookups use, so renaming a string breaks such
// callers. The default arguments are listed here separately and need to be kept in step with the
// C++ declarations.
LUMEN_CLASS(states::FreeplayState, "states.FreeplayState", backend::MusicBeatState) {
    using states::FreeplayState;
    b.constructor();
    b.staticVar<&FreeplayState::curSelected>("curSelected");
    b.staticVar<&FreeplayState::lastDifficultyName>("lastDifficultyName");
    b.staticVar<&FreeplayState::vocals>("vocals");
    b.var<&FreeplayState::songs>("songs");
    b.var<&FreeplayState::selector>("selector");
    b.var<&FreeplayState::lerpSelected>("lerpSelected");
    b.var<&FreeplayState::curDifficulty>("curDifficulty");
    b.var<&FreeplayState::scoreBG>("scoreBG");
    b.var<&FreeplayState::scoreText>("scoreText");
    b.var<&FreeplayState::diffText>("diffText");
    b.var<&FreeplayState::lerpScore>("lerpScore");
    b.var<&FreeplayState::lerpRating>("lerpRating");
    b.var<&FreeplayState::intendedScore>("intendedScore");
    b.var<&FreeplayState::intendedRating>("intendedRating");
    b.var<&FreeplayState::grpSongs>("grpSongs");
    b.var<&FreeplayState::curPlaying>("curPlaying");
    b.var<&FreeplayState::iconArray>("iconArray");
    b.var<&FreeplayState::bg>("bg");
    b.var<&FreeplayState::intendedColor>("intendedColor");
    b.var<&FreeplayState::colorTween>("colorTween");
    b.var<&FreeplayState::missingTextBG>("missingTextBG");
    b.var<&FreeplayState::missingText>("missingText");
    b.var<&FreeplayState::bottomString>("bottomString");
    b.var<&FreeplayState::bottomText>("bottomText");
    b.var<&FreeplayState::bottomBG>("bottomBG");
    b.var<&FreeplayState::player>("player");
    b.var<&FreeplayState::instPlaying>("instPlaying");
    b.var<&FreeplayState::holdTime>("holdTime");
    b.var<&FreeplayState::_drawDistance>("_drawDistance");
    b.var<&FreeplayState::_lastVisibles>("_lastVisibles");
    b.method<&FreeplayState::destroy>("destroy");
    b.method<&FreeplayState::update>("update");
    b.method<&FreeplayState::create>("create");
    b.method<&FreeplayState::closeSubState>("closeSubState");
    b.method<&FreeplayState::addSong>("addSong");
    b.method<&FreeplayState::weekIsLocked>("weekIsLocked");
    b.method<&FreeplayState::changeSelection>("changeSelection", {0, true});
    b.method<&FreeplayState::changeDiff>("changeDiff", {0});
    b.method<&FreeplayState::_updateSongLastDifficulty>("_updateSongLastDifficulty");
    b.method<&FreeplayState::positionHighscore>("positionHighscore");
    b.method<&FreeplayState::updateTexts>("updateTexts", {0.0});
    b.staticMethod<&FreeplayState::destroyFreeplayVocals>("destroyFreeplayVocals");
}
