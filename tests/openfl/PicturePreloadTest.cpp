// Pictures decoded ahead are a cache of their files: a load takes one only while its file is
// what the worker read, and otherwise loads and reports as if nothing had been decoded ahead;
// what the workers hold counts against the picture budget until it is taken or dropped.
#include "openfl/display/PicturePreload.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "lime/graphics/ImageCodec.h"
#include "lime/graphics/PictureBudget.h"
#include "openfl/display/BitmapData.h"
#include "support/PictureRoom.h"

namespace {

using lime::graphics::ImageFault;
using lime::graphics::PictureBudget;
using openfl::display::BitmapData;
using openfl::display::PicturePreload;

// Straight alpha on purpose: the half-transparent pixels are those premultiplying changes.
const std::vector<uint32_t> kQuadrants = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x40FFFFFF};
const std::vector<uint32_t> kWider = {0xFF000000, 0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444, 0xFF555555};

class PicturePreloadTest : public ::testing::Test {
protected:
    void TearDown() override {
        PicturePreload::drop();
        std::filesystem::remove_all(folder_);
    }

    std::string picture(const std::string& name, const std::vector<uint32_t>& argb, int32_t width, int32_t height) {
        const std::vector<uint8_t> png = lime::graphics::encodePNG(argb, width, height);
        return file(name, std::string(png.begin(), png.end()));
    }
    std::string file(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder_);
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Until the workers decoded `count` pictures (bounded: the machine may be busy).
    static void waitUntilReady(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (PicturePreload::ready() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(PicturePreload::ready(), count);
    }

    std::filesystem::path folder_ = std::filesystem::path(::testing::TempDir()) / ("lumen-preload-" + std::to_string(::getpid()));
};

std::vector<uint32_t> pixelsOf(const BitmapData& bitmap) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x) pixels.push_back(static_cast<uint32_t>(bitmap.getPixel32(x, y)));
    return pixels;
}

TEST_F(PicturePreloadTest, APictureDecodedAheadIsTheFileAndItsClaimGoesWithItsBitmap) {
    const std::string path = picture("quadrants.png", kQuadrants, 2, 2);
    const int64_t heldBefore = PictureBudget::heldBytes();
    PicturePreload::start({path, path});
    waitUntilReady(1);
    {
        ImageFault fault = ImageFault::Missing;
        auto bitmap = BitmapData::fromFile(path, fault);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(fault, ImageFault::None);
        EXPECT_EQ(PicturePreload::ready(), 0u);  // taken, not decoded again
        EXPECT_EQ(bitmap->width, 2);
        EXPECT_EQ(bitmap->height, 2);
        EXPECT_EQ(pixelsOf(*bitmap), kQuadrants);
        EXPECT_EQ(PictureBudget::heldBytes(), heldBefore + 2 * 2 * 4);
        // Asked for again, the file decodes as always: a preload hands out a picture once.
        auto second = BitmapData::fromFile(path);
        ASSERT_TRUE(second);
        EXPECT_EQ(pixelsOf(*second), kQuadrants);
    }
    EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);
}

// What happens to the file between the preload and the load, and what the load then gives.
struct Change {
    const char* name;
    void (*apply)(const std::string& path);
    ImageFault fault;
};

TEST_F(PicturePreloadTest, AFileChangedOrGoneSinceLoadsAsWithoutAPreload) {
    const Change changes[] = {
        {"rewritten with another picture",
         [](const std::string& path) {
             const auto png = lime::graphics::encodePNG(kWider, 3, 2);
             std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
         },
         ImageFault::None},
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }, ImageFault::Missing},
        {"replaced by text", [](const std::string& path) { std::ofstream(path) << "not a picture at all"; },
         ImageFault::NotAPicture},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::string path = picture(std::string(change.name) + ".png", kQuadrants, 2, 2);
        const int64_t heldBefore = PictureBudget::heldBytes();
        PicturePreload::start({path});
        waitUntilReady(1);
        change.apply(path);
        ImageFault fault = ImageFault::None;
        auto bitmap = BitmapData::fromFile(path, fault);
        EXPECT_EQ(fault, change.fault);
        if (change.fault == ImageFault::None) {
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(bitmap->width, 3);
            EXPECT_EQ(pixelsOf(*bitmap), kWider);
        } else {
            EXPECT_FALSE(bitmap);
        }
        bitmap = nullptr;
        EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);  // the stale picture gave its claim back
    }
}

TEST_F(PicturePreloadTest, AFileThatIsNoPictureIsReportedByTheLoadAsBefore) {
    const std::string text = file("notes.png", "plain words, no signature");
    std::string damaged = picture("damaged.png", kQuadrants, 2, 2);
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) - 30);
    PicturePreload::start({text, damaged});
    for (const std::string& path : {text, damaged}) {
        ImageFault fault = ImageFault::None;
        EXPECT_FALSE(BitmapData::fromFile(path, fault)) << path;
        EXPECT_EQ(fault, ImageFault::NotAPicture) << path;
    }
}

// Workers claim each picture before its pixels exist: with room for three pictures, three
// load in all, however the workers and the loads interleave, and the pictures nobody took give
// their claims back when the preload is dropped.
TEST_F(PicturePreloadTest, WorkersStayWithinThePictureBudgetAndDroppingGivesItBack) {
    constexpr int kSide = 64;
    constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;
    std::vector<std::string> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(picture("p" + std::to_string(i) + ".png", std::vector<uint32_t>(kSide * kSide, 0xFF336699), kSide, kSide));
    const int64_t heldBefore = PictureBudget::heldBytes();
    const support::PictureRoom room(3 * kBytes);

    PicturePreload::start(files);
    waitUntilReady(3);
    EXPECT_EQ(PictureBudget::heldBytes(), heldBefore + 3 * kBytes);
    PicturePreload::drop();
    EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);

    PicturePreload::start(files);
    std::vector<runtime::Ref<BitmapData>> loaded;
    for (const std::string& path : files) {
        if (auto bitmap = BitmapData::fromFile(path)) loaded.push_back(bitmap);
        EXPECT_LE(PictureBudget::heldBytes(), heldBefore + 3 * kBytes);
    }
    EXPECT_EQ(loaded.size(), 3u);
    loaded.clear();
    PicturePreload::drop();
    EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);
}

// What is decoded ahead never makes a load fail that passes without it: with room for one
// picture and a half, a picture decoded ahead and not taken is let go for each kind of load
// that needs the room, and the files asked for are still noted for the next preload.
TEST_F(PicturePreloadTest, ALoadWithoutRoomLetsThePicturesNobodyTookGo) {
    constexpr int kSide = 32;
    constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;
    const std::vector<uint32_t> pixels(kSide * kSide, 0xFF336699);
    const std::vector<uint8_t> png = lime::graphics::encodePNG(pixels, kSide, kSide);
    const std::string ahead = picture("ahead.png", pixels, kSide, kSide), wanted = picture("wanted.png", pixels, kSide, kSide);
    const struct {
        const char* load;
        runtime::Ref<BitmapData> (*make)(const std::string& wanted, const std::vector<uint8_t>& png);
    } loads[] = {
        {"a file", [](const std::string& path, const std::vector<uint8_t>&) { return BitmapData::fromFile(path); }},
        {"bytes", [](const std::string&, const std::vector<uint8_t>& bytes) { return BitmapData::fromBytes(bytes.data(), bytes.size()); }},
        {"a filter's picture", [](const std::string&, const std::vector<uint8_t>&) { return BitmapData::createBudgetedTarget(kSide, kSide); }},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.load);
        const int64_t heldBefore = PictureBudget::heldBytes();
        const support::PictureRoom room(kBytes * 3 / 2);
        PicturePreload::start({ahead});
        waitUntilReady(1);
        auto bitmap = load.make(wanted, png);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(PicturePreload::ready(), 0u);
        EXPECT_EQ(PictureBudget::heldBytes(), heldBefore + kBytes);  // the loaded picture's claim alone
        // The preload is still there for the files it notes; the one let go decodes as without it.
        const std::vector<std::string> asked = PicturePreload::drop();
        if (load.make == loads[0].make) EXPECT_EQ(asked, std::vector<std::string>{wanted});
        bitmap = nullptr;
        EXPECT_TRUE(BitmapData::fromFile(ahead));
        EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);
    }
}

// A preload is for one screen: built, that screen takes what it needs; any other screen
// built first drops it all, claims and textures.
TEST_F(PicturePreloadTest, APreloadIsDroppedWhenAnotherScreenIsBuilt) {
    const std::string path = picture("quadrants.png", kQuadrants, 2, 2);
    const int64_t heldBefore = PictureBudget::heldBytes();
    PicturePreload::start({path}, 7);
    waitUntilReady(1);
    PicturePreload::opens(7);
    EXPECT_EQ(PicturePreload::ready(), 1u);
    PicturePreload::opens(8);
    EXPECT_EQ(PicturePreload::ready(), 0u);
    EXPECT_EQ(PictureBudget::heldBytes(), heldBefore);
}

}  // namespace
