/*
 * Builds the menu from the optionShit list and carries out the chosen entry. create makes one
 * hidden sprite per entry, whose position steers the camera, and up to three visible words with
 * the picture s behind the chosen one. curSelected indexes both lists: changeItem moves it, and
 * update eases the words and s towards it each frame. update also polls the input actions until
 * selectedSomethin is set, and hands an accepted entry to choose, which clears that flag again if
 * the chart does not load.
 */
#include "states/MainMenuState.h"

#include <algorithm>
#include <cmath>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Difficulty.h"
#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/PlayChart.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "shaders/EffectFilters.h"
#include "states/ChartErrorBox.h"
#include "states/FreeplayState.h"
#include "states/LoadingState.h"
#include "states/MenuActions.h"
#include "states/MenuPicture.h"
#include "states/MenuSound.h"

namespace states {

using flixel::FlxG;
using flixel::util::FlxAxes;

// Static, so the choice survives leaving the menu. It must be a valid index whenever changeItem
// starts, because the old item is looked up before the index is wrapped.
int32_t MainMenuState::curSelected = 0;
std::string MainMenuState::lumenEngineVersion = "0.7.3";

namespace {
constexpr double kSelectedScale = 1.05;
// How many pixels s sits above the chosen word: a word at y 150 puts it at 143.25.
constexpr double kHighlightLift = 6.75;
// The song that "play" starts, always on its hard chart.
constexpr const char* kBuildSong = "tollgate";
constexpr const char* kBuildDifficulty = "Hard";
constexpr int32_t kHardIndex = 2;  // in the default list

// The class of the screen an entry opens.
std::string screenOf(const std::string& entry) {
    if (entry == "play") return "states.PlayState";
    if (entry == "credits") return "states.CreditsState";
    if (entry == "options") return "options.OptionsState";
    return {};
}
}  // namespace

MainMenuState::MainMenuState(runtime::Dynamic transIn, runtime::Dynamic transOut)
    : backend::MusicBeatState(std::move(transIn), std::move(transOut)) {}

// Does no range check, so callers must keep i below the number of words.
flixel::text::FlxText& MainMenuState::word(int32_t i) const { return *texts->items[i].as<flixel::text::FlxText>(); }

void MainMenuState::create() {
    backend::Mods::pushGlobalMods();
    backend::Mods::loadTopMod();
    backend::DiscordClient::engineVersion = lumenEngineVersion;
    backend::DiscordClient::changePresence(std::string("In the Menus"));
    camGame = initLumenCamera();
    backend::GameOverlays::addEffect(backend::GameOverlays::crt, backend::GameOverlays::cameffs);
    // Keeps the menu updating and drawing beneath a substate; choose turns the updating off again
    // once a song starts.
    persistentUpdate = persistentDraw = true;
    const bool smooth = backend::ClientPrefs::data->antialiasing;

    add(fixedMenuPicture("mainMenu"));

    camFollow = runtime::make<flixel::FlxObject>(0, 0, 1, 1);
    add(camFollow);

    magenta = runtime::make<flixel::FlxSprite>();
    magenta->loadGraphic(runtime::Dynamic(backend::Paths::image("menuDesat")), false, 0, 0, false, "");
    magenta->antialiasing = smooth;
    magenta->scrollFactor().set(0, 0);
    // Truncated to whole pixels: a picture 1286 wide becomes 1511, from 1511.05. The hitbox is
    // refreshed before centring, which relies on it.
    magenta->setGraphicSize(std::trunc(magenta->get_width() * 1.175), 0);
    magenta->updateHitbox();
    magenta->screenCenterAxes(FlxAxes::XY);
    magenta->visible = false;
    magenta->set_color(static_cast<int32_t>(0xFFFD719B));
    add(magenta);

    menuItems = runtime::make<flixel::group::FlxTypedGroup>();
    add(menuItems);
    const int32_t n = static_cast<int32_t>(optionShit->items.size());
    // Up to four entries start at 108; each one beyond that raises the list by 80, so six start at
    // 108 - 160 = -52.
    const double offset = 108 - (std::max(n, 4) - 4) * 80;
    for (int32_t i = 0; i < n; ++i) {
        const std::string name = runtime::toString(optionShit->items[i]);
        auto item = runtime::make<flixel::FlxSprite>(0, i * 140 + offset);
        item->antialiasing = smooth;
        item->set_frames(backend::Paths::getSparrowAtlas("mainmenu/menu_" + name));
        item->animation().addByPrefix("idle", name + " basic", 24, true, false, false);
        item->animation().addByPrefix("selected", name + " white", 24, true, false, false);
        item->animation().play("idle", false, false, 0);
        // Never drawn by this code, yet still needed: changeItem takes the camera's target from
        // the chosen sprite's midpoint.
        item->visible = false;
        menuItems->add(item);
        // Below six entries the sprites ignore camera scroll; with six the factor is 2 * 0.135 =
        // 0.27.
        item->scrollFactor().set(0, n < 6 ? 0 : (n - 4) * 0.135);
        item->updateHitbox();
        item->screenCenterAxes(FlxAxes::X);
    }

    s = fixedMenuPicture("s");
    add(s);

    // Applies the remembered selection and places camFollow, so the sprites must exist by now. The
    // message box does not yet, so hide receives two null pointers here and has to accept them.
    changeItem(0);

    const std::string font = backend::Paths::font("lefont.ttf");
    // Words sit at y 150, 325 and 500. They are stored in entry order, so a word has the same
    // index as its sprite.
    for (int32_t i = 0; i < 3 && i < n; ++i) {
        auto text = runtime::make<flixel::text::FlxText>(0, 150 + 175 * i, 0, runtime::toString(optionShit->items[i]));
        text->setFormat(runtime::Dynamic(font), 116, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
        text->scrollFactor().set(0, 0);
        text->screenCenterAxes(FlxAxes::X);
        add(text);
        texts->items.emplace_back(text);
    }
    // s starts on the first word whatever is selected; if the third was remembered, update glides
    // it from 143.25 to 493.25.
    if (!texts->items.empty()) s->set_y(word(0).get_y() - kHighlightLift);
    // Added after the words, so that the message is drawn on top of them.
    ChartErrorBox::add(*this, missingTextBG, missingText);

    backend::MusicBeatState::create();
    camGame->follow(camFollow, flixel::FlxCamera::LOCKON, 9);
}

void MainMenuState::changeItem(int32_t step) {
    menuSound("scrollMenu");
    ChartErrorBox::hide(missingTextBG.get(), missingText.get());
    auto sprite = [this](int32_t i) { return runtime::Ref<flixel::FlxSprite>(dynamic_cast<flixel::FlxSprite*>(menuItems->members[i].get())); };
    const int32_t n = menuItems->get_length();
    if (n == 0) return;
    // The old sprite goes idle before the index moves. With a step of 0 it is the same sprite,
    // which then ends up selected because that animation is played last.
    auto left = sprite(curSelected);
    left->animation().play("idle", false, false, 0);
    left->updateHitbox();
    left->screenCenterAxes(FlxAxes::X);

    curSelected += step;
    // Running past an end lands on the opposite end, however large the step: with three entries 2
    // + 1 gives 0, and 0 - 1 gives 2.
    if (curSelected >= n) curSelected = 0;
    else if (curSelected < 0) curSelected = n - 1;

    auto chosen = sprite(curSelected);
    chosen->animation().play("selected", false, false, 0);
    // The hitbox keeps its earlier size while the selected frames may be larger, so the offset is
    // recomputed to keep the picture centred on it.
    chosen->centerOffsets(false);
    chosen->screenCenterAxes(FlxAxes::X);
    auto mid = chosen->getGraphicMidpoint(nullptr);
    // Longer lists aim the camera higher: five entries lift the target by 40 pixels, three or four
    // not at all.
    camFollow->setPosition(mid->x, mid->y - (n > 4 ? n * 8 : 0));
}

void MainMenuState::update(double elapsed) {
    // Volume rises by 0.5 a second, so silent music takes 1.6 seconds to reach 0.8. Vocals left
    // from a free-play preview rise by the same amount to stay in step, and stop rising when the
    // music does.
    if (auto& music = FlxG::sound()->music; music && music->get_volume() < 0.8) {
        music->set_volume(music->get_volume() + 0.5 * elapsed);
        if (FreeplayState::vocals) FreeplayState::vocals->set_volume(FreeplayState::vocals->get_volume() + 0.5 * elapsed);
    }

    if (!selectedSomethin) {
        if (menuAction("UI_UP_P")) changeItem(-1);
        if (menuAction("UI_DOWN_P")) changeItem(1);
        if (menuAction("BACK")) {
            selectedSomethin = true;
            menuSound("cancelMenu");
            switchState(backend::byname::screen("states.TitleState"));
        }
        // An entry whose screen is not part of this build yet is not taken.
        const std::string entry = runtime::toString(optionShit->items[curSelected]);
        // The entry is read after the moves above, so a move and an accept in the same frame open
        // the newly chosen one.
        if (menuAction("ACCEPT") && backend::byname::isRegistered(screenOf(entry))) {
            menuSound("confirmMenu");
            // Must come before choose, which clears the flag when the chart fails to load; set
            // afterwards, it would leave the menu deaf to input.
            selectedSomethin = true;
            choose(entry);
        }
        // The editors' menu opens only once a build registers it.
        if (menuBindJustPressed("debug_1")) {
            if (auto editors = backend::byname::screen("states.editors.MasterEditorMenu")) {
                selectedSomethin = true;
                switchState(editors);
            }
        }
    }

    // k is the share of the gap left after this frame, about 0.85 at 60 frames a second. Two
    // half-length frames multiply to the same share, so the motion does not depend on the frame
    // rate.
    const double k = std::exp(-10 * elapsed);
    auto ease = [k](double value, double target) { return target + (value - target) * k; };
    if (!texts->items.empty()) s->set_y(ease(s->get_y(), word(curSelected).get_y() - kHighlightLift));
    for (int32_t i = 0; i < static_cast<int32_t>(texts->items.size()); ++i) {
        flixel::text::FlxText& t = word(i);
        const bool selected = i == curSelected;
        const double scale = ease(t.scale().x, selected ? kSelectedScale : 1);
        t.scale().set(scale, scale);
        // Words are created fully opaque, so the ones not selected fade down to 0.4 after the menu
        // opens.
        t.set_alpha(ease(t.get_alpha(), selected ? 1 : 0.4));
    }
    backend::MusicBeatState::update(elapsed);
}

void MainMenuState::choose(const std::string& entry) {
    if (entry == "play") {
        // The build's song is always played on its hard chart, with the choices its week
        // offers in the other menus (the default list when no week offers hard).
        backend::Difficulty::loadForSong(kBuildSong);
        int32_t difficulty = backend::Difficulty::indexOf(kBuildDifficulty);
        if (difficulty < 0) {
            // The index only has meaning together with the current list, so the default list is
            // put back before its hard index is used by formatSong and storyDifficulty.
            backend::Difficulty::resetList();
            difficulty = kHardIndex;
        }
        const std::string chart = backend::Highscore::formatSong(kBuildSong, difficulty);
        LUMEN_LOG(chart);
        backend::PlayChart loaded = backend::PlayChart::load(chart, kBuildSong);
        if (!loaded) {
            // The menu stays and takes input again; the next move hides the message.
            ChartErrorBox::show(*missingTextBG, *missingText, loaded.error);
            selectedSomethin = false;
            return;
        }
        // The session fields are written only after a successful load. With updating off, the
        // fade-in in update cannot raise the silenced music again while a substate covers the
        // menu.
        persistentUpdate = false;
        backend::PlaySession::storyDifficulty = difficulty;
        backend::PlaySession::chart = loaded.chart;
        backend::PlaySession::isStoryMode = false;
        // The session is filled in first, so the play screen may read it while being built. The
        // false leaves the music running; it is muted on the next line instead of stopped.
        switchState(LoadingState::getNextState(backend::byname::screen(screenOf(entry)), false));
        if (FlxG::sound()->music) FlxG::sound()->music->set_volume(0);
        backend::DiscordClient::loadModRPC();
    } else if (entry == "credits") {
        switchState(backend::byname::screen(screenOf(entry)));
    } else if (entry == "options") {
        switchState(backend::byname::screen(screenOf(entry)));
        backend::byname::setStatic("options.OptionsState", "onPlayState", false);
        // A chart from an earlier song can still be in the session; its own skins and stage look
        // are cleared when the options are opened from here.
        if (runtime::Dynamic song = backend::PlaySession::chart; !song.isNull()) {
            runtime::setField(song, "arrowSkin", nullptr);
            runtime::setField(song, "splashSkin", nullptr);
            backend::PlaySession::stageUI = "normal";
        }
    }
}

void MainMenuState::addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>& camera,
                                 const runtime::Ref<runtime::ArrayObj>& effects) {
    // With shaders turned off in the preferences the effect is dropped without any notice to the
    // caller.
    if (backend::ClientPrefs::data->shaders) shaders::addCameraEffect(camera, effects, effect);
}

}  // namespace states

LUMEN_CLASS(states::MainMenuState, "states.MainMenuState", backend::MusicBeatState) {
    using states::MainMenuState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&MainMenuState::menuItems>("menuItems");
    b.var<&MainMenuState::optionShit>("optionShit");
    b.var<&MainMenuState::texts>("texts");
    b.var<&MainMenuState::s>("s");
    b.var<&MainMenuState::magenta>("magenta");
    b.var<&MainMenuState::camFollow>("camFollow");
    b.var<&MainMenuState::crt>("crt");
    b.var<&MainMenuState::camGame>("camGame");
    b.var<&MainMenuState::gameeff>("gameeff");
    b.var<&MainMenuState::selectedSomethin>("selectedSomethin");
    b.staticVar<&MainMenuState::curSelected>("curSelected");
    b.staticVar<&MainMenuState::lumenEngineVersion>("lumenEngineVersion");
    b.method<&MainMenuState::update>("update");
    b.method<&MainMenuState::create>("create");
    // A script that calls this without a step gets 0, which refreshes the current item.
    b.method<&MainMenuState::changeItem>("changeItem", {0});
    b.method<&MainMenuState::addCamEffect>("addCamEffect");
}
