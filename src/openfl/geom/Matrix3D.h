#pragma once
// A 4 x 4 transform as 16 numbers in `rawData`, column by column (slots 12 to 14 hold the
// translation). Only what the atlas scripts use is here: construction and copying.
#include <optional>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace openfl::geom {

class Matrix3D : public runtime::Object {
    LUMEN_OBJECT(Matrix3D)
    // Exactly 16 values are copied; anything else gives the identity.
    explicit Matrix3D(const std::optional<std::vector<double>>& values = std::nullopt);

    static std::vector<double> identityValues() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

    std::optional<std::vector<double>> rawData;  // none when a script cleared it

    virtual runtime::Ref<Matrix3D> clone() const;
};

}  // namespace openfl::geom
