// The character editor end to end: a new character made from the template, animations
// added by prefix and by indices, offsets moved with keys and undone, the file saved through
// the game's own save dialog and the character played on the play screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "flixel/animation/FlxAnimation.h"
#include "runtime/AnonObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "states/PlayState.h"
#include "states/editors/CharacterEditorFixture.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using chareditor::Box;
using chareditor::changed;
using runtime::Dynamic;
using states::play::field;
using CharacterEditorTest = chareditor::CharacterEditorTest;
using states::editors::CharacterEditorState;

TEST_F(CharacterEditorTest, ANewCharacterFromTheTemplateIsEditedSavedAndPlayed) {
    CharacterEditorState& screen = open("zeta");
    // No file yet: the default character's, dark, on the side that file was edited on.
    EXPECT_EQ(screen.character->get_color(), static_cast<int32_t>(0xFF000000));
    EXPECT_TRUE(screen.character->isPlayer);

    // The template: the player sheet's idle and four sing poses, opaque.
    click(button(*screen.UI_box->getGroup("Settings"), "Load Template"));
    ASSERT_EQ(animNames(), (std::vector<std::string>{"idle", "singLEFT", "singDOWN", "singUP", "singRIGHT"}));
    EXPECT_EQ(screen.character->get_color(), static_cast<int32_t>(0xFFFFFFFF));
    EXPECT_EQ(screen.character->get_alpha(), 1);
    EXPECT_EQ(screen.character->imageFile, "characters/BOYFRIEND");
    EXPECT_EQ(screen.imageInputText->get_text(), "characters/BOYFRIEND");
    EXPECT_EQ(screen.character->getAnimationName(), "idle");
    EXPECT_EQ(screen._char, "zeta");

    // One animation by prefix, and the left pose again by indices: frames 3 to 0 of its prefix.
    clickTab(*screen.UI_characterbox, 1, 2);
    typeInto(*screen.animationInputText, "hey");
    typeInto(*screen.animationNameInputText, "player hey");
    auto& animationsTab = *screen.UI_characterbox->getGroup("Animations");
    click(button(animationsTab, "Add/Update"));
    EXPECT_EQ(animNames().back(), "hey");
    EXPECT_EQ(screen.character->getAnimationName(), "hey");
    EXPECT_EQ(screen.character->animation().get_curAnim()->get_numFrames(), 8);

    const flixel::FlxSprite& header = *screen.animationDropDown->header;
    click(header);
    click(header.x + 10, header.y + header.get_height() + 18 * 1 + 9);  // the second entry, "singLEFT"
    EXPECT_EQ(screen.animationInputText->get_text(), "singLEFT");
    EXPECT_EQ(screen.animationNameInputText->get_text(), "player NOTE LEFT0");
    typeInto(*screen.animationNameInputText, "player NOTE LEFT");
    typeInto(*screen.animationIndicesInputText, "3,2,1,0");
    click(button(animationsTab, "Add/Update"));
    EXPECT_EQ(animNames(), (std::vector<std::string>{"idle", "singDOWN", "singUP", "singRIGHT", "hey", "singLEFT"}));
    EXPECT_EQ(screen.curAnim, 5);
    EXPECT_EQ(runtime::toString(field(record("singLEFT"), "indices")), "[3,2,1,0]");
    ASSERT_EQ(screen.character->getAnimationName(), "singLEFT");
    EXPECT_EQ(screen.character->animation().get_curAnim()->frameList().size(), 4u);

    // Offsets by keys: 3 left, 10 up; a reset and its undo.
    for (int i = 0; i < 3; ++i) tap(KeyCode::LEFT);
    chord(KeyCode::LEFT_SHIFT, KeyCode::UP);
    EXPECT_EQ(screen.character->offset().x, 3);
    EXPECT_EQ(screen.character->offset().y, 10);
    EXPECT_EQ(line(5), "singLEFT: [3,10]");
    chord(KeyCode::LEFT_CTRL, KeyCode::R);
    EXPECT_EQ(runtime::toString(field(record("singLEFT"), "offsets")), "[0,0]");
    EXPECT_EQ(screen.character->offset().x, 0);
    chord(KeyCode::LEFT_CTRL, KeyCode::Z);
    EXPECT_EQ(runtime::toString(field(record("singLEFT"), "offsets")), "[3,10]");
    EXPECT_EQ(line(5), "singLEFT: [3,10]");
    for (int i = 0; i < 2; ++i) chord(KeyCode::LEFT_SHIFT, KeyCode::LEFT);
    EXPECT_EQ(runtime::toString(field(record("singLEFT"), "offsets")), "[23,10]");
    // The idle moves 2 right.
    tap(KeyCode::S);
    EXPECT_EQ(screen.curAnim, 0);
    EXPECT_EQ(screen.character->getAnimationName(), "idle");
    tap(KeyCode::RIGHT);
    tap(KeyCode::RIGHT);
    EXPECT_EQ(runtime::toString(field(record("idle"), "offsets")), "[-2,0]");

    // Saved through the dialog into the mods' characters folder.
    fs::create_directories(folder->root() / "mods" / "characters");
    clickTab(*screen.UI_characterbox, 0, 2);
    flixel::ui::FlxButton& save = button(*screen.UI_characterbox->getGroup("Character"), "Save Character");
    click(save);
    screen.saveCharacter();  // a second save while the dialog is open opens nothing more
    auto* dialog = flixel::addons::ui::FlxUIFileDialog::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameField->get_text(), "zeta.json");
    dialog->enter(folder->root() / "mods" / "characters");
    click(*dialog->confirmButton);
    EXPECT_EQ(flixel::addons::ui::FlxUIFileDialog::current(), nullptr);
    EXPECT_EQ(screen._file, nullptr);
    const std::string written = support::readText(folder->root() / "mods" / "characters" / "zeta.json");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.substr(0, 17), "{\n\t\"animations\": ");
    const Dynamic file = runtime::parseJson(written);
    EXPECT_EQ(runtime::toString(field(file, "image")), "characters/BOYFRIEND");
    EXPECT_TRUE(runtime::isTrue(field(file, "_editor_isPlayer")));
    EXPECT_FALSE(runtime::isTrue(field(file, "flip_x")));
    EXPECT_TRUE(field(file, "vocals_file").isNull());

    // On the play screen, as the opponent: it dances with the idle's offset and sings left
    // with the left pose's, which the picture shows.
    useSong("tollgate-hard", "tollgate");
    runtime::setField(states::PlayState::SONG, "player2", Dynamic(std::string("zeta")));
    start();
    ASSERT_EQ(stateName(), "states.PlayState");
    objects::Character& dad = *play().dad;
    EXPECT_EQ(dad.curCharacter, "zeta");
    EXPECT_EQ(dad.get_color(), static_cast<int32_t>(0xFFFFFFFF));
    bool danced = false, sang = false;
    for (int i = 0; i < 60 * 60 && !(danced && sang); ++i) {
        driver->game().step(1.0 / 60);
        const std::string anim = dad.getAnimationName();
        if (anim == "idle" && !danced) {
            danced = true;
            EXPECT_EQ(dad.offset().x, -2);
            EXPECT_EQ(dad.offset().y, 0);
        }
        if (anim != "singLEFT" || sang) continue;
        sang = true;
        EXPECT_EQ(dad.offset().x, 23);
        EXPECT_EQ(dad.offset().y, 10);
        // The same frame with and without its offset: the picture moves by it, in screen pixels.
        int32_t w = 0, h = 0;
        auto& game = driver->game();
        auto pose = [&](double ox, double oy) {
            dad.offset().set(ox, oy);
            dad.visible = true;
            game.draw();
            std::vector<uint32_t> with = game.readPixels(w, h);
            dad.visible = false;
            game.draw();
            std::vector<uint32_t> without = game.readPixels(w, h);
            dad.visible = true;
            return changed(with, without, w);
        };
        const Box shifted = pose(23, 10), plain = pose(0, 0);
        dad.offset().set(23, 10);
        const double zoom = flixel::FlxG::camera()->get_zoom();
        ASSERT_GE(plain.x1, 0);
        EXPECT_NEAR(plain.x0 - shifted.x0, 23 * zoom, 1.5);
        EXPECT_NEAR(plain.y0 - shifted.y0, 10 * zoom, 1.5);
    }
    EXPECT_TRUE(danced);
    EXPECT_TRUE(sang);
}

// The game's characters and a mod's, loaded and saved without an edit: every key comes back
// with the value it was read with ("vocals_file" empty or null, extra keys of a record).
TEST_F(CharacterEditorTest, AnUneditedCharacterIsSavedAsItWasRead) {
    write("mods/characters/plain.json", R"({"animations": [{"anim": "idle", "name": "player idle dance", "fps": 24, "loop": false,
        "indices": [], "offsets": [-115.5, -160], "kept": {"a": [1, 2]}}], "vocals_file": null, "no_antialiasing": true,
        "image": "characters/BOYFRIEND", "position": [0.25, 60], "healthicon": "bf", "flip_x": false,
        "healthbar_colors": [49, 176, 209], "camera_position": [-115, 160], "sing_duration": 6.1, "scale": 0.35,
        "_editor_isPlayer": true})");
    const std::filesystem::path shared = folder->root() / "assets/shared/characters";
    for (const char* name : {"bf", "gf", "dad", "pocklin1", "plain"}) {
        SCOPED_TRACE(name);
        if (!flixel::FlxG::state()) open(name);
        else {
            flixel::FlxG::switchState(runtime::make<CharacterEditorState>(name, false));
            step(2);
        }
        const fs::path file = fs::exists(shared / (std::string(name) + ".json")) ? shared / (std::string(name) + ".json")
                                                                                 : folder->root() / "mods/characters/plain.json";
        const Dynamic read = runtime::parseJson(support::readText(file)), written = runtime::parseJson(editor().characterFileText());
        const auto *readKeys = read.as<runtime::AnonObj>(), *writtenKeys = written.as<runtime::AnonObj>();
        ASSERT_TRUE(readKeys && writtenKeys);
        for (const auto& f : readKeys->fields())
            EXPECT_EQ(runtime::printJson(field(written, f.name.str().c_str())), runtime::printJson(f.value)) << f.name.str();
        EXPECT_EQ(writtenKeys->fields().size(), readKeys->fields().size());
    }
}

}  // namespace
