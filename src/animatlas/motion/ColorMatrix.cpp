/*
 * Fills the cells of a 5 x 5 colour matrix for one adjustment at a time. Brightness writes the
 * offset column, contrast the diagonal and the offsets, and saturation the upper 3 x 3 block, each
 * leaving other cells alone; hue resets the whole matrix first. Without storage the setters do
 * nothing.
 */
#include "animatlas/motion/ColorMatrix.h"

#include <cmath>

namespace animatlas::motion {

const double ColorMatrix::lumR = 0.3086;
const double ColorMatrix::lumG = 0.6094;
const double ColorMatrix::lumB = 0.082;

void ColorMatrix::setBrightnessMatrix(double offset) {
    if (!m_matrix) return;
    for (int r = 0; r < 3; ++r) setValue(r, 4, offset);
}

void ColorMatrix::setContrastMatrix(double value) {
    if (!m_matrix) return;
    double scale = value / 127;
    for (int r = 0; r < 3; ++r) setValue(r, r, scale);
    // The neutral value 127 gives scale 1 and offset 0; 254 gives scale 2 and offset -63.5. This
    // replaces any brightness offset set before.
    setBrightnessMatrix((127 - value) * 0.5);
}

void ColorMatrix::setSaturationMatrix(double factor) {
    if (!m_matrix) return;
    const double lum[3] = {lumR, lumG, lumB};
    // The weights add up to 1, so each row does too and greys keep their level. Factor 1 leaves
    // colours alone; factor 0 makes all three rows the weights, which is grey.
    double i = 1 - factor;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) setValue(r, c, r == c ? factor + i * lum[c] : i * lum[c]);
}

void ColorMatrix::setHueMatrix(double angle) {
    if (!m_matrix) return;
    loadIdentity();
    // 1 - 0.715 and its neighbour are the doubles the subtraction gives, not the nearest
    // doubles to 0.285 and 0.143.
    const double base[3][3] = {{0.213, 0.715, 0.072}, {0.213, 0.715, 0.072}, {0.213, 0.715, 0.072}};
    const double cosPart[3][3] = {{0.787, -0.715, -0.072}, {-0.213, 1 - 0.715, -0.072}, {-0.213, -0.715, 0.928}};
    const double sinPart[3][3] = {{-0.213, -0.715, 0.928}, {0.14300000000000002, 0.14, -0.283}, {-0.787, 0.715, 0.072}};
    auto make = [](const double (&v)[3][3]) {
        auto m = runtime::make<DynamicMatrix>(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m->setValue(r, c, v[r][c]);
        return m;
    };
    // The block is base + cos × cosPart + sin × sinPart. At angle 0 the sine part vanishes and the
    // other two add up to the identity, for instance 0.213 + 0.787 = 1 in the first cell.
    auto b = make(base), cp = make(cosPart), sp = make(sinPart);
    cp->multiplyNumber(std::cos(angle));
    sp->multiplyNumber(std::sin(angle));
    b->add(cp);
    b->add(sp);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) setValue(r, c, b->getValue(r, c));
}

runtime::Ref<runtime::ArrayObj> ColorMatrix::getFlatArray() const {
    if (!m_matrix) return nullptr;
    auto list = runtime::makeArray();
    // The constant row is left out. Cell (r, c) lands at index r × 5 + c, so the red offset is at
    // 4.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) list->items.emplace_back(getValue(r, c));
    return list;
}

}  // namespace animatlas::motion

LUMEN_CLASS(animatlas::motion::ColorMatrix, "animatlas.motion.ColorMatrix", animatlas::motion::DynamicMatrix) {
    using animatlas::motion::ColorMatrix;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<ColorMatrix>(); }, 0, 0);
    b.method<&ColorMatrix::setBrightnessMatrix>("setBrightnessMatrix");
    b.method<&ColorMatrix::setContrastMatrix>("setContrastMatrix");
    b.method<&ColorMatrix::setSaturationMatrix>("setSaturationMatrix");
    b.method<&ColorMatrix::setHueMatrix>("setHueMatrix");
    b.method<&ColorMatrix::getFlatArray>("getFlatArray");
    b.staticVar<&ColorMatrix::lumR>("lumR");
    b.staticVar<&ColorMatrix::lumG>("lumG");
    b.staticVar<&ColorMatrix::lumB>("lumB");
}
