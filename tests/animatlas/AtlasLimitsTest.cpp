// Atlas files that ask for more than the game can give: frame numbers past any song, a frame
// rate that makes the player step without end, symbols nested so that a frame multiplies into
// more elements than a draw can walk, more records or keyframes than a character needs, and
// sprites far outside their picture. Each is refused whole when loaded, the player is told
// which atlas and why, nothing of it is built, and loading it costs no memory in proportion
// to the numbers it holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "animatlas/AtlasFolder.h"
#include "animatlas/AtlasRecords.h"
#include "animatlas/AtlasSprite.h"
#include "animatlas/data/AtlasLimits.h"
#include "backend/LoadFaults.h"
#include "backend/Paths.h"
#include "runtime/JsonPrinter.h"
#include "support/PeakMemory.h"

using namespace testatlas;
using animatlas::data::AtlasLimits;
using runtime::make;
using support::peakMB;
using support::resetPeak;

namespace {

Dynamic oneKey(const std::vector<Dynamic>& elements, int index = 0, int duration = 1) {
    return key({.index = index, .duration = duration, .elements = elements});
}
Dynamic mainShows(const std::vector<Dynamic>& keys, const std::vector<Dynamic>& symbols = {}, double fps = 24) {
    return animationFile({layer("body", keys)}, symbols, fps);
}

// The page: a 16 x 16 picture holding one sprite, or the sprite given.
std::string page(const std::string& sprite = R"({"name": "p", "x": 0, "y": 0, "w": 16, "h": 16})") {
    return R"({"ATLAS": {"SPRITES": [{"SPRITE": )" + sprite + R"(}]}, "meta": {"image": "spritemap1.png"}})";
}

// Ten symbols, each showing ten instances of the next: ten billion elements a frame.
Dynamic tenfoldNesting() {
    std::vector<Dynamic> symbols;
    for (int level = 0; level < 10; ++level) {
        std::vector<Dynamic> row(10, level == 9 ? piece("p") : instance({.symbol = "S" + std::to_string(level + 1)}));
        symbols.push_back(symbol("S" + std::to_string(level), {layer("l", {oneKey(row)})}));
    }
    return mainShows({oneKey({instance({.symbol = "S0"})})}, symbols);
}

// A symbol showing itself twice: the draw's nesting limit alone leaves 2^64 elements a frame.
Dynamic twiceItself() {
    return mainShows({oneKey({instance({.symbol = "Loop"})})},
                     {symbol("Loop", {layer("l", {oneKey({instance({.symbol = "Loop"}), instance({.symbol = "Loop", .x = 1})})})})});
}

Dynamic keyframes(int count) {
    std::vector<Dynamic> keys;
    for (int i = 0; i < count; ++i) keys.push_back(oneKey({piece("p")}, i));
    return mainShows(keys);
}

// Elements spread over keyframes of 5000, so only their number counts.
Dynamic elements(int count) {
    std::vector<Dynamic> keys;
    for (int i = 0; i < count; i += 5000) keys.push_back(oneKey(std::vector<Dynamic>(std::min(5000, count - i), piece("p")), i / 5000));
    return mainShows(keys);
}

struct BadAtlas {
    const char* name;
    Dynamic (*animation)();
    std::string spriteMap;
    const char* shown;  // the reason after the atlas's name
};

void PrintTo(const BadAtlas& c, std::ostream* os) { *os << c.name; }

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine (256 MB by default) and pads each block.
constexpr long kGrowthBoundMB = 600;
#else
constexpr long kGrowthBoundMB = 200;
#endif

class BadAtlasFile : public GameFolder, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(BadAtlasFile, IsRefusedWholeAndNamedWithoutMemoryInProportion) {
    const BadAtlas& c = GetParam();
    write("mods/images/bad/Animation.json", runtime::printJson(c.animation()));
    write("mods/images/bad/spritemap1.json", c.spriteMap);
    write("mods/images/bad/spritemap1.png", png(16, 16));
    backend::LoadFaults::reset();
    resetPeak();
    const long before = peakMB();
    auto sprite = make<animatlas::AtlasSprite>();
    EXPECT_THROW(backend::Paths::loadAnimateAtlas(Dynamic(sprite), Dynamic("bad")), std::exception);
    // A second of play and a frame drawn, where an atlas built from the file would step or walk without end.
    sprite->anim->play("");
    sprite->update(1);
    sprite->draw();
    const long grew = peakMB() - before;
    const std::vector<std::string> faults = backend::LoadFaults::take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], std::string("ERROR ON LOADING mods/images/bad: ") + c.shown);
    EXPECT_FALSE(sprite->anim->curInstance) << "nothing of a refused atlas is built";
    EXPECT_FALSE(sprite->get_frames());
    EXPECT_LT(grew, kGrowthBoundMB) << "MB for a file of " << support::readText("mods/images/bad/Animation.json").size() / 1024 << " KB";
    flixel::FlxG::bitmap()->clearCache();
}

const std::string kFrames = std::to_string(AtlasLimits::kMaxFrames);

const BadAtlas kBadAtlases[] = {
    {"KeyframeOfTwoBillionFrames", [] { return mainShows({oneKey({piece("p")}, 0, 2000000000)}); }, page(),
     "the animation's symbol \"Main\", layer \"body\", keyframe 1: its duration (\"DU\") is 2000000000, beyond 1000000 frames"},
    {"KeyframeFarBeforeTheStart", [] { return mainShows({oneKey({piece("p")}), oneKey({piece("p")}, -2000000000)}); }, page(),
     "the animation's symbol \"Main\", layer \"body\", keyframe 2: its index (\"I\") is -2000000000, beyond 1000000 frames"},
    {"InstanceFromTheLastFrame", [] { return mainShows({oneKey({instance({.symbol = "Main", .firstFrame = 2147483647})})}); }, page(),
     "the animation's symbol \"Main\", layer \"body\", keyframe 1, element 1: its first frame (\"FF\") is 2147483647, beyond 1000000 frames"},
    {"BillionFramesASecond", [] { return mainShows({oneKey({piece("p")})}, {}, 1e9); }, page(),
     "the animation's frame rate (\"FRT\") is 1000000000 frames a second, more than 1000"},
    {"TenfoldNesting", &tenfoldNesting, page(),
     "the animation's symbol \"Main\" walks more than 10000 elements a frame, counting those of the symbols it nests"},
    {"SymbolShowingItselfTwice", &twiceItself, page(),
     "the animation's symbol \"Main\" walks more than 10000 elements a frame, counting those of the symbols it nests"},
    {"LayerOfSixThousandKeyframes", [] { return keyframes(6000); }, page(),
     "the animation's symbol \"Main\", layer \"body\" holds 6000 keyframes, more than 5000"},
    {"QuarterMillionElements", [] { return elements(250000); }, page(),
     "the animation's symbols, layers, keyframes and elements number more than 200000"},
    {"SpriteABillionWide", [] { return mainShows({oneKey({piece("p")})}); }, page(R"({"name": "p", "x": 0, "y": 0, "w": 1e9, "h": 16})"),
     "the sprite map's sprite \"p\" (1000000000 x 16 at 0, 0) does not fit its picture (16 x 16)"},
    {"SpriteAtInfinity", [] { return mainShows({oneKey({piece("p")})}); }, page(R"({"name": "p", "x": -1e999, "y": 0, "w": 16, "h": 16})"),
     "the sprite map's sprite \"p\" (16 x 16 at -Infinity, 0) does not fit its picture (16 x 16)"},
};
INSTANTIATE_TEST_SUITE_P(Atlases, BadAtlasFile, ::testing::ValuesIn(kBadAtlases), [](const auto& info) { return std::string(info.param.name); });

class AtlasWithinTheLimits : public GameFolder {};

// Just within each limit, an atlas loads and plays.
TEST_F(AtlasWithinTheLimits, Loads) {
    std::vector<Dynamic> keys;
    for (int i = 0; i < 5000; ++i) keys.push_back(oneKey({instance({.symbol = "Ten"})}, i));
    std::vector<Dynamic> pieces(10, piece("p"));
    write("mods/images/fine/Animation.json",
          runtime::printJson(mainShows(keys, {symbol("Ten", {layer("l", {oneKey(pieces, 0, AtlasLimits::kMaxFrames)})})}, 1000)));
    write("mods/images/fine/spritemap1.json", page());
    write("mods/images/fine/spritemap1.png", png(16, 16));
    backend::LoadFaults::reset();
    auto sprite = make<animatlas::AtlasSprite>();
    backend::Paths::loadAnimateAtlas(Dynamic(sprite), Dynamic("fine"));
    EXPECT_TRUE(backend::LoadFaults::take().empty());
    ASSERT_TRUE(sprite->anim->curInstance);
    EXPECT_EQ(sprite->anim->get_length(), 5000);
    EXPECT_TRUE(sprite->framesCollection()->exists("p"));
}

}  // namespace
