/*
 * Turns brightness, contrast, saturation and hue settings into one colour matrix. Each setter
 * creates its matrix on first use, converts the setting to the units ColorMatrix expects and
 * remembers the raw number for its getter. The setters may run in any order, but the final product
 * needs all four to have run, or their matrices to be present.
 */
#include "animatlas/motion/AdjustColor.h"

#include <cmath>
#include <numbers>

namespace animatlas::motion {

// Setting 25 reads 0.34, 50 reads 1 and 100 reads 10. set_contrast relies on there being 101
// entries.
const std::vector<double> AdjustColor::s_arrayOfDeltaIndex = {
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, 0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,  0.21, 0.22, 0.24, 0.25,
    0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42, 0.44, 0.46, 0.48, 0.5,  0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74,
    0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98, 1,    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54, 1.6,  1.66, 1.72,
    1.78, 1.84, 1.9,  1.96, 2,    2.12, 2.25, 2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,  4,    4.3,  4.7,  4.9,
    5,    5.5,  6,    6.5,  6.8,  7,    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,  10};

namespace {
// Takes the member by reference so that the new matrix is stored there; an existing one is kept.
runtime::Ref<ColorMatrix>& made(runtime::Ref<ColorMatrix>& m) {
    if (!m) m = runtime::make<ColorMatrix>();
    return m;
}
}  // namespace

double AdjustColor::set_brightness(double v) {
    // Made even for a zero setting, because calculateFinalMatrix waits until all four matrices
    // exist.
    made(m_brightnessMatrix);
    if (v != 0) m_brightnessMatrix->setBrightnessMatrix(v);
    return brightness_ = v;
}

double AdjustColor::set_contrast(double v) {
    made(m_contrastMatrix);
    // Negative settings scale evenly: -50 gives -0.5 and so 63.5 below, which halves the contrast.
    // Positive ones use the table: 50 gives 1 and so 254.
    double delta = v / 100;
    if (v > 0) {
        double n = std::trunc(v);
        // The bound keeps the index inside the table.
        delta = n <= 100 ? s_arrayOfDeltaIndex[static_cast<size_t>(n)] : 0;
    }
    m_contrastMatrix->setContrastMatrix(delta * 127 + 127);
    return contrast_ = v;
}

double AdjustColor::set_saturation(double v) {
    made(m_saturationMatrix);
    // Increases count threefold: 50 becomes 150 and a factor of 2.5, while -100 gives a factor of
    // 0, which is grey.
    double t = v > 0 ? v * 3 : v;
    m_saturationMatrix->setSaturationMatrix(t / 100 + 1);
    return saturation_ = v;
}

double AdjustColor::set_hue(double v) {
    made(m_hueMatrix);
    if (v != 0) m_hueMatrix->setHueMatrix(v * std::numbers::pi / 180);
    return hue_ = v;
}

bool AdjustColor::calculateFinalMatrix() {
    if (!allValuesAreSet()) return false;
    // A fresh identity each time keeps repeated calls from piling up. As the product is applied to
    // a column of channels, hue acts first on a colour and brightness last.
    m_finalMatrix = runtime::make<ColorMatrix>();
    m_finalMatrix->multiply(m_brightnessMatrix);
    m_finalMatrix->multiply(m_contrastMatrix);
    m_finalMatrix->multiply(m_saturationMatrix);
    m_finalMatrix->multiply(m_hueMatrix);
    return true;
}

runtime::Ref<runtime::ArrayObj> AdjustColor::calculateFinalFlatArray() {
    // The product is worked out again on every call, so later setting changes are included.
    return calculateFinalMatrix() ? m_finalMatrix->getFlatArray() : nullptr;
}

}  // namespace animatlas::motion

LUMEN_CLASS(animatlas::motion::AdjustColor, "animatlas.motion.AdjustColor", void) {
    using animatlas::motion::AdjustColor;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<AdjustColor>(); }, 0, 0);
    b.var<&AdjustColor::m_brightnessMatrix>("m_brightnessMatrix");
    b.var<&AdjustColor::m_contrastMatrix>("m_contrastMatrix");
    b.var<&AdjustColor::m_saturationMatrix>("m_saturationMatrix");
    b.var<&AdjustColor::m_hueMatrix>("m_hueMatrix");
    b.var<&AdjustColor::m_finalMatrix>("m_finalMatrix");
    b.property<&AdjustColor::get_brightness, &AdjustColor::set_brightness>("brightness");
    b.property<&AdjustColor::get_contrast, &AdjustColor::set_contrast>("contrast");
    b.property<&AdjustColor::get_saturation, &AdjustColor::set_saturation>("saturation");
    b.property<&AdjustColor::get_hue, &AdjustColor::set_hue>("hue");
    b.method<&AdjustColor::set_brightness>("set_brightness");
    b.method<&AdjustColor::set_contrast>("set_contrast");
    b.method<&AdjustColor::set_saturation>("set_saturation");
    b.method<&AdjustColor::set_hue>("set_hue");
    b.method<&AdjustColor::allValuesAreSet>("allValuesAreSet");
    b.method<&AdjustColor::calculateFinalMatrix>("calculateFinalMatrix");
    b.method<&AdjustColor::calculateFinalFlatArray>("calculateFinalFlatArray");
    b.staticVar<&AdjustColor::s_arrayOfDeltaIndex>("s_arrayOfDeltaIndex");
}
