#include <filesystem>

#include "../flixel/GameFixture.h"
#include "backend/ClientPrefs.h"
#include "objects/BGSprite.h"

using objects::BGSprite;

namespace {

class BGSpriteTest : public GameTest {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        GameTest::SetUp();
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::current_path(previous);
    }
    std::filesystem::path previous;
};

}  // namespace

TEST_F(BGSpriteTest, StillPictureIsInactive) {
    auto prop = runtime::make<BGSprite>("thestage/BGwall4");
    EXPECT_FALSE(prop->active);
    EXPECT_FALSE(prop->idleAnim.has_value());
    EXPECT_GT(prop->get_width(), 0);
    EXPECT_EQ(prop->get_x(), 0);
    EXPECT_EQ(prop->get_scrollFactor()->x, 1);
    prop->dance(true);  // nothing to play
    EXPECT_EQ(prop->get_animation()->get_curAnim(), nullptr);
}

TEST_F(BGSpriteTest, AnimatedPropPlaysItsFirstAnimation) {
    auto prop = runtime::make<BGSprite>("thestage/static", 10, 20, 0.9, 0.8, std::vector<std::string>{"idle"}, true);
    EXPECT_TRUE(prop->active);
    EXPECT_EQ(prop->idleAnim, "idle");
    ASSERT_NE(prop->get_animation()->get_curAnim(), nullptr);
    EXPECT_EQ(prop->get_animation()->get_curAnim()->name, "idle");
    EXPECT_TRUE(prop->get_animation()->get_curAnim()->looped);
    EXPECT_DOUBLE_EQ(prop->get_scrollFactor()->x, 0.9);
    EXPECT_DOUBLE_EQ(prop->get_scrollFactor()->y, 0.8);
    auto empty = runtime::make<BGSprite>("thestage/static", 0, 0, 1, 1, std::vector<std::string>{});
    EXPECT_TRUE(empty->active);
    EXPECT_FALSE(empty->idleAnim.has_value());
}

TEST_F(BGSpriteTest, SmoothingIsReadOnceAtCreation) {
    backend::ClientPrefs::data->antialiasing = false;
    auto rough = runtime::make<BGSprite>("thestage/BGwall4");
    backend::ClientPrefs::data->antialiasing = true;
    EXPECT_FALSE(rough->antialiasing);
    EXPECT_TRUE(runtime::make<BGSprite>("thestage/BGwall4")->antialiasing);
}
