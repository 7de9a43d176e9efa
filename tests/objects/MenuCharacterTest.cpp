// Story menu characters read from their files, with the mod folders first.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../flixel/GameFixture.h"
#include "GameStatics.h"
#include "backend/ClientPrefs.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "objects/MenuCharacter.h"
#include "runtime/ArrayObj.h"
#include "support/TextFiles.h"

using objects::MenuCharacter;
using runtime::make;

namespace {

// A working folder with a copy of the game's menu characters, so tests can add mod files.
class MenuCharacterTest : public GameTest {
protected:
    // The files are copied and the working folder changed before GameTest::SetUp, so the game
    // starts with the temporary root as its base. GameStatics::reset comes first as well, so the
    // start does not see values an earlier test assigned.
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        // mkdtemp writes the generated name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/lumen-menuchars-XXXXXX";
        root_ = mkdtemp(pattern);
        const fs::path to = root_ / "assets/shared/images/menucharacters";
        // Copying a folder creates only its last level, so the parents must exist before the copy.
        fs::create_directories(to.parent_path());
        fs::copy(fs::path(LUMEN_SOURCE_DIR) / "assets/shared/images/menucharacters", to, fs::copy_options::recursive);
        fs::current_path(root_);
        GameStatics::reset();
        GameTest::SetUp();
    }
    // Undoes SetUp in reverse: the game goes down first, and the process leaves the temporary
    // folder before that folder is deleted.
    void TearDown() override {
        GameTest::TearDown();
        GameStatics::reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }
    // A relative path lands under the temporary root, because SetUp made it the working folder.
    static void write(const std::string& path, const std::string& text) { support::writeText(path, text); }
    // A character file on the game's own "dad" sheet.
    static std::string file(const std::string& extra, const std::string& confirm = "M Dad Idle") {
        // The raw string stops inside the opened confirm value, and the "\"" after confirm closes
        // it. A non-empty extra must therefore begin with a comma: file(", \"scale\": 1") ends in
        // "confirm_anim": "M Dad Idle", "scale": 1}.
        return R"({"image": "Menu_Dad", "idle_anim": "M Dad Idle", "confirm_anim": ")" + confirm + "\"" + extra + "}";
    }

private:
    std::filesystem::path old_, root_;
};

// Gives an empty string when nothing is playing, so a comparison fails normally instead of
// dereferencing null.
std::string animName(flixel::FlxSprite& s) { return s.get_animation()->curAnim() ? s.get_animation()->curAnim()->name : ""; }

}  // namespace

TEST_F(MenuCharacterTest, LoadsItsFile) {
    // No name is passed here, so this also checks that the default character is bf.
    auto bf = make<MenuCharacter>(100);
    EXPECT_EQ(bf->character, "bf");
    EXPECT_DOUBLE_EQ(bf->x, 100);
    EXPECT_EQ(animName(*bf), "idle");
    EXPECT_TRUE(bf->get_animation()->curAnim()->get_looped());
    EXPECT_TRUE(bf->hasConfirmAnimation);
    EXPECT_FALSE(bf->get_animation()->getByName("confirm")->get_looped());
    EXPECT_DOUBLE_EQ(bf->scale().x, 1);
    // At scale 1 the hitbox is exactly one frame wide; the scaled case is in
    // FileFieldsAndTheirAbsence.
    EXPECT_DOUBLE_EQ(bf->get_width(), bf->frameWidth);
    EXPECT_DOUBLE_EQ(bf->offset().x, -130);
    EXPECT_DOUBLE_EQ(bf->offset().y, -42);
    EXPECT_FALSE(bf->get_flipX());
    // The confirm prefix equal to the idle one: no confirm animation.
    EXPECT_FALSE(make<MenuCharacter>(0, "dad")->hasConfirmAnimation);
}

TEST_F(MenuCharacterTest, TheStoryMenuFiguresStandOnTheBandsFloor) {
    auto screen = make<flixel::FlxCamera>();
    for (const char* name : {"bf", "gf", "dad"}) {
        SCOPED_TRACE(name);
        auto figure = make<MenuCharacter>(0, name);
        figure->set_y(70);  // where the story menu puts it
        ASSERT_TRUE(figure->get_frames());
        // frames are cut to their painted pixels: the lowest frame bottom is the lowest painted row's
        double lowest = 0;
        // Walks the whole sheet, so confirm frames count as well as idle ones. Each frame is set
        // in turn and measured after scale and offset; only the bottom edge y1 is used.
        for (const auto& frame : figure->get_frames()->frames) {
            figure->set_frame(frame);
            double x0, y0, x1, y1;
            figure->screenBounds(*screen, x0, y0, x1, y1);
            lowest = std::max(lowest, y1);
        }
        // The three figures have their own sheets, scales and offsets, yet must share one floor at
        // y = 450. Changing a position or scale in a character file moves its figure off that
        // line.
        EXPECT_NEAR(lowest, 450, 0.5);
    }
}

TEST_F(MenuCharacterTest, ChangesOnlyToAnotherName) {
    auto c = make<MenuCharacter>(0, "bf");
    // Five steps of 1/24 s bring the idle animation past its first frame. Without that, a restart
    // by changeCharacter would also read 0 and the comparison below would prove nothing.
    for (int i = 0; i < 5; ++i) c->update(1.0 / 24);
    const int32_t frame = c->get_animation()->curAnim()->get_curFrame();
    ASSERT_GT(frame, 0);
    c->changeCharacter("bf");
    EXPECT_EQ(c->get_animation()->curAnim()->get_curFrame(), frame);
    // The empty name is an empty slot; coming back shows the character's own scale and offset.
    write("assets/shared/images/menucharacters/half.json",
          R"({"image": "Menu_bf", "idle_anim": "M bf Idle", "confirm_anim": "M bf HEY", "scale": 0.5, "position": [0, 126]})");
    // Loads the half-size character first, so the empty name has something to clear: scale returns
    // from 0.5 to 1 and the confirm flag drops.
    c->changeCharacter("half");
    c->changeCharacter("");
    EXPECT_FALSE(c->visible);
    EXPECT_DOUBLE_EQ(c->scale().x, 1);
    EXPECT_FALSE(c->hasConfirmAnimation);
    // The same name as two calls ago, but the empty name came between, so this is a real change
    // and the file's values are applied again.
    c->changeCharacter("half");
    EXPECT_TRUE(c->visible);
    EXPECT_TRUE(c->hasConfirmAnimation);
    EXPECT_DOUBLE_EQ(c->scale().x, 0.5);
    EXPECT_DOUBLE_EQ(c->offset().y, 126);
    // No name at all differs from the empty name: it selects the default character instead of
    // emptying the slot.
    c->changeCharacter(std::nullopt);
    EXPECT_EQ(c->character, "bf");
}

TEST_F(MenuCharacterTest, FileFieldsAndTheirAbsence) {
    // The position has one number only: x becomes 12 and the absent y counts as 0. The absent
    // flipX counts as false.
    write("assets/shared/images/menucharacters/plain.json", file(R"(, "scale": 1, "position": [12])"));
    // An empty confirm prefix means no confirm animation, even though the idle one loads.
    write("assets/shared/images/menucharacters/mirrored.json", file(R"(, "scale": 0.25, "position": [3, 4], "flipX": true)", ""));
    write("assets/shared/images/menucharacters/cheer.json", file(R"(, "scale": 1, "position": [0, 0])", "M dad Cheer"));
    auto plain = make<MenuCharacter>(0, "plain");
    EXPECT_DOUBLE_EQ(plain->scale().x, 1);
    EXPECT_DOUBLE_EQ(plain->get_width(), plain->frameWidth);
    EXPECT_DOUBLE_EQ(plain->offset().x, 12);
    EXPECT_DOUBLE_EQ(plain->offset().y, 0);
    EXPECT_FALSE(plain->get_flipX());
    auto mirrored = make<MenuCharacter>(0, "mirrored");
    EXPECT_TRUE(mirrored->get_flipX());
    EXPECT_FALSE(mirrored->hasConfirmAnimation);
    EXPECT_DOUBLE_EQ(mirrored->scale().y, 0.25);
    // The hitbox follows the scale, so a quarter-size figure is a quarter of its frame height.
    EXPECT_DOUBLE_EQ(mirrored->get_height(), mirrored->frameHeight * 0.25);
    // A confirm prefix that matches no frame.
    EXPECT_FALSE(make<MenuCharacter>(0, "cheer")->hasConfirmAnimation);
}

TEST_F(MenuCharacterTest, MissingFilesFallBackToTheDefault) {
    // The requested name is kept although the default character's file is what gets loaded; the
    // offset of -42 is bf's.
    auto c = make<MenuCharacter>(0, "nobody");
    EXPECT_EQ(c->character, "nobody");
    EXPECT_TRUE(c->hasConfirmAnimation);  // bf's picture
    EXPECT_DOUBLE_EQ(c->offset().y, -42);
    // Since the stored name is "nobody", asking for bf counts as a change even though bf's picture
    // is already showing.
    c->changeCharacter("bf");
    EXPECT_EQ(c->character, "bf");
    // The fallback is looked up at each change. With dad as default, the same missing name now
    // ends without a confirm animation, because dad's confirm prefix equals his idle one.
    MenuCharacter::DEFAULT_CHARACTER = "dad";
    c->changeCharacter("nobody");
    EXPECT_FALSE(c->hasConfirmAnimation);
    // A broken file leaves the slot without a picture instead of failing.
    write("assets/shared/images/menucharacters/broken.json", "{\"image\": ");
    c->changeCharacter("broken");
    EXPECT_EQ(c->character, "broken");
    EXPECT_EQ(c->get_frames(), nullptr);
}

TEST_F(MenuCharacterTest, ModFoldersComeFirst) {
    // The three copies differ only in their x position, so the offset tells which file was read: 1
    // for the game's own, 2 for the global mod, 3 for the current mod.
    write("assets/shared/images/menucharacters/who.json", file(R"(, "scale": 1, "position": [1, 0])"));
    write("mods/global/images/menucharacters/who.json", file(R"(, "scale": 1, "position": [2, 0])"));
    write("mods/current/images/menucharacters/who.json", file(R"(, "scale": 1, "position": [3, 0])"));
    backend::Mods::globalMods = runtime::makeArray({runtime::Dynamic("global")});
    backend::Mods::currentModDirectory = "current";
    EXPECT_DOUBLE_EQ(make<MenuCharacter>(0, "who")->offset().x, 3);
    // The folder "other" has no such file, so the search goes on to the global mods.
    backend::Mods::currentModDirectory = "other";
    EXPECT_DOUBLE_EQ(make<MenuCharacter>(0, "who")->offset().x, 2);
    // With no global mods either, only the game's own copy is left to find.
    backend::Mods::globalMods = runtime::makeArray();
    EXPECT_DOUBLE_EQ(make<MenuCharacter>(0, "who")->offset().x, 1);
}
