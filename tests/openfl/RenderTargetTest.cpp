#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "lime/graphics/GL.h"
#include "openfl/display/BitmapData.h"
#include "support/HiddenWindow.h"

using openfl::display::BitmapData;

namespace {

// A render target's texels are transparent until something draws into it, whether the driver
// fills them (true) or the layer uploads zeros (false, a driver without that entry point). The
// driver's storage for a texture given no texels is undefined: some zero it, others do not.
class RenderTargetTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        window = support::hiddenWindow(8, 8);
        driverFill = lime::graphics::gl::glClearTexImage;
        if (!GetParam()) lime::graphics::gl::glClearTexImage = nullptr;
        if (GetParam() && !driverFill) GTEST_SKIP() << "the driver does not fill textures";
    }
    void TearDown() override {
        lime::graphics::gl::glClearTexImage = driverFill;
        window = nullptr;
    }

    runtime::Ref<lime::ui::Window> window;
    PFNGLCLEARTEXIMAGEPROC driverFill = nullptr;
};

TEST_P(RenderTargetTest, StartsTransparentWhereOpaquePicturesWereFreed) {
    constexpr int32_t kSide = 96;
    // Opaque pictures uploaded and freed first, so a new texture's storage is likely to reuse theirs.
    for (int round = 0; round < 4; ++round) {
        auto opaque = runtime::make<BitmapData>(kSide, kSide, false, static_cast<int32_t>(0xFFFF00FF));
        ASSERT_NE(opaque->texture(), 0u);
        opaque->dispose();
    }
    for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{kSide, kSide}, {1, 1}, {kSide, 3}}) {
        auto target = BitmapData::createRenderTarget(w, h);
        ASSERT_NE(target->texture(), 0u);
        target->readBack();
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) ASSERT_EQ(target->getPixel32(x, y), 0) << w << "x" << h << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(FillKinds, RenderTargetTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "DriverFills" : "ZerosUploaded"; });

}  // namespace
