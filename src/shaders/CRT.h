#pragma once
#include "shaders/TRC.h"

namespace shaders {

// The game-wide television effect: owns its TRC and advances its clock every frame.
class CRT : public runtime::Object {
    LUMEN_OBJECT(CRT)
    CRT();

    runtime::Ref<TRC> shader;

    void update(double elapsed);
};

}  // namespace shaders
