#pragma once
#include "animatlas/motion/ColorMatrix.h"

namespace animatlas::motion {

// The four settings of an atlas's adjust-colour filter, each kept as its own colour matrix
// (made at its first assignment), and their product for a colour-matrix filter.
class AdjustColor : public runtime::Object {
    LUMEN_OBJECT(AdjustColor)

    // Contrast deltas by whole contrast value 0-100.
    static const std::vector<double> s_arrayOfDeltaIndex;

    runtime::Ref<ColorMatrix> m_brightnessMatrix;
    runtime::Ref<ColorMatrix> m_contrastMatrix;
    runtime::Ref<ColorMatrix> m_saturationMatrix;
    runtime::Ref<ColorMatrix> m_hueMatrix;
    runtime::Ref<ColorMatrix> m_finalMatrix;

    double get_brightness() const { return brightness_; }
    double get_contrast() const { return contrast_; }
    double get_saturation() const { return saturation_; }
    double get_hue() const { return hue_; }
    double set_brightness(double v);
    double set_contrast(double v);
    double set_saturation(double v);
    double set_hue(double v);  // degrees

    bool allValuesAreSet() const { return m_brightnessMatrix && m_contrastMatrix && m_saturationMatrix && m_hueMatrix; }
    // Brightness × contrast × saturation × hue; false until all four are set.
    bool calculateFinalMatrix();
    runtime::Ref<runtime::ArrayObj> calculateFinalFlatArray();

private:
    double brightness_ = 0;
    double contrast_ = 0;
    double saturation_ = 0;
    double hue_ = 0;
};

}  // namespace animatlas::motion
