// The character editor driven as a user drives it: clicks on its widgets, typing and keys
// at the game's real size, the save dialog answered through the game's own dialog, and the
// saved character played on the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/Song.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/ui/FlxUIFileDialog.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/ClassInfo.h"
#include "runtime/JsonReader.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using runtime::Dynamic;
using states::editors::CharacterEditorState;
using states::play::element;
using states::play::field;

class CharacterEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    }
    void TearDown() override {
        driver.reset();
        GameStatics::reset();
        folder.reset();
    }

    CharacterEditorState& open(const std::string& name, bool goToPlayState = false) {
        auto screen = runtime::make<CharacterEditorState>(name, goToPlayState);
        runtime::Ref<flixel::FlxState> first(screen);
        driver = std::make_unique<support::GameDriver>([first] { return first; }, 1280, 720, support::GameDriver::Audio::NoDevice);
        driver->step(2);
        return *screen;
    }
    CharacterEditorState& editor() { return *dynamic_cast<CharacterEditorState*>(flixel::FlxG::state().get()); }
    std::string stateName() const {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }

    void click(double x, double y) {
        const auto px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
        driver->mouseMove(px, py);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, true, px, py);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, false, px, py);
        driver->step();
    }
    void click(const flixel::FlxObject& widget) { click(widget.x + 6, widget.y + 6); }
    // Clicks a tab of a tab menu by its place among `count` stretched tabs.
    void clickTab(const flixel::addons::ui::FlxUITabMenu& menu, int index, int count) {
        click(menu.x + menu.get_width() * (index + 0.5) / count, menu.y + 10);
    }
    void tap(KeyCode key) {
        driver->key(key, true);
        driver->step();
        driver->key(key, false);
        driver->step();
    }
    void chord(KeyCode modifier, KeyCode key) {
        driver->key(modifier, true);
        tap(key);
        driver->key(modifier, false);
        driver->step();
    }
    static KeyCode keyOf(char c) {
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::NUMBER_0) + (c - '0'));
        switch (c) {
            case ' ': return KeyCode::SPACE;
            case ',': return KeyCode::COMMA;
            case '/': return KeyCode::SLASH;
            default: return KeyCode::UNKNOWN;
        }
    }
    // Clicks into a field, replaces its text by typing (capitals with Shift) and clicks away.
    void typeInto(const flixel::addons::ui::FlxUIInputText& field, const std::string& text) {
        click(field);
        chord(KeyCode::LEFT_CTRL, KeyCode::A);
        for (char c : text) {
            if (c >= 'A' && c <= 'Z') chord(KeyCode::LEFT_SHIFT, keyOf(c));
            else tap(keyOf(c));
        }
        click(640, 700);
    }
    std::vector<std::string> animNames() {
        std::vector<std::string> out;
        for (const Dynamic& record : editor().anims->items) out.push_back(runtime::toString(field(record, "anim")));
        return out;
    }
    Dynamic record(const std::string& anim) {
        for (const Dynamic& r : editor().anims->items)
            if (runtime::toString(field(r, "anim")) == anim) return r;
        return {};
    }
    // The button of a tab page with that label.
    static flixel::ui::FlxButton& button(const flixel::addons::ui::FlxUI& page, const std::string& label) {
        for (const auto& m : page.members())
            if (auto* b = dynamic_cast<flixel::ui::FlxButton*>(m.get()); b && b->label->get_text() == label) return *b;
        throw std::runtime_error("no button " + label);
    }
    std::string line(int i) { return dynamic_cast<flixel::text::FlxText*>(editor().animsTxtGroup->members[i].get())->get_text(); }

    std::unique_ptr<support::GameFolder> folder;
    std::unique_ptr<support::GameDriver> driver;
};

// The bounding box of the pixels that differ between two frames.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    Box box;
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFF) == (b[i] & 0xFFFFFF)) continue;
        const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y), box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
    return box;
}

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
    EXPECT_EQ(screen.character->animation().get_curAnim()->frames.size(), 4u);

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
    states::PlayState::SONG = backend::Song::loadFromJson("tollgate-hard", "tollgate");
    runtime::setField(states::PlayState::SONG, "player2", Dynamic(std::string("zeta")));
    flixel::FlxG::switchState(runtime::make<states::PlayState>());
    for (int i = 0; i < 10 && stateName() != "states.PlayState"; ++i) driver->step();
    ASSERT_EQ(stateName(), "states.PlayState");
    objects::Character& dad = *states::PlayState::instance->dad;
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

}  // namespace
