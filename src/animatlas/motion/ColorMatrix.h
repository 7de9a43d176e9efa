#pragma once
#include "animatlas/motion/DynamicMatrix.h"
#include "runtime/ArrayObj.h"

namespace animatlas::motion {

// A 5 × 5 colour matrix: rows 0-3 give red, green, blue and alpha from the input channels
// (columns 0-3) plus an offset in channel units (column 4); row 4 is the constant row.
class ColorMatrix : public DynamicMatrix {
    LUMEN_OBJECT(ColorMatrix)

    // Luminance weights of the saturation matrix.
    static const double lumR;
    static const double lumG;
    static const double lumB;

    ColorMatrix() : DynamicMatrix(5, 5) { loadIdentity(); }

    void setBrightnessMatrix(double offset);
    void setContrastMatrix(double value);
    void setSaturationMatrix(double factor);
    void setHueMatrix(double angle);  // radians
    // Rows 0-3, five values each; null without storage.
    runtime::Ref<runtime::ArrayObj> getFlatArray() const;
};

}  // namespace animatlas::motion
