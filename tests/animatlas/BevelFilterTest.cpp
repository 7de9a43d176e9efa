// The bevel filter's geometry: light offsets, margins and pass counts, and the dirty flag
// its setters raise. Its pixels are checked with the other filters in AtlasDrawTest.
#include <gtest/gtest.h>

#include "animatlas/filters/BevelFilter.h"

using animatlas::filters::BevelFilter;

TEST(BevelFilter, DefaultsOffsetsAndMarginsByType) {
    auto f = runtime::make<BevelFilter>();
    EXPECT_EQ(f->__offsetX, 2);
    EXPECT_EQ(f->__offsetY, 2);
    EXPECT_EQ(f->leftExtension + f->topExtension, 0);  // inner
    EXPECT_EQ(f->__horizontalPasses, 2);
    EXPECT_EQ(f->__verticalPasses, 2);
    EXPECT_EQ(f->__numShaderPasses, 5);
    EXPECT_TRUE(f->__renderDirty);
    f->set_type("outer");
    EXPECT_EQ(f->leftExtension, 6);
    EXPECT_EQ(f->bottomExtension, 6);
    f->set_type("inner");
    EXPECT_EQ(f->rightExtension, 0);
    f->set_type("Inner");  // not a type: margins as for outer, and no combine pass
    EXPECT_EQ(f->topExtension, 6);
    EXPECT_EQ(f->__initShader(f->__numShaderPasses - 1, nullptr), nullptr);

    struct Case {
        double angle;
        double x, y;
    };
    for (const Case& c : {Case{90, 0, 4}, Case{0, 4, 0}, Case{135, -2, 2}}) {
        auto turned = runtime::make<BevelFilter>(4, c.angle);
        EXPECT_EQ(turned->__offsetX, c.x) << c.angle;
        EXPECT_EQ(turned->__offsetY, c.y) << c.angle;
    }
    auto copy = runtime::make<BevelFilter>(4, 45, 0xFFFFFF, 1, 0, 1, 4, 4, 1, 1, "full")->clone();
    EXPECT_EQ(copy->get_type(), "full");
    EXPECT_EQ(copy->leftExtension, 6);
    EXPECT_TRUE(copy->__renderDirty);
}

TEST(BevelFilter, PassCountsFollowBlurAndQualityAtTheNextRecomputation) {
    struct Case {
        double blur;
        int quality;
        int passes;
    };
    for (const Case& c : {Case{4, 1, 2}, Case{4, 3, 4}, Case{1, 1, 1}, Case{10, 2, 6}, Case{0, 1, 0}, Case{-3, 1, 0}}) {
        auto f = runtime::make<BevelFilter>(4, 45, 0xFFFFFF, 1, 0, 1, c.blur, c.blur, 1, c.quality);
        EXPECT_EQ(f->__horizontalPasses, c.passes) << c.blur << "/" << c.quality;
        EXPECT_EQ(f->__numShaderPasses, 2 * c.passes + 1);
    }
    auto f = runtime::make<BevelFilter>();
    f->set_quality(3);
    EXPECT_EQ(f->__numShaderPasses, 5);  // not recomputed yet
    f->set_blurX(4.5);
    EXPECT_EQ(f->__horizontalPasses, 4);
    EXPECT_EQ(f->__verticalPasses, 4);
    EXPECT_EQ(f->__numShaderPasses, 9);
    f->__renderDirty = false;
    f->set_blurX(4.5);
    f->set_strength(1);
    EXPECT_FALSE(f->__renderDirty);  // the same values change nothing
    f->set_highlightColor(0x00FF00);
    EXPECT_TRUE(f->__renderDirty);
}
