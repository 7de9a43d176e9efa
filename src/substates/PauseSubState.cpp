/*
 * Runs the pause menu as a list of text rows whose labels double as commands. The create step
 * settles the difficulty list, builds both menu lists, starts the pause music and hands over to
 * regenMenu, which turns the current list into rows and ends in changeSelection. Each frame,
 * update moves the selection, adjusts the skip time and passes an accepted label to act, or to
 * loadDifficulty while the difficulty list is open. The menu and the play screen share PlayState's
 * static fields and its current instance, so several actions write there and then reset the state.
 * The block at the end registers the class and its members under string names.
 */
#include "substates/PauseSubState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "backend/PlayChart.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "runtime/Values.h"
#include "states/ChartErrorBox.h"
#include "states/MenuSound.h"
#include "states/PlayState.h"
#include "substates/SongExit.h"

namespace substates {

using runtime::Dynamic;
using states::PlayState;

// Static, so it can be set before a menu exists and outlasts the menu that reads it. getPauseSong
// treats an unset value as no preference.
std::optional<std::string> PauseSubState::songName;

namespace {

constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFF), BLACK = static_cast<int32_t>(0xFF000000);

void scrollSound() { states::menuSound("scrollMenu", 0.4); }

// The ease is fetched by name as a field of FlxEase, because tween options are a dynamic object
// here rather than a typed struct. startDelay is in seconds.
Dynamic tweenOptions(double startDelay) {
    auto options = runtime::makeAnon();
    options->set("ease", runtime::getField(Dynamic(&runtime::classOf<flixel::tweens::FlxEase>()), "quartInOut"));
    options->set("startDelay", startDelay);
    return Dynamic(options);
}

// Each pair names a sprite property and its end value; the start value is whatever the sprite
// holds when the tween begins. The move takes 0.4 seconds after the delay.
void tweenTo(const runtime::Ref<flixel::FlxSprite>& sprite, std::initializer_list<std::pair<const char*, double>> values, double delay) {
    auto target = runtime::makeAnon();
    for (const auto& [field, value] : values) target->set(field, value);
    flixel::tweens::FlxTween::tween(Dynamic(sprite), Dynamic(target), 0.4, tweenOptions(delay));
}

// A screen-sized black backdrop made from one pixel.
runtime::Ref<flixel::FlxSprite> backdrop(double alpha) {
    auto bg = runtime::make<flixel::FlxSprite>();
    bg->makeGraphic(1, 1, BLACK, false, "");
    bg->scale().set(flixel::FlxG::width, flixel::FlxG::height);
    // Scaling works around the sprite's origin, so without this the stretched pixel would not line
    // up with the top left of the screen.
    bg->updateHitbox();
    bg->set_alpha(alpha);
    bg->scrollFactor().set(0, 0);
    return bg;
}

void outlinedFormat(flixel::text::FlxText& text, int32_t size) {
    text.setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, WHITE, Dynamic("center"),
                   flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE), BLACK, true);
}

// Entries that are not strings are skipped instead of being converted, so a null entry cannot
// match the text "null".
bool holds(const runtime::ArrayObj& list, const std::string& text) {
    return std::any_of(list.items.begin(), list.items.end(), [&](const Dynamic& v) { return v.isString() && runtime::toString(v) == text; });
}

// The index is clamped to the list's size, so an insert past the end appends. create needs no
// extra checks when "Change Difficulty" has been removed and the list is shorter.
void insertAt(runtime::ArrayObj& list, size_t index, const char* text) {
    list.items.insert(list.items.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.items.size())), Dynamic(text));
}

// A missing chart or song field yields the text "null" rather than an empty string, so labels and
// chart lookups still get a usable string.
std::string chartSongName() {
    Dynamic song;
    if (!PlayState::SONG.isNull()) runtime::tryGetField(PlayState::SONG, "song", song);
    return song.isNull() ? std::string("null") : runtime::toString(song);
}

// Whole seconds of a time in ms as minutes and two-digit seconds.
std::string minutesAndSeconds(double ms) {
    // Rounds down and turns negative times into 0: 83500 ms gives 83 seconds and prints 1:23.
    // Minutes are not split into hours, so 3600000 ms prints 60:00.
    const long seconds = std::max(0L, static_cast<long>(std::floor(ms / 1000)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld", seconds / 60, seconds % 60);
    return buffer;
}

}  // namespace

// The order of menuItemsOG matters, since create inserts the charting entries by index. A negative
// song position is taken as 0 for the initial skip time.
PauseSubState::PauseSubState()
    : menuItems(runtime::makeArray()),
      menuItemsOG(runtime::makeArray({"Resume", "Restart Song", "Change Difficulty", "Options", "Exit to menu"})),
      difficultyChoices(runtime::makeArray()),
      curTime(std::max(0.0, backend::Conductor::songPosition)) {}

void PauseSubState::create() {
    // Has to come first: the entry count, the choices and the difficulty label below are all read
    // from the list this call may shorten.
    keepChartedDifficulties();
    runtime::ArrayObj& difficulties = *backend::Difficulty::list;
    // With a single difficulty there is nothing to switch to, so the entry goes before the
    // charting items are inserted.
    if (difficulties.length() < 2) {
        auto& items = menuItemsOG->items;
        items.erase(std::remove_if(items.begin(), items.end(), [](const Dynamic& v) { return runtime::toString(v) == "Change Difficulty"; }),
                    items.end());
    }
    if (PlayState::chartingMode) {
        insertAt(*menuItemsOG, 2, "Leave Charting Mode");
        // n is 1 when "Skip Time" is present and shifts the later entries down by one. Once the
        // song has started the order is Resume, Restart Song, Leave Charting Mode, Skip Time, End
        // Song and the two toggles, followed by the rest. Before that, End Song takes index 3.
        size_t n = 0;
        if (PlayState::instance && !PlayState::instance->startingSong) {
            n = 1;
            insertAt(*menuItemsOG, 3, "Skip Time");
        }
        insertAt(*menuItemsOG, 3 + n, "End Song");
        insertAt(*menuItemsOG, 4 + n, "Toggle Practice Mode");
        insertAt(*menuItemsOG, 5 + n, "Toggle Botplay");
    }
    // Shares the object instead of copying it. isDifficultyList compares references, so a copy of
    // difficultyChoices here or in act would no longer be recognised.
    menuItems = menuItemsOG;
    // Choices keep the index they have in the difficulty list, because loadDifficulty uses
    // curSelected directly as the difficulty number. "BACK" must stay last, as update recognises
    // it by position.
    for (const Dynamic& difficulty : difficulties.items) difficultyChoices->push(difficulty);
    difficultyChoices->push("BACK");

    pauseMusic = runtime::make<flixel::sound::FlxSound>();
    // An exception while choosing or loading the track is logged and swallowed, so a bad music
    // file does not stop the menu from opening.
    try {
        if (std::optional<std::string> name = getPauseSong())
            if (runtime::Ref<openfl::media::Sound> track = backend::Paths::music(*name)) pauseMusic->loadEmbedded(Dynamic(track), true, true, nullptr);
    } catch (const std::exception& e) {
        LUMEN_LOG(std::string("No pause music: ") + e.what());
    }
    pauseMusic->set_volume(0);
    // Playback starts at a random point in the first half of the track: a 120000 ms track starts
    // somewhere from 0 to 60000 ms. The max keeps the range valid for a length of 0.
    const int32_t half = static_cast<int32_t>(pauseMusic->get_length() / 2);
    pauseMusic->play(false, flixel::FlxG::random()->intRange(0, std::max(0, half), {}), std::nullopt);
    // Registered with the global sound list rather than added as a member of this substate, which
    // is why destroy has to release it separately.
    flixel::FlxG::sound()->list->add(pauseMusic);

    runtime::Ref<flixel::FlxSprite> bg = backdrop(0);
    add(bg);

    const std::string difficulty = runtime::toString(difficulties.get(PlayState::storyDifficulty));
    std::string upper = difficulty;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    runtime::Ref<flixel::text::FlxText> levelInfo = infoText(15, chartSongName());
    runtime::Ref<flixel::text::FlxText> levelDifficulty = infoText(47, upper);
    runtime::Ref<flixel::text::FlxText> blueballedTxt = infoText(79, "Deaths: " + std::to_string(PlayState::deathCounter));
    practiceText = infoText(116, "PRACTICE MODE");
    practiceText->visible = PlayState::instance && PlayState::instance->practiceMode;
    runtime::Ref<flixel::text::FlxText> chartingText = infoText(116, "CHARTING MODE");
    // On the left, in the gap between the menu's rows above the selection: in the bottom
    // corner the third entry would run under it.
    chartingText->x = 20;
    chartingText->visible = PlayState::chartingMode;
    for (flixel::text::FlxText* info : {levelInfo.get(), levelDifficulty.get(), blueballedTxt.get()}) info->set_alpha(0);

    tweenTo(bg, {{"alpha", 0.6}}, 0);
    // The three labels slide down 5 pixels while fading in, one after another: this one from 15 to
    // 20, the next from 47 to 52, the last from 79 to 84.
    tweenTo(levelInfo, {{"alpha", 1}, {"y", 20}}, 0.3);
    tweenTo(levelDifficulty, {{"alpha", 1}, {"y", levelDifficulty->y + 5}}, 0.5);
    tweenTo(blueballedTxt, {{"alpha", 1}, {"y", blueballedTxt->y + 5}}, 0.7);

    grpMenuShit = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpMenuShit);

    // Created before regenMenu, whose closing changeSelection passes both objects to
    // ChartErrorBox::hide.
    states::ChartErrorBox::add(*this, missingTextBG, missingText);

    regenMenu();
    const auto& cameras = flixel::FlxG::cameras()->list;
    if (!cameras.empty()) setCameras({cameras.back()});
    MusicBeatSubstate::create();
}

// The label is placed against the right edge with a 20 pixel margin. Its x is set last because the
// width is known only once font and size are applied: on a 1280 pixel wide screen a 300 pixel
// label lands at x 960.
runtime::Ref<flixel::text::FlxText> PauseSubState::infoText(double y, const std::string& text) {
    auto info = runtime::make<flixel::text::FlxText>(20, y, 0, text, 32);
    info->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 32, WHITE, nullptr, nullptr, 0, true);
    info->scrollFactor().set(0, 0);
    info->updateHitbox();
    add(info);
    info->x = flixel::FlxG::width - (info->get_width() + 20);
    return info;
}

void PauseSubState::update(double elapsed) {
    // Counts down from the first frame, before the early returns below, so the wait is measured
    // from the opening of the menu.
    cantUnpause -= elapsed;
    // Adds 0.01 of volume per second, so the fade from 0 to 0.5 lasts about 50 seconds.
    if (pauseMusic && pauseMusic->get_volume() < 0.5) pauseMusic->set_volume(pauseMusic->get_volume() + 0.01 * elapsed);
    MusicBeatSubstate::update(elapsed);
    backend::Controls* controls = backend::Controls::instance.get();
    // The pause key is also accept or back, and it is still just pressed in the frame it
    // opened the menu: left alone it would resume at once.
    if (!controls || std::exchange(openingFrame_, false)) return;
    // Back closes the whole menu from either list; only the "BACK" entry returns from the
    // difficulties to the main list.
    if (controls->get_BACK()) {
        close();
        return;
    }
    // Comes after the base update, so the time label is placed where its row stands in this frame.
    updateSkipTextStuff();
    if (controls->get_UI_UP_P()) changeSelection(-1);
    if (controls->get_UI_DOWN_P()) changeSelection(1);

    const Dynamic selected = menuItems->get(curSelected);
    // Copied before any list swap below, because act must receive the label that was accepted, not
    // the entry at that index in the new list. An entry that is not a string becomes empty and
    // matches no action.
    const std::string daSelected = selected.isString() ? runtime::toString(selected) : std::string();
    if (daSelected == "Skip Time") {
        if (controls->get_UI_LEFT_P()) {
            scrollSound();
            // A tap moves the target by one second and restarts the hold timer, so a series of
            // quick taps does not turn into fast scrolling.
            curTime -= 1000;
            holdTime = 0;
        }
        if (controls->get_UI_RIGHT_P()) {
            scrollSound();
            curTime += 1000;
            holdTime = 0;
        }
        const bool left = controls->get_UI_LEFT();
        if (left || controls->get_UI_RIGHT()) {
            holdTime += elapsed;
            // After half a second of holding, the target runs at 45 seconds of song per second,
            // which is 750 ms per frame at 60 frames per second. Left wins when both directions
            // are held.
            if (holdTime > 0.5) curTime += 45000 * elapsed * (left ? -1 : 1);
            const double length = songLength();
            // Wraps around the ends of the song: with a length of 120000 ms, 120500 becomes 500
            // and -400 becomes 119600.
            if (curTime >= length) curTime -= length;
            else if (curTime < 0) curTime += length;
            updateSkipTimeText();
        }
    }

    // In controller mode accept is ignored until the 0.1 second countdown has run out; with a
    // keyboard it works from the second frame on.
    if (controls->get_ACCEPT() && (cantUnpause <= 0 || !controls->controllerMode)) {
        if (isDifficultyList()) {
            // The last row is "BACK" and is excluded by position. The return applies to a failed
            // load too, so the difficulty list stays open with the error showing.
            if (menuItems->length() - 1 != curSelected && holds(*difficultyChoices, daSelected)) {
                loadDifficulty(elapsed);
                return;
            }
            // Reached for "BACK": the main list is rebuilt, and act then finds no branch for that
            // label and does nothing.
            menuItems = menuItemsOG;
            regenMenu();
        }
        act(daSelected);
    }
}

void PauseSubState::keepChartedDifficulties() {
    std::vector<std::string> songs;
    // A story run checks the difficulties against the songs in its playlist, any other run against
    // the current song alone.
    if (PlayState::isStoryMode && PlayState::storyPlaylist)
        for (const Dynamic& song : PlayState::storyPlaylist->items) songs.push_back(runtime::toString(song));
    else
        songs.push_back(chartSongName());
    // The difficulty being played keeps its name when entries before it go.
    const Dynamic playing = backend::Difficulty::getString();
    backend::Difficulty::keepCharted(songs);
    if (playing.isNull()) return;
    if (const int32_t kept = backend::Difficulty::indexOf(runtime::toString(playing)); kept >= 0) PlayState::storyDifficulty = kept;
}

bool PauseSubState::loadDifficulty(double elapsed) {
    const std::string name = chartSongName();
    // The chart is loaded before any PlayState field is touched, so a failure leaves the paused
    // song as it was and only shows the error box.
    backend::PlayChart loaded = backend::PlayChart::load(backend::Highscore::formatSong(name, curSelected), name);
    if (!loaded) {
        states::ChartErrorBox::show(*missingTextBG, *missingText, loaded.error);
        MusicBeatSubstate::update(elapsed);
        return false;
    }
    PlayState::SONG = loaded.chart;
    PlayState::storyDifficulty = curSelected;
    backend::MusicBeatState::resetState();
    if (auto& music = flixel::FlxG::sound()->music) music->set_volume(0);
    PlayState::changedDifficulty = true;
    PlayState::chartingMode = false;
    return true;
}

// Dispatches on the exact label text, and an unknown label does nothing. Renaming an entry means
// changing it where the lists are built and here, and for "Skip Time" in update and regenMenu as
// well.
void PauseSubState::act(const std::string& item) {
    const runtime::Ref<PlayState> play = PlayState::instance;
    if (item == "Resume") {
        close();
    } else if (item == "Restart Song") {
        restartSong();
    } else if (item == "Change Difficulty") {
        menuItems = difficultyChoices;
        // The time label is not part of the row group, so regenMenu would not remove it, and its
        // tracker would refer to a destroyed row.
        deleteSkipTimeText();
        regenMenu();
    } else if (item == "Options") {
        if (play) {
            play->paused = true;
            if (play->vocals) play->vocals->set_volume(0);
        }
        // The options screen is looked up by class name, which spares this code a dependency on
        // its header. If the lookup gives nothing, no switch takes place.
        if (runtime::Ref<flixel::FlxState> options = backend::byname::screen("options.OptionsState")) backend::MusicBeatState::switchState(options);
        const std::string setting = backend::ClientPrefs::data->pauseMusic;
        if (setting != "None") {
            // Starts the track from the player's setting at the pause music's volume and then
            // copies its position, so the music carries on across the screen change. The tween
            // raises it to full volume in 0.8 seconds. A song's own songName is not consulted
            // here.
            flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music(backend::Paths::formatToSongPath(setting))), pauseMusic->get_volume(),
                                             true, nullptr);
            if (auto& music = flixel::FlxG::sound()->music) {
                auto to = runtime::makeAnon();
                to->set("volume", 1.0);
                flixel::tweens::FlxTween::tween(Dynamic(music), Dynamic(to), 0.8, nullptr);
                music->set_time(pauseMusic->get_time());
            }
        }
        backend::byname::setStatic("options.OptionsState", "onPlayState", true);
    } else if (item == "Exit to menu") {
        leaveSongForMenus();
        PlayState::changedDifficulty = false;
        if (runtime::Ref<flixel::FlxCamera> camera = flixel::FlxG::camera()) camera->set_followLerp(0);
    } else if (item == "Leave Charting Mode") {
        restartSong();
        PlayState::chartingMode = false;
    } else if (item == "Skip Time") {
        // Going back needs a restart, going forward does not. Paused at 60000 ms, a target of
        // 45000 stores startOnTime and resets without transitions, while 90000 calls
        // clearNotesBefore and then jumps there. An unchanged time just closes the menu.
        if (curTime < backend::Conductor::songPosition) {
            PlayState::startOnTime = curTime;
            restartSong(true);
        } else if (curTime != backend::Conductor::songPosition && play) {
            play->clearNotesBefore(curTime);
            play->setSongTime(curTime);
        }
        close();
    } else if (item == "End Song") {
        close();
        if (play) {
            // Destroyed, not only dropped: notes hold each other through their chains.
            play->KillNotes();
            play->finishSong(true);
        }
    } else if (item == "Toggle Practice Mode") {
        if (play) play->practiceMode = !play->practiceMode;
        // Both toggles raise the same flag as a difficulty change, even when there is no play
        // state to toggle. "Exit to menu" lowers it again.
        PlayState::changedDifficulty = true;
        practiceText->visible = play && play->practiceMode;
    } else if (item == "Toggle Botplay") {
        if (play) {
            play->cpuControlled = !play->cpuControlled;
            if (play->botplayTxt) {
                play->botplayTxt->visible = play->cpuControlled;
                play->botplayTxt->set_alpha(1);
            }
            play->botplaySine = 0;
        }
        PlayState::changedDifficulty = true;
    }
}

// Rebuilds the rows from menuItems and selects the first one. Call it after each change of
// menuItems, because changeSelection wraps by the list's length but highlights the rows in the
// group.
void PauseSubState::regenMenu() {
    while (grpMenuShit->get_length() > 0) {
        runtime::Ref<flixel::FlxBasic> first = grpMenuShit->members.front();
        if (first) first->kill();
        // Removing with splice shortens the group. Without it the slot would stay behind as null
        // and the loop would never end. The local reference keeps the row available until destroy
        // has run.
        grpMenuShit->remove(first, true);
        if (first) first->destroy();
    }
    for (int32_t i = 0; i < menuItems->length(); ++i) {
        const std::string entry = runtime::toString(menuItems->get(i));
        auto item = runtime::make<objects::Alphabet>(90, 320, entry, true);
        item->isMenuItem = true;
        item->targetY = i;
        grpMenuShit->add(item);
        if (entry == "Skip Time") {
            // Added to the substate and not to the group, so the rows in the group match the
            // entries of menuItems one to one.
            skipTimeText = runtime::make<flixel::text::FlxText>(0, 0, 0, "", 64);
            outlinedFormat(*skipTimeText, 64);
            skipTimeText->scrollFactor().set(0, 0);
            skipTimeText->set_borderSize(2);
            // Set before the two calls below, since updateSkipTextStuff returns early without a
            // tracker.
            skipTimeTracker = item;
            add(skipTimeText);
            updateSkipTextStuff();
            updateSkipTimeText();
        }
    }
    curSelected = 0;
    changeSelection();
}

// Stepping past an end lands on the other one: with five entries, 4 plus 1 gives 0 and 0 minus 1
// gives 4. A change of 0 only refreshes the highlight, though it still plays the scroll sound.
void PauseSubState::changeSelection(int32_t change) {
    curSelected += change;
    scrollSound();
    if (curSelected < 0) curSelected = menuItems->length() - 1;
    if (curSelected >= menuItems->length()) curSelected = 0;
    int32_t k = 0;
    for (const runtime::Ref<flixel::FlxBasic>& member : grpMenuShit->members) {
        auto* item = dynamic_cast<objects::Alphabet*>(member.get());
        if (!item) continue;
        // Rows are numbered relative to the selection, so with entry 2 of five selected they get
        // -2, -1, 0, 1 and 2, and 0 marks the selected row.
        item->targetY = k++ - curSelected;
        item->set_alpha(0.6);
        if (item->targetY == 0) {
            item->set_alpha(1);
            if (item == skipTimeTracker.get()) {
                // Arriving on "Skip Time" resets the target to the current song position, so a
                // time picked earlier is dropped once the player moves away and returns.
                curTime = std::max(0.0, backend::Conductor::songPosition);
                updateSkipTimeText();
            }
        }
    }
    // Any selection change dismisses a chart error left by loadDifficulty.
    states::ChartErrorBox::hide(missingTextBG.get(), missingText.get());
}

// The song's own music comes before the player's setting, but "none" in either one means silence.
// Both names are compared in their path form.
std::optional<std::string> PauseSubState::getPauseSong() const {
    const std::string song = songName ? backend::Paths::formatToSongPath(*songName) : std::string();
    const std::string setting = backend::Paths::formatToSongPath(backend::ClientPrefs::data->pauseMusic);
    if (song == "none" || setting == "none") return std::nullopt;
    return song.empty() ? setting : song;
}

// Static and independent of an open menu. The play state is paused and its vocals and music are
// muted first, so the old song is not heard while the state resets. noTrans skips the next
// transition in both directions.
void PauseSubState::restartSong(bool noTrans) {
    if (PlayState::instance) {
        PlayState::instance->paused = true;
        if (PlayState::instance->vocals) PlayState::instance->vocals->set_volume(0);
    }
    if (auto& music = flixel::FlxG::sound()->music) music->set_volume(0);
    if (noTrans) {
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    backend::MusicBeatState::resetState();
}

void PauseSubState::deleteSkipTimeText() {
    if (skipTimeText) {
        skipTimeText->kill();
        remove(skipTimeText, false);
        skipTimeText->destroy();
    }
    // Clearing both references turns later calls of the two skip label updates into no-ops. The
    // tracker is only dropped, because its row belongs to the group and is destroyed by regenMenu.
    skipTimeText = nullptr;
    skipTimeTracker = nullptr;
}

void PauseSubState::updateSkipTextStuff() {
    if (!skipTimeText || !skipTimeTracker) return;
    skipTimeText->x = skipTimeTracker->x + skipTimeTracker->get_width() + 60;
    skipTimeText->y = skipTimeTracker->y;
    // Full alpha is how changeSelection marks the selected row, so the time shows only while "Skip
    // Time" is selected.
    skipTimeText->visible = skipTimeTracker->get_alpha() >= 1;
}

void PauseSubState::updateSkipTimeText() {
    if (skipTimeText) skipTimeText->set_text(minutesAndSeconds(curTime) + " / " + minutesAndSeconds(songLength()));
}

// In milliseconds, and 0 when no music is loaded, in which case the label's second half reads
// 0:00.
double PauseSubState::songLength() const {
    const auto& music = flixel::FlxG::sound()->music;
    return music ? music->get_length() : 0;
}

void PauseSubState::destroy() {
    if (pauseMusic) pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}

}  // namespace substates

LUMEN_CLASS(substates::PauseSubState, "substates.PauseSubState", backend::MusicBeatSubstate) {
    using substates::PauseSubState;
    b.constructor<>();
    b.staticVar<&PauseSubState::songName>("songName");
    b.var<&PauseSubState::grpMenuShit>("grpMenuShit");
    b.var<&PauseSubState::menuItems>("menuItems");
    b.var<&PauseSubState::menuItemsOG>("menuItemsOG");
    b.var<&PauseSubState::difficultyChoices>("difficultyChoices");
    b.var<&PauseSubState::curSelected>("curSelected");
    b.var<&PauseSubState::pauseMusic>("pauseMusic");
    b.var<&PauseSubState::practiceText>("practiceText");
    b.var<&PauseSubState::skipTimeText>("skipTimeText");
    b.var<&PauseSubState::skipTimeTracker>("skipTimeTracker");
    b.var<&PauseSubState::curTime>("curTime");
    b.var<&PauseSubState::missingTextBG>("missingTextBG");
    b.var<&PauseSubState::missingText>("missingText");
    b.var<&PauseSubState::holdTime>("holdTime");
    b.var<&PauseSubState::cantUnpause>("cantUnpause");
    b.method<&PauseSubState::create>("create");
    b.method<&PauseSubState::update>("update");
    b.method<&PauseSubState::regenMenu>("regenMenu");
    // The registered default repeats the one in the header, as does the one for restartSong;
    // change them together.
    b.method<&PauseSubState::changeSelection>("changeSelection", {0});
    b.method<&PauseSubState::getPauseSong>("getPauseSong");
    b.staticMethod<&PauseSubState::restartSong>("restartSong", {false});
    b.method<&PauseSubState::deleteSkipTimeText>("deleteSkipTimeText");
    b.method<&PauseSubState::updateSkipTextStuff>("updateSkipTextStuff");
    b.method<&PauseSubState::updateSkipTimeText>("updateSkipTimeText");
    b.method<&PauseSubState::destroy>("destroy");
}
