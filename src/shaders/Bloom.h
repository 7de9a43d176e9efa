#pragma once
#include "shaders/Bloomfast.h"

namespace shaders {

// The play screen's glow on its game camera: owns its Bloomfast.
class Bloom : public runtime::Object {
    LUMEN_OBJECT(Bloom)
    Bloom();

    runtime::Ref<Bloomfast> shader;

    void on(bool value);
    void update(double elapsed);
};

}  // namespace shaders
