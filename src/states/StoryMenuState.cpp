/*
 * Draws the week list of story mode and turns a chosen week into a play session. create builds the
 * sprites and fills loadedWeeks, whose index is shared by the title group, the lock IDs and
 * curWeek. update reads input and passes it to changeWeek, changeDifficulty or selectWeek;
 * changeWeek has to run before changeDifficulty, because it reloads the difficulty list and picks
 * the position in it. Statics keep the week and the difficulty name between visits, and the choice
 * reaches the play screen through PlayState's statics.
 */
#include "states/StoryMenuState.h"

#include <algorithm>
#include <cmath>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Difficulty.h"
#include "backend/GameOverlays.h"
#include "backend/DiscordClient.h"
#include "backend/Highscore.h"
#include "backend/Paths.h"
#include "backend/PlayChart.h"
#include "debug/FPSCounter.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/MenuCharacter.h"
#include "objects/MenuItem.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "states/ChartErrorBox.h"
#include "states/FreeplayState.h"
#include "states/LoadingState.h"
#include "states/MainMenuState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"
#include "states/PlayState.h"
#include "states/StoryTracklist.h"

namespace states {

using flixel::FlxG;
using flixel::FlxSprite;

runtime::Ref<runtime::MapObj> StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);
std::string StoryMenuState::lastDifficultyName;
// An index into loadedWeeks, not into weeksList; listPosition converts it.
int32_t StoryMenuState::curWeek = 0;

namespace {

constexpr double kBesideTheCounter = 24;  // between the frame counter and the score

std::string textOf(const runtime::Dynamic& v) { return v.isNull() ? std::string() : runtime::toString(v); }

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

runtime::Ref<backend::WeekData> loaded(const std::string& name) {
    return runtime::Ref<backend::WeekData>(backend::WeekData::weeksLoaded->get(runtime::Dynamic(name)).as<backend::WeekData>());
}

// The index must lie inside the group and the member must be a T, since the cast result is
// dereferenced directly.
template <class T>
T& member(const flixel::group::FlxTypedGroup& group, int32_t i) {
    return *dynamic_cast<T*>(group.members[i].get());
}

bool keyJustPressed(const char* name) { return FlxG::keys()->justPressed->check(flixel::input::keyboard::FlxKey::fromString(name)); }

}  // namespace

// Needs a non-empty loadedWeeks and curWeek within it; changeWeek wraps the index before calling
// this.
backend::WeekData& StoryMenuState::week() const { return *loadedWeeks->items[curWeek].as<backend::WeekData>(); }

// Weeks skipped by create shift the two indexes apart: with A, B, C in weeksList and B hidden, C
// has curWeek 1 but position 2 here. The result is -1 when the file name is not listed.
int32_t StoryMenuState::listPosition() const {
    const std::string& name = week().fileName;
    for (size_t i = 0; i < backend::WeekData::weeksList->items.size(); ++i)
        if (runtime::toString(backend::WeekData::weeksList->items[i]) == name) return static_cast<int32_t>(i);
    return -1;
}

// A week is locked when it does not start unlocked, names a week before it and that week is not
// marked completed. A name with no loaded week counts as unlocked, so create tests for null
// separately.
bool StoryMenuState::weekIsLocked(const std::string& name) const {
    runtime::Ref<backend::WeekData> w = loaded(name);
    if (!w) return false;
    const std::string before = textOf(w->weekBefore);
    return !runtime::isTrue(w->startUnlocked) && !before.empty() && !runtime::isTrue(weekCompleted->get(runtime::Dynamic(before)));
}

void StoryMenuState::create() {
    backend::Paths::clearStoredMemory();
    backend::Paths::clearUnusedMemory();
    PlayState::isStoryMode = true;
    backend::WeekData::reloadWeekFiles(true);
    // A reload can shorten the list. changeWeek below bounds the index again by the shown weeks,
    // which can be fewer.
    if (curWeek >= static_cast<int32_t>(backend::WeekData::weeksList->items.size())) curWeek = 0;
    persistentUpdate = persistentDraw = true;
    const int32_t W = FlxG::width;
    const bool smooth = backend::ClientPrefs::data->antialiasing;

    scoreText = runtime::make<flixel::text::FlxText>(10, 10, 0, "", 32);
    scoreText->setFormat(runtime::Dynamic("Lumen Mono"), 32, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("left"), nullptr, 0, true);
    // The frame counter is drawn over the top-left corner: the score starts beside it.
    if (const auto& counter = backend::GameOverlays::fpsCounter; counter && counter->visible)
        scoreText->set_x(std::max(scoreText->x, counter->x + counter->get_width() + kBesideTheCounter));
    txtWeekTitle = runtime::make<flixel::text::FlxText>(W * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat(runtime::Dynamic("Lumen Mono"), 32, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("right"), nullptr, 0, true);
    txtWeekTitle->set_alpha(0.7);

    auto ui = backend::Paths::getSparrowAtlas("campaign_menu_UI_assets");
    // Made now but added after the titles, locks and arrows: later members draw on top, so the
    // band covers titles that reach behind it.
    auto yellow = runtime::make<FlxSprite>(0, 56);
    yellow->makeGraphic(W, 386, static_cast<int32_t>(0xFFF9CF51), false, "");
    bgSprite = runtime::make<FlxSprite>(0, 56);
    grpWeekText = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpWeekText);
    auto blackBar = runtime::make<FlxSprite>();
    blackBar->makeGraphic(W, 56, static_cast<int32_t>(0xFF000000), false, "");
    add(blackBar);
    grpWeekCharacters = runtime::make<flixel::group::FlxTypedGroup>();
    grpLocks = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpLocks);
    backend::DiscordClient::changePresence(std::string("In the Menus"));

    for (size_t i = 0; i < backend::WeekData::weeksList->items.size(); ++i) {
        const std::string name = runtime::toString(backend::WeekData::weeksList->items[i]);
        runtime::Ref<backend::WeekData> w = loaded(name);
        const bool locked = weekIsLocked(name);
        if (!w || (locked && runtime::isTrue(w->hiddenUntilUnlocked))) continue;
        // k counts shown weeks while i counts listed ones. Title, lock ID and loadedWeeks entry
        // share k, so a skipped week must not leave a gap.
        const int32_t k = static_cast<int32_t>(loadedWeeks->items.size());
        loadedWeeks->items.emplace_back(w);
        backend::WeekData::setDirectoryFromWeek(w);
        auto title = runtime::make<objects::MenuItem>(0, bgSprite->get_y() + 396, name);
        // Titles start at 56 + 396 = 452 and stand one height plus 20 apart: at a height of 100,
        // title 2 starts 240 lower.
        title->set_y(title->get_y() + (title->get_height() + 20) * k);
        title->targetY = k;
        grpWeekText->add(title);
        title->screenCenterAxes(flixel::util::FlxAxes::X);
        if (locked) {
            auto lock = runtime::make<FlxSprite>(title->get_width() + 10 + title->get_x());
            lock->antialiasing = smooth;
            lock->set_frames(ui);
            lock->animation().addByPrefix("lock", "lock", 24, true, false, false);
            lock->animation().play("lock", false, false, 0);
            // There can be fewer locks than titles, so update finds the title through this ID and
            // not through the lock's own position.
            lock->ID = k;
            grpLocks->add(lock);
        }
    }

    if (!loadedWeeks->items.empty()) {
        // The loop left the directory on the last shown week; the characters below are the first
        // week's.
        backend::WeekData::setDirectoryFromWeek(runtime::Ref<backend::WeekData>(loadedWeeks->items[0].as<backend::WeekData>()));
        runtime::ArrayObj* chars = loadedWeeks->items[0].as<backend::WeekData>()->weekCharacters.arrayPtr();
        for (int32_t k = 0; k < 3; ++k) {
            runtime::Dynamic name = chars ? chars->get(k) : runtime::Dynamic();
            // The columns stand a quarter of the width apart: at a width of 1280, x is 170, 490
            // and 810. changeWeek swaps in the current week's characters through updateText.
            auto character = runtime::make<objects::MenuCharacter>(W * 0.25 * (k + 1) - 150,
                                                                   name.isNull() ? std::optional<std::string>() : std::optional<std::string>(runtime::toString(name)));
            character->set_y(character->get_y() + 70);
            grpWeekCharacters->add(character);
        }
    }

    difficultySelectors = runtime::make<flixel::group::FlxTypedGroup>();
    add(difficultySelectors);
    auto* first = grpWeekText->get_length() > 0 ? dynamic_cast<FlxSprite*>(grpWeekText->members[0].get()) : nullptr;
    const double arrowX = first ? first->get_x() + first->get_width() + 10 : W * 0.5;
    const double arrowY = first ? first->get_y() + 10 : 462;
    leftArrow = runtime::make<FlxSprite>(arrowX, arrowY);
    leftArrow->antialiasing = smooth;
    leftArrow->set_frames(ui);
    leftArrow->animation().addByPrefix("idle", "arrow left", 24, true, false, false);
    leftArrow->animation().addByPrefix("press", "arrow push left", 24, true, false, false);
    leftArrow->animation().play("idle", false, false, 0);
    difficultySelectors->add(leftArrow);

    backend::Difficulty::resetList();
    // Filled in just when empty, so a difficulty chosen on an earlier visit is kept.
    if (lastDifficultyName.empty()) lastDifficultyName = backend::Difficulty::defaultDifficulty;
    sprDifficulty = runtime::make<FlxSprite>(0, leftArrow->get_y());
    sprDifficulty->antialiasing = smooth;
    difficultySelectors->add(sprDifficulty);

    rightArrow = runtime::make<FlxSprite>(leftArrow->get_x() + 376, leftArrow->get_y());
    rightArrow->antialiasing = smooth;
    rightArrow->set_frames(ui);
    rightArrow->animation().addByPrefix("idle", "arrow right", 24, false, false, false);
    rightArrow->animation().addByPrefix("press", "arrow push right", 24, false, false, false);
    rightArrow->animation().play("idle", false, false, 0);
    difficultySelectors->add(rightArrow);

    add(yellow);
    add(bgSprite);
    add(grpWeekCharacters);
    txtTracklist = StoryTracklist::add(*this, 481, smooth);
    add(scoreText);
    add(txtWeekTitle);
    // Added last so that the message draws over the rest of the menu.
    ChartErrorBox::add(*this, missingTextBG, missingText);

    // Both calls go through week(), which needs an entry. changeWeek comes first because it
    // chooses curDifficulty, whose picture changeDifficulty then loads. They also hide the error
    // box, so load errors are shown after them.
    if (!loadedWeeks->items.empty()) {
        changeWeek();
        changeDifficulty();
    }
    // A week file that did not read is left out of the list, and the menu says which.
    if (!backend::WeekData::loadErrors.empty()) ChartErrorBox::show(*missingTextBG, *missingText, backend::WeekData::loadErrors);
    backend::MusicBeatState::create();
}

void StoryMenuState::update(double elapsed) {
    // Closes a share of the gap that depends on elapsed time: from 0 towards 1000 at 1/60 s,
    // exp(-0.5) is about 0.607 and the score becomes 393.
    lerpScore = static_cast<int32_t>(std::floor(intendedScore + (lerpScore - intendedScore) * std::exp(-30 * elapsed)));
    // Floor would stall a rising score just short of its target: at 999 of 1000 the step gives
    // 999.39, floored to 999 again. Snapping within 10 ends the count.
    if (std::abs(intendedScore - lerpScore) < 10) lerpScore = intendedScore;
    scoreText->set_text("WEEK SCORE:" + std::to_string(lerpScore));

    // Input stops once a screen change is under way, and an empty list is kept away from week().
    if (!movedBack && !selectedWeek && !loadedWeeks->items.empty()) {
        const bool up = menuAction("UI_UP_P"), down = menuAction("UI_DOWN_P");
        if (up) {
            changeWeek(-1);
            menuSound("scrollMenu");
        }
        if (down) {
            changeWeek(1);
            menuSound("scrollMenu");
        }
        if (const int32_t wheel = FlxG::mouse()->wheel; wheel != 0) {
            menuSound("scrollMenu", 0.4);
            // Negated so that a positive wheel value moves to an earlier week. changeDifficulty
            // follows here because the wheel sets neither up nor down for the chain below.
            changeWeek(-wheel);
            changeDifficulty();
        }
        // Follows the held key, while the steps below use the press. Force is false, so a running
        // animation is not restarted each frame.
        rightArrow->animation().play(menuAction("UI_RIGHT") ? "press" : "idle", false, false, 0);
        leftArrow->animation().play(menuAction("UI_LEFT") ? "press" : "idle", false, false, 0);
        // A week change needs changeDifficulty too, to load the picture for the position
        // changeWeek picked; a left or right press in the same frame already does that.
        if (menuAction("UI_RIGHT_P")) changeDifficulty(1);
        else if (menuAction("UI_LEFT_P")) changeDifficulty(-1);
        else if (up || down) changeDifficulty();

        // At most one of the three actions runs per frame, the control key first. Updating is
        // switched off before a substate opens, so the menu does not react to keys beneath it.
        if (keyJustPressed("CONTROL")) {
            if (auto changers = backend::byname::screen("substates.GameplayChangersSubstate")) {
                persistentUpdate = false;
                openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(changers.get())));
            }
        } else if (menuAction("RESET")) {
            runtime::Dynamic args[] = {runtime::Dynamic(""), runtime::Dynamic(curDifficulty), runtime::Dynamic(""), runtime::Dynamic(listPosition())};
            if (auto reset = backend::byname::screen("substates.ResetScoreSubState", args)) {
                persistentUpdate = false;
                openSubState(runtime::Ref<flixel::FlxSubState>(dynamic_cast<flixel::FlxSubState*>(reset.get())));
            }
        } else if (menuAction("ACCEPT")) {
            selectWeek();
        }
    }
    // Outside the block above so that an empty menu can still be left. A week accepted earlier in
    // this frame has set selectedWeek and wins over the back key.
    if (menuAction("BACK") && !movedBack && !selectedWeek) {
        menuSound("cancelMenu");
        movedBack = true;
        switchState(runtime::make<MainMenuState>());
    }
    backend::MusicBeatState::update(elapsed);
    // Runs after the base update, so the locks take the y their titles have in this frame.
    for (int32_t i = 0; i < grpLocks->get_length(); ++i) {
        auto& lock = member<FlxSprite>(*grpLocks, i);
        auto& title = member<FlxSprite>(*grpWeekText, lock.ID);
        lock.set_y(title.get_y());
        // Locks are added after the black top bar and would draw over it, so they are hidden above
        // mid-screen: at a height of 720, a lock shows when its y is over 360.
        lock.visible = lock.get_y() > FlxG::height * 0.5;
    }
}

// Selects a week by offset and refreshes what depends on it; 0 just refreshes. Wrapping does not
// carry a remainder: with 5 weeks, a step of -3 from week 1 gives -2 and lands on week 4, the
// last.
void StoryMenuState::changeWeek(int32_t change) {
    ChartErrorBox::hide(missingTextBG.get(), missingText.get());
    const int32_t n = static_cast<int32_t>(loadedWeeks->items.size());
    curWeek += change;
    if (curWeek >= n) curWeek = 0;
    if (curWeek < 0) curWeek = n - 1;
    backend::WeekData& w = week();
    backend::WeekData::setDirectoryFromWeek(runtime::Ref<backend::WeekData>(&w));
    txtWeekTitle->set_text(upper(textOf(w.storyName)));
    // Placed after the text is set, because its width decides the x that leaves 10 pixels at the
    // right edge.
    txtWeekTitle->set_x(FlxG::width - (txtWeekTitle->get_width() + 10));
    const bool unlocked = !weekIsLocked(w.fileName);
    for (int32_t k = 0; k < grpWeekText->get_length(); ++k) {
        auto& title = member<objects::MenuItem>(*grpWeekText, k);
        // Signed distance from the selection: with curWeek 2, title 0 gets -2 and title 3 gets 1.
        // A locked selection stays dimmed like its neighbours.
        title.targetY = k - curWeek;
        title.set_alpha(title.targetY == 0 && unlocked ? 1 : 0.6);
    }
    // Undoes the hiding by an earlier week; without a background the plain band shows.
    bgSprite->visible = true;
    const std::string background = textOf(w.weekBackground);
    if (background.empty()) bgSprite->visible = false;
    else bgSprite->loadGraphic(runtime::Dynamic(backend::Paths::image("menubackgrounds/menu_" + background)), false, 0, 0, false, "");
    // loadFromWeek is given no week, so the directory and storyWeek are set ahead of it.
    PlayState::storyWeek = listPosition();
    backend::Difficulty::loadFromWeek();
    std::vector<std::string> songs;
    if (runtime::ArrayObj* entries = w.songs.arrayPtr())
        for (const runtime::Dynamic& song : entries->items)
            if (runtime::ArrayObj* entry = song.arrayPtr()) songs.push_back(textOf(entry->get(0)));
    backend::Difficulty::keepCharted(songs);
    difficultySelectors->visible = unlocked;

    runtime::ArrayObj& list = *backend::Difficulty::list;
    auto position = [&list](const std::string& name) {
        for (size_t i = 0; i < list.items.size(); ++i)
            if (runtime::toString(list.items[i]) == name) return static_cast<int32_t>(i);
        return -1;
    };
    // Chosen by name, since positions can differ between weeks: the last used difficulty wins,
    // then the default, then 0. With the default at 1 and the last used at 2, curDifficulty
    // becomes 2.
    const int32_t def = position(backend::Difficulty::defaultDifficulty);
    curDifficulty = def >= 0 ? def : 0;
    if (const int32_t last = position(lastDifficultyName); last >= 0) curDifficulty = last;
    updateText();
}

// Steps through the current list with wrap-around: with three entries, left from 0 gives 2 and
// right from 2 gives 0. A change of 0 refreshes picture and score.
void StoryMenuState::changeDifficulty(int32_t change) {
    ChartErrorBox::hide(missingTextBG.get(), missingText.get());
    const int32_t n = static_cast<int32_t>(backend::Difficulty::list->items.size());
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = n - 1;
    if (curDifficulty >= n) curDifficulty = 0;
    backend::WeekData::setDirectoryFromWeek(runtime::Ref<backend::WeekData>(&week()));
    const std::string name = textOf(backend::Difficulty::getString(curDifficulty));
    runtime::Ref<flixel::graphics::FlxGraphic> wanted = backend::Paths::image("menudifficulties/" + backend::Paths::formatToSongPath(name));
    // An unchanged picture stays in place, so a mere refresh does not replay the slide.
    if (sprDifficulty->get_graphic() != wanted) {
        sprDifficulty->loadGraphic(runtime::Dynamic(wanted), false, 0, 0, false, "");
        sprDifficulty->set_x(leftArrow->get_x() + 60);
        // Shifts by a third of the spare width: a picture 200 wide gets (308 - 200) / 3 = 36, so
        // it stands 96 right of the left arrow's x.
        sprDifficulty->set_x(sprDifficulty->get_x() + (308 - sprDifficulty->get_width()) / 3);
        sprDifficulty->set_alpha(0);
        sprDifficulty->set_y(leftArrow->get_y() - 15);
        // Two running tweens would fight over the same y and alpha. The new one slides 30 pixels
        // down while fading in.
        if (tweenDifficulty) tweenDifficulty->cancel();
        auto values = runtime::makeAnon();
        values->set("y", leftArrow->get_y() + 15);
        values->set("alpha", 1);
        auto options = runtime::makeAnon();
        options->set("onComplete", menuCallback([this] { tweenDifficulty = nullptr; }));
        tweenDifficulty = flixel::tweens::FlxTween::tween(runtime::Dynamic(sprDifficulty), runtime::Dynamic(values), 0.07, runtime::Dynamic(options));
    }
    lastDifficultyName = name;
    intendedScore = backend::Highscore::getWeekScore(week().fileName, curDifficulty);
}

// Relies on curWeek and curDifficulty being settled, hence its place at the end of changeWeek. A
// null character name is passed on as an empty optional.
void StoryMenuState::updateText() {
    backend::WeekData& w = week();
    runtime::ArrayObj* chars = w.weekCharacters.arrayPtr();
    for (int32_t k = 0; k < grpWeekCharacters->get_length(); ++k) {
        runtime::Dynamic name = chars ? chars->get(k) : runtime::Dynamic();
        member<objects::MenuCharacter>(*grpWeekCharacters, k)
            .changeCharacter(name.isNull() ? std::optional<std::string>() : std::optional<std::string>(runtime::toString(name)));
    }
    StoryTracklist::show(*txtTracklist, w.songs);
    intendedScore = backend::Highscore::getWeekScore(w.fileName, curDifficulty);
}

// Tries to start the week. If it is locked or its chart does not load, selectedWeek stays false
// and update goes on taking input.
void StoryMenuState::selectWeek() {
    backend::WeekData& w = week();
    if (weekIsLocked(w.fileName)) {
        menuSound("cancelMenu");
        return;
    }
    auto playlist = runtime::makeArray();
    if (runtime::ArrayObj* songs = w.songs.arrayPtr())
        for (const runtime::Dynamic& song : songs->items)
            if (runtime::ArrayObj* entry = song.arrayPtr()) playlist->items.emplace_back(textOf(entry->get(0)));
    PlayState::storyPlaylist = playlist;
    PlayState::isStoryMode = true;
    const std::string suffix = backend::Difficulty::getFilePath(curDifficulty);
    PlayState::storyDifficulty = curDifficulty;
    // Lower case is for the chart lookup; the playlist keeps the names as written. A song Foo Bar
    // with a suffix -hard passes foo bar-hard and foo bar. An empty playlist becomes a refused
    // chart, so both failures end in the branch below.
    const std::string first = playlist->items.empty() ? std::string() : lower(runtime::toString(playlist->items[0]));
    backend::PlayChart loaded = first.empty() ? backend::PlayChart::refused("The week " + w.fileName + " has no songs.")
                                              : backend::PlayChart::load(first + suffix, first);
    if (!loaded) {
        // The menu takes input again; the next move hides the message.
        ChartErrorBox::show(*missingTextBG, *missingText, loaded.error);
        return;
    }
    // Set after the chart has loaded, because it closes the menu's input.
    selectedWeek = true;
    PlayState::SONG = loaded.chart;
    PlayState::campaignScore = 0;
    PlayState::campaignMisses = 0;
    if (!stopspamming) {
        menuSound("confirmMenu");
        member<objects::MenuItem>(*grpWeekText, curWeek).set_isFlashing(true);
        for (int32_t k = 0; k < grpWeekCharacters->get_length(); ++k) {
            auto& character = member<objects::MenuCharacter>(*grpWeekCharacters, k);
            if (character.character && !character.character->empty() && character.hasConfirmAnimation)
                character.animation().play("confirm", false, false, 0);
        }
        stopspamming = true;
    }
    // One second and one loop leave time for the flash. The callback captures nothing from the
    // menu, and PlayState is made inside it, after SONG and the other statics are set.
    runtime::make<flixel::util::FlxTimer>()->start(1, menuCallback([] {
        switchState(LoadingState::getNextState(runtime::make<PlayState>(), true));
        FreeplayState::destroyFreeplayVocals();
    }), 1);
    backend::DiscordClient::loadModRPC();
}

// changeWeek with 0 reads the week score again, which the reset substate may have changed, and
// finds the difficulty again by name.
void StoryMenuState::closeSubState() {
    persistentUpdate = true;
    changeWeek();
    backend::MusicBeatState::closeSubState();
}

}  // namespace states

// The strings are the names used at run time, so renaming a C++ member does not require changing
// them.
LUMEN_CLASS(states::StoryMenuState, "states.StoryMenuState", backend::MusicBeatState) {
    using states::StoryMenuState;
    b.constructor();
    b.var<&StoryMenuState::scoreText>("scoreText");
    b.var<&StoryMenuState::curDifficulty>("curDifficulty");
    b.var<&StoryMenuState::txtWeekTitle>("txtWeekTitle");
    b.var<&StoryMenuState::bgSprite>("bgSprite");
    b.var<&StoryMenuState::txtTracklist>("txtTracklist");
    b.var<&StoryMenuState::grpWeekText>("grpWeekText");
    b.var<&StoryMenuState::grpWeekCharacters>("grpWeekCharacters");
    b.var<&StoryMenuState::grpLocks>("grpLocks");
    b.var<&StoryMenuState::difficultySelectors>("difficultySelectors");
    b.var<&StoryMenuState::sprDifficulty>("sprDifficulty");
    b.var<&StoryMenuState::leftArrow>("leftArrow");
    b.var<&StoryMenuState::rightArrow>("rightArrow");
    b.var<&StoryMenuState::loadedWeeks>("loadedWeeks");
    b.var<&StoryMenuState::movedBack>("movedBack");
    b.var<&StoryMenuState::selectedWeek>("selectedWeek");
    b.var<&StoryMenuState::stopspamming>("stopspamming");
    b.var<&StoryMenuState::tweenDifficulty>("tweenDifficulty");
    b.var<&StoryMenuState::lerpScore>("lerpScore");
    b.var<&StoryMenuState::intendedScore>("intendedScore");
    b.staticVar<&StoryMenuState::weekCompleted>("weekCompleted");
    b.staticVar<&StoryMenuState::lastDifficultyName>("lastDifficultyName");
    b.staticVar<&StoryMenuState::curWeek>("curWeek");
    b.method<&StoryMenuState::update>("update");
    b.method<&StoryMenuState::create>("create");
    b.method<&StoryMenuState::closeSubState>("closeSubState");
    b.method<&StoryMenuState::selectWeek>("selectWeek");
    // The {0} repeats the header's default for change, so a call by name may leave it out.
    b.method<&StoryMenuState::changeDifficulty>("changeDifficulty", {0});
    b.method<&StoryMenuState::changeWeek>("changeWeek", {0});
    b.method<&StoryMenuState::weekIsLocked>("weekIsLocked");
    b.method<&StoryMenuState::updateText>("updateText");
}
