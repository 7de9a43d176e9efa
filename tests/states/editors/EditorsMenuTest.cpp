// The editors' menu from the main menu's debug key, its wrapping list and mod folder choice,
// and the note splash editor opened from it: a splash configuration edited, saved beside its
// image and then played by a song's splashes.
#include <cstdio>
#include <filesystem>
#include <functional>

#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/GameOverlays.h"
#include "backend/Rating.h"
#include "backend/Song.h"
#include "flixel/FlxGame.h"
#include "objects/Character.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "runtime/Access.h"
#include "shaders/CRT.h"
#include "states/MainMenuState.h"
#include "states/MenuFixture.h"
#include "states/PlayState.h"
#include "states/editors/MasterEditorMenu.h"
#include "states/editors/CharacterEditorState.h"
#include "states/editors/ChartingState.h"
#include "states/editors/DialogueCharacterEditorState.h"
#include "states/editors/DialogueEditorState.h"
#include "states/editors/MenuCharacterEditorState.h"
#include "states/editors/NoteSplashDebugState.h"
#include "states/editors/WeekEditorFreeplayState.h"
#include "states/editors/WeekEditorState.h"

using states::editors::MasterEditorMenu;
using states::editors::NoteSplashDebugState;

class EditorsMenuTest : public MenuTest {
protected:
    // `modFolder`: the current mod folder as the editors' menu is entered.
    MasterEditorMenu& openFromMainMenu(const std::optional<std::string>& modFolder = std::nullopt) {
        start(runtime::make<states::MainMenuState>());
        step(40);  // past the fade-in
        if (modFolder) backend::Mods::currentModDirectory = *modFolder;
        tap(KeyCode::NUMBER_7);  // the first debug key
        EXPECT_TRUE(waitFor("states.editors.MasterEditorMenu"));
        step(60);  // past the fade-in
        return *runtime::Ref<MasterEditorMenu>(dynamic_cast<MasterEditorMenu*>(flixel::FlxG::state().get()));
    }
    void hold(KeyCode modifier, KeyCode key) {
        driver->key(modifier, true);
        tap(key);
        driver->key(modifier, false);
        step();
    }
    void type(const std::string& letters) {
        for (char c : letters) tap(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a')));
    }
    void click(int32_t x, int32_t y) {
        driver->mouseMove(x, y);
        driver->mouseButton(lime::ui::MouseButton::LEFT, true, x, y);
        step();
        driver->mouseButton(lime::ui::MouseButton::LEFT, false, x, y);
        step();
    }
    static std::string line(MasterEditorMenu& menu) { return menu.directoryTxt->get_text(); }
};

TEST_F(EditorsMenuTest, ListsTheEditorsWrapsAndChoosesTheModFolder) {
    std::filesystem::create_directories("mods/Lantern Pack");
    std::filesystem::create_directories("mods/images");  // a content folder, not a mod
    write("mods/notes.txt", "a plain file");
    MasterEditorMenu& menu = openFromMainMenu("Gone");  // not listed: cleared on entry
    ASSERT_EQ(menu.options->length(), 7);
    EXPECT_EQ(runtime::toString(menu.options->get(0)), "Chart Editor");
    EXPECT_EQ(runtime::toString(menu.options->get(6)), "Note Splash Debug");
    EXPECT_EQ(menu.directories->length(), 2);
    EXPECT_EQ(backend::Mods::currentModDirectory, "");
    EXPECT_EQ(line(menu), "< NO MOD DIRECTORY LOADED >");

    tap(KeyCode::UP);
    EXPECT_EQ(menu.curSelected, 6);
    tap(KeyCode::DOWN);
    EXPECT_EQ(menu.curSelected, 0);

    tap(KeyCode::RIGHT);
    EXPECT_EQ(backend::Mods::currentModDirectory, "Lantern Pack");
    EXPECT_EQ(line(menu), "< LOADED MOD DIRECTORY: LANTERN PACK >");
    tap(KeyCode::RIGHT);
    EXPECT_EQ(backend::Mods::currentModDirectory, "");
    tap(KeyCode::LEFT);
    EXPECT_EQ(backend::Mods::currentModDirectory, "Lantern Pack");

    // The week editor opens from its line and leads back.
    tap(KeyCode::DOWN);
    tap(KeyCode::DOWN);
    tap(KeyCode::RETURN);
    ASSERT_TRUE(waitFor("states.editors.WeekEditorState"));
    step(60);  // past the fade-in
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    step(60);

    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.MainMenuState"));
    // Entered again with a listed folder current: it stays, and is the one chosen.
    step(40);
    backend::Mods::currentModDirectory = "Lantern Pack";
    tap(KeyCode::NUMBER_7);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    auto& again = *dynamic_cast<MasterEditorMenu*>(flixel::FlxG::state().get());
    EXPECT_EQ(again.curDirectory, 1);
    EXPECT_EQ(backend::Mods::currentModDirectory, "Lantern Pack");
}

// Whichever entry is chosen, every entry drawn lies inside the screen and clear of the band
// that names the mod folder.
TEST_F(EditorsMenuTest, NoEntryIsDrawnUnderTheFolderLine) {
    MasterEditorMenu& menu = openFromMainMenu();
    const double lineTop = menu.directoryTxt->get_y();
    for (int32_t chosen = 0; chosen < menu.options->length(); ++chosen) {
        SCOPED_TRACE(runtime::toString(menu.options->get(chosen)));
        step(60);  // the list slides to the entry
        int drawn = 0;
        for (const auto& member : menu.grpTexts->members) {
            auto* entry = dynamic_cast<flixel::FlxObject*>(member.get());
            const double top = entry->y, bottom = entry->y + entry->get_height();
            if (!entry->visible || bottom <= 0) continue;
            ++drawn;
            EXPECT_GE(top, 0) << "an entry is cut at the top";
            EXPECT_LE(bottom, lineTop) << "an entry runs under the folder line";
        }
        EXPECT_GE(drawn, 2);
        tap(KeyCode::DOWN);
    }
}

// The menus' CRT smears an editor's small panel text: each editor takes it off the whole
// game while it is open and puts it back as it leaves; an effect of a mod's own stays, and an
// editor entered with the CRT already off (as from the build's stage) leaves it off.
TEST_F(EditorsMenuTest, EachEditorTakesTheCrtOffWhileOpenAndPutsItBackOnLeaving) {
    using backend::GameOverlays;
    using runtime::Dynamic;
    GameOverlays::crt = Dynamic(runtime::make<shaders::CRT>());
    openFromMainMenu();
    const Dynamic modsOwn(runtime::make<shaders::CRT>());
    GameOverlays::addEffect(modsOwn, GameOverlays::cameffs);
    // Which of the two are over the game, and how many filters it draws through.
    const auto shown = [&] {
        std::string out;
        for (const Dynamic& effect : GameOverlays::cameffs->items) out += effect.same(GameOverlays::crt) ? "crt " : effect.same(modsOwn) ? "mod " : "? ";
        const Dynamic filters = flixel::FlxG::game()->get_filters();
        return out + std::to_string(filters.arrayPtr() ? filters.arrayPtr()->length() : 0) + " filters";
    };
    ASSERT_EQ(shown(), "crt mod 2 filters");
    const struct {
        const char* screen;
        std::function<runtime::Ref<flixel::FlxState>()> make;
    } editors[] = {
        {"chart editor", [] { return runtime::make<states::editors::ChartingState>(); }},
        {"character editor", [] { return runtime::make<states::editors::CharacterEditorState>(objects::Character::DEFAULT_CHARACTER, false); }},
        {"week editor", [] { return runtime::make<states::editors::WeekEditorState>(); }},
        {"week editor's free-play view", [] { return runtime::make<states::editors::WeekEditorFreeplayState>(); }},
        {"menu character editor", [] { return runtime::make<states::editors::MenuCharacterEditorState>(); }},
        {"dialogue editor", [] { return runtime::make<states::editors::DialogueEditorState>(); }},
        {"dialogue portrait editor", [] { return runtime::make<states::editors::DialogueCharacterEditorState>(); }},
        {"note splash editor", [] { return runtime::make<NoteSplashDebugState>(); }},
    };
    // Into the editor and back to the editors' menu, a few frames each; what it showed open.
    const auto openAndLeave = [&](const std::function<runtime::Ref<flixel::FlxState>()>& make) {
        flixel::FlxG::switchState(make());
        step(3);
        const std::string open = shown();
        flixel::FlxG::switchState(runtime::make<MasterEditorMenu>());
        step(3);
        return open;
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.screen);
        EXPECT_EQ(openAndLeave(editor.make), "mod 1 filters");
        EXPECT_EQ(shown(), "mod crt 2 filters");
    }
    GameOverlays::removeEffect(GameOverlays::crt, GameOverlays::cameffs);
    EXPECT_EQ(openAndLeave(editors[0].make), "mod 1 filters");
    EXPECT_EQ(shown(), "mod 1 filters");
}

TEST_F(EditorsMenuTest, ASplashConfigurationEditedAndSavedPlaysInASong) {
    // A splash texture of a mod's own, a copy of the game's sheet without a configuration.
    std::filesystem::create_directories("mods/images/noteSplashes");
    for (const char* ext : {".png", ".xml"})
        std::filesystem::copy_file("assets/shared/images/noteSplashes/noteSplashes" + std::string(ext), "mods/images/noteSplashes/mint" + std::string(ext));

    openFromMainMenu();
    tap(KeyCode::UP);  // "Note Splash Debug"
    tap(KeyCode::RETURN);
    ASSERT_TRUE(waitFor("states.editors.NoteSplashDebugState"));
    auto& editor = *dynamic_cast<NoteSplashDebugState*>(flixel::FlxG::state().get());
    step(60);
    EXPECT_EQ(editor.maxAnims, 2);
    EXPECT_EQ(editor.curAnimText->get_text(), "Current Animation: 1 / 2\n(Press W/S to change)");

    // A name that leaves the content trees loads nothing and falls back to the default.
    click(100, 548);
    hold(KeyCode::LEFT_CTRL, KeyCode::A);
    for (KeyCode k : {KeyCode::PERIOD, KeyCode::PERIOD, KeyCode::SLASH, KeyCode::PERIOD, KeyCode::PERIOD, KeyCode::SLASH}) tap(k);
    type("mint");
    tap(KeyCode::RETURN);
    EXPECT_EQ(editor.textureName, NoteSplashDebugState::defaultTexture);
    EXPECT_TRUE(editor.missingText->visible);
    EXPECT_EQ(editor.missingText->get_text(), "ERROR WHILE LOADING IMAGE:\n../../mint");
    step(160);
    EXPECT_FALSE(editor.missingText->visible);

    click(100, 548);
    tap(KeyCode::ESCAPE);  // Back does not leave while a box has the focus
    step(40);
    ASSERT_EQ(stateName(), "states.editors.NoteSplashDebugState");
    hold(KeyCode::LEFT_CTRL, KeyCode::A);
    type("mint");
    tap(KeyCode::RETURN);
    ASSERT_EQ(editor.texturePath, "noteSplashes/mint");
    EXPECT_EQ(editor.maxAnims, 2);
    click(900, 40);  // off the boxes: the editor's keys again
    step(40);        // the Enter that left the box armed a save for half a second

    // Lane 1, animation 1: Shift+Left moves the splash 10 px left, Up 1 px up.
    const double x0 = runtime::toFloat(editor.selectedArray(1)->get(0)), y0 = runtime::toFloat(editor.selectedArray(1)->get(1));
    tap(KeyCode::D);
    ASSERT_EQ(editor.curSelected, 1);
    hold(KeyCode::LEFT_SHIFT, KeyCode::LEFT);
    tap(KeyCode::UP);
    EXPECT_DOUBLE_EQ(runtime::toFloat(editor.selecArr->get(0)), x0 + 10);
    EXPECT_DOUBLE_EQ(runtime::toFloat(editor.selecArr->get(1)), y0 + 1);
    auto* splash = dynamic_cast<flixel::FlxSprite*>(editor.splashes->members[1].get());
    EXPECT_DOUBLE_EQ(splash->offset().x, 10 + x0 + 10);

    // One Enter only asks; a second one within half a second writes the file.
    tap(KeyCode::RETURN);
    EXPECT_EQ(editor.savedText->get_text(), "Press ENTER again to save.");
    EXPECT_FALSE(std::filesystem::exists("mods/images/noteSplashes/mint.txt"));
    tap(KeyCode::RETURN);
    EXPECT_EQ(editor.savedText->get_text(), "Saved to: mods/images/noteSplashes/mint.txt");
    const std::string saved = read("mods/images/noteSplashes/mint.txt");
    const auto lines = backend::CoolUtil::listFromString(saved);
    ASSERT_EQ(lines->length(), 2 + 8);
    EXPECT_EQ(runtime::toString(lines->get(0)), "note splash");
    EXPECT_EQ(runtime::toString(lines->get(1)), "22 26");
    EXPECT_EQ(runtime::toString(lines->get(3)), runtime::formatFloat(x0 + 10) + " " + runtime::formatFloat(y0 + 1));
    EXPECT_NE(saved.back(), '\n');
    EXPECT_TRUE(std::filesystem::exists("assets/shared/images/noteSplashes/noteSplashes.txt"));

    // Back to the menus, then a song whose chart uses the texture: a "sick" hit on lane 1
    // bursts the splash with the saved offset.
    tap(KeyCode::ESCAPE);
    ASSERT_TRUE(waitFor("states.editors.MasterEditorMenu"));
    objects::NoteSplash::configs->clear();
    useSong("tollgate-hard", "tollgate");
    runtime::setField(states::PlayState::SONG, runtime::Symbol("splashSkin"), runtime::Dynamic("noteSplashes/mint"));
    start();
    ASSERT_EQ(stateName(), "states.PlayState");
    auto& play = *states::PlayState::instance;
    const objects::Note* first = nullptr;
    for (const runtime::Dynamic& n : play.unspawnNotes->items)
        if (auto* note = n.as<objects::Note>(); note->mustPress && !note->isSustainNote && note->noteData == 1) {
            first = note;
            break;
        }
    ASSERT_NE(first, nullptr);
    const double hitAt = first->strumTime;
    while (play.startingSong || backend::Conductor::songPosition < hitAt - 8) driver->game().step(1.0 / 60);  // no drawing: judging needs no pixels
    driver->key(KeyCode::DOWN, true);
    step();
    driver->key(KeyCode::DOWN, false);
    ASSERT_EQ(play.ratingsData->items[0].as<backend::Rating>()->hits, 1) << "a sick hit";
    objects::NoteSplash* burst = nullptr;
    for (const auto& m : play.grpNoteSplashes->members)
        if (auto* s = dynamic_cast<objects::NoteSplash*>(m.get()); s && s->alive && s->animation().get_name().rfind("note1-", 0) == 0) burst = s;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->_textureLoaded, std::optional<std::string>("noteSplashes/mint"));
    // The pair of lane 1 in the variant the burst picked, as the file holds it.
    const int variant = std::stoi(burst->animation().get_name().substr(6));
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(runtime::toString(lines->get(2 + 1 + (variant - 1) * 4)).c_str(), "%lf %lf", &x, &y), 2);
    EXPECT_DOUBLE_EQ(burst->offset().x, 10 + x);
    EXPECT_DOUBLE_EQ(burst->offset().y, 10 + y);
    if (variant == 1) {
        EXPECT_DOUBLE_EQ(burst->offset().x, 10 + x0 + 10);
    }
}

