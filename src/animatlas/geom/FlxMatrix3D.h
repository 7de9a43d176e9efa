#pragma once
// An instance's 4 x 4 matrix for scripts, with its conversions to and from the 2-D matrix:
// a, b, c, d, tx and ty are slots 0, 1, 4, 5, 12 and 13; the other ten slots are kept but
// play no part in 2-D drawing.
#include "flixel/math/FlxMatrix.h"
#include "openfl/geom/Matrix3D.h"

namespace animatlas::geom {

class FlxMatrix3D : public openfl::geom::Matrix3D {
    LUMEN_OBJECT(FlxMatrix3D)
    explicit FlxMatrix3D(const std::optional<std::vector<double>>& values = std::nullopt) : Matrix3D(values) {}

    runtime::Ref<openfl::geom::Matrix3D> clone() const override;
    runtime::Ref<flixel::math::FlxMatrix> toMatrix() const;
    static runtime::Ref<FlxMatrix3D> fromMatrix(const runtime::Ref<flixel::math::FlxMatrix>& m);
    // Nothing in the game combines the two; it changes neither matrix.
    void concat2D(const runtime::Ref<openfl::geom::Matrix>&) {}
    std::optional<std::string> toString() const;
};

}  // namespace animatlas::geom
