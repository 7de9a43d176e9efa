/*
 * Builds and copies 4 x 4 matrices. clone goes back through the constructor's length check, so a
 * matrix whose rawData was cleared or resized comes out as the identity.
 */
#include "openfl/geom/Matrix3D.h"

namespace openfl::geom {

Matrix3D::Matrix3D(const std::optional<std::vector<double>>& values)
    : rawData(values && values->size() == 16 ? *values : identityValues()) {}

runtime::Ref<Matrix3D> Matrix3D::clone() const { return runtime::make<Matrix3D>(rawData); }

}  // namespace openfl::geom

LUMEN_CLASS(openfl::geom::Matrix3D, "openfl.geom.Matrix3D", void) {
    using openfl::geom::Matrix3D;
    b.constructor<std::optional<std::vector<double>>>({nullptr});
    b.var<&Matrix3D::rawData>("rawData");
    b.method<&Matrix3D::clone>("clone");
}
