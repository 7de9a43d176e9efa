/*
 * Checks the colour matrix that AdjustColor builds from brightness, contrast, saturation and hue,
 * and the bounds handling of the matrices beneath it. Most cases set the four values and compare
 * the flattened list with worked numbers, exactly where the arithmetic allows and within a
 * tolerance where sines and cosines enter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animatlas/motion/AdjustColor.h"
#include "runtime/Values.h"

using animatlas::motion::AdjustColor;
using animatlas::motion::ColorMatrix;
using animatlas::motion::DynamicMatrix;

namespace {

// A missing list gives an empty vector, which is how the tests recognise settings that are not
// complete.
std::vector<double> flat(AdjustColor& a) {
    std::vector<double> out;
    auto list = a.calculateFinalFlatArray();
    if (list)
        for (const auto& v : list->items) out.push_back(runtime::toFloat(v));
    return out;
}

// Four rows of five: four channel factors, then an offset. The ones sit at 0, 6, 12 and 18, the
// offsets at 4, 9, 14 and 19.
const std::vector<double> kIdentityRows = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

std::vector<double> adjusted(double brightness, double contrast, double saturation, double hue) {
    AdjustColor a;
    a.set_hue(hue);
    a.set_brightness(brightness);
    a.set_contrast(contrast);
    a.set_saturation(saturation);
    return flat(a);
}

}  // namespace

TEST(AdjustColor, NeedsAllFourSettings) {
    AdjustColor a;
    EXPECT_TRUE(flat(a).empty());
    a.set_brightness(0);
    a.set_contrast(0);
    a.set_hue(0);
    EXPECT_TRUE(flat(a).empty());
    a.set_saturation(0);
    EXPECT_EQ(flat(a), kIdentityRows);
}

TEST(AdjustColor, EachSettingAlone) {
    std::vector<double> bright = kIdentityRows;
    // Brightness moves only the offsets of the first three rows; the fourth row's, at 19, stays 0.
    bright[4] = bright[9] = bright[14] = 100;
    EXPECT_EQ(adjusted(100, 0, 0, 0), bright);

    struct Contrast {
        // The offset is 63.5 * (1 - scale), which keeps mid-grey in place: scale 11 gives -635 and
        // scale 0 gives 63.5. The values 0.5 and 150 are expected to change nothing.
        double value, scale, offset;
    } contrasts[] = {{50, 2, -63.5}, {100, 11, -635}, {-100, 0, 63.5}, {0.5, 1, 0}, {150, 1, 0}};
    for (const Contrast& c : contrasts) {
        auto m = adjusted(0, c.value, 0, 0);
        EXPECT_DOUBLE_EQ(m[0], c.scale) << c.value;
        EXPECT_DOUBLE_EQ(m[12], c.scale) << c.value;
        EXPECT_DOUBLE_EQ(m[4], c.offset) << c.value;
        EXPECT_DOUBLE_EQ(m[14], c.offset) << c.value;
    }

    // Full desaturation makes the three rows equal, each holding the luminance weights, so red,
    // green and blue come out the same.
    auto grey = adjusted(0, 0, -100, 0);
    for (int row = 0; row < 3; ++row) {
        EXPECT_DOUBLE_EQ(grey[5 * row + 0], ColorMatrix::lumR);
        EXPECT_DOUBLE_EQ(grey[5 * row + 1], ColorMatrix::lumG);
        EXPECT_DOUBLE_EQ(grey[5 * row + 2], ColorMatrix::lumB);
    }
    auto vivid = adjusted(0, 0, 100, 0);  // factor 4
    EXPECT_DOUBLE_EQ(vivid[0], 4 + (1 - 4) * ColorMatrix::lumR);

    auto half = adjusted(0, 0, 0, 180);
    // The cosine is -1 here, so 0.213 + cos * 0.787 gives -0.574 and 0.072 - cos * 0.072 gives
    // 0.144.
    EXPECT_NEAR(half[0], 0.213 - 0.787, 1e-12);
    EXPECT_NE(half[2], 0.072 + 0.072);  // sin(pi) is not exactly 0
    EXPECT_NEAR(half[2], 0.072 + 0.072, 1e-12);
}

TEST(AdjustColor, LaterAssignments) {
    AdjustColor a;
    a.set_brightness(50);
    a.set_brightness(0);
    a.set_hue(90);
    a.set_hue(0);
    a.set_contrast(40);
    a.set_contrast(0);
    a.set_saturation(30);
    a.set_saturation(0);
    auto m = flat(a);
    // A later 0 does not undo an earlier brightness or hue, but it does replace an earlier
    // contrast or saturation. The comparison with `turned`, which never had contrast 40 or
    // saturation 30, shows both.
    EXPECT_DOUBLE_EQ(m[4], 50);
    AdjustColor turned;
    turned.set_hue(90);
    turned.set_brightness(50);
    turned.set_contrast(0);
    turned.set_saturation(0);
    EXPECT_EQ(m, flat(turned));
    // At 90 degrees the hue block is the base plus the sine part.
    EXPECT_NEAR(m[0], 0.213 - 0.213, 1e-12);
    EXPECT_NEAR(m[2], 0.072 + 0.928, 1e-12);
}

TEST(AdjustColor, MatrixBounds) {
    auto five = runtime::make<DynamicMatrix>(5, 5);
    five->loadIdentity();
    auto three = runtime::make<DynamicMatrix>(3, 3);
    // A refused product must leave the matrix as it was, so the identity is read again afterwards.
    EXPECT_FALSE(five->multiply(three));
    EXPECT_EQ(five->getWidth(), 5);
    EXPECT_EQ(five->getValue(4, 4), 1);
    // Indices run from 0 to 4. Reading at 5 gives 0, and writing there is ignored.
    EXPECT_EQ(five->getValue(0, 5), 0);
    five->setValue(0, 5, 9);
    EXPECT_EQ(five->getValue(0, 5), 0);
    // A zero extent is refused and the old size and contents stay.
    five->create(0, 5);
    EXPECT_EQ(five->getHeight(), 5);
    EXPECT_EQ(five->getValue(3, 3), 1);
    EXPECT_FALSE(five->multiply(nullptr));
    EXPECT_FALSE(five->add(three));

    ColorMatrix c;
    c.destroy();
    EXPECT_FALSE(c.getFlatArray());
    EXPECT_FALSE(c.multiplyNumber(2));
}
