#pragma once
// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Transforms compose in
// the display layer's order: `m.concat(n)` makes m "m, then n".
#include "runtime/ClassBuilder.h"

namespace openfl::geom {

class Matrix : public runtime::Object {
    LUMEN_OBJECT(Matrix)
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void identity() { setTo(1, 0, 0, 1, 0, 0); }
    void setTo(double a, double b, double c, double d, double tx, double ty);
    void copyFrom(const Matrix& m) { setTo(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    runtime::Ref<Matrix> clone() const { return runtime::make<Matrix>(a, b, c, d, tx, ty); }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);
    // Rotation by precomputed cosine and sine (sprites cache them per angle).
    void rotateWithTrig(double cos, double sin);
    void concat(const Matrix& m);
    void invert();
    double transformX(double x, double y) const { return a * x + c * y + tx; }
    double transformY(double x, double y) const { return b * x + d * y + ty; }

    // Script entry points taking a possibly null matrix.
    void concatRef(const runtime::Ref<Matrix>& m) {
        if (m) concat(*m);
    }
    void copyFromRef(const runtime::Ref<Matrix>& m) {
        if (m) copyFrom(*m);
    }
};

}  // namespace openfl::geom
