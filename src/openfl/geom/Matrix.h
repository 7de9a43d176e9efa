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
    // The small steps stay in the header: a sprite takes several per draw.
    void setTo(double na, double nb, double nc, double nd, double ntx, double nty) {
        a = na;
        b = nb;
        c = nc;
        d = nd;
        tx = ntx;
        ty = nty;
    }
    void copyFrom(const Matrix& m) { setTo(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    runtime::Ref<Matrix> clone() const { return runtime::make<Matrix>(a, b, c, d, tx, ty); }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy) {
        a *= sx;
        b *= sy;
        c *= sx;
        d *= sy;
        tx *= sx;
        ty *= sy;
    }
    void rotate(double radians);
    // Rotation by precomputed cosine and sine (sprites cache them per angle).
    void rotateWithTrig(double cos, double sin) {
        const double na = a * cos - b * sin, nb = a * sin + b * cos;
        const double nc = c * cos - d * sin, nd = c * sin + d * cos;
        const double ntx = tx * cos - ty * sin, nty = tx * sin + ty * cos;
        setTo(na, nb, nc, nd, ntx, nty);
    }
    void concat(const Matrix& m) {
        const double na = a * m.a + b * m.c, nb = a * m.b + b * m.d;
        const double nc = c * m.a + d * m.c, nd = c * m.b + d * m.d;
        const double ntx = tx * m.a + ty * m.c + m.tx, nty = tx * m.b + ty * m.d + m.ty;
        setTo(na, nb, nc, nd, ntx, nty);
    }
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
