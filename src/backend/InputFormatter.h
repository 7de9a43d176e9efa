#pragma once
// The short names the option menus print for a key or gamepad binding. Keys have fixed
// short forms; gamepad buttons are named after the model of the first active pad.
#include <string>

#include "runtime/ClassBuilder.h"

namespace backend {

class InputFormatter : public runtime::Object {
    LUMEN_OBJECT(InputFormatter)

    static std::string getKeyName(int32_t key);
    static std::string getGamepadName(int32_t key);
};

}  // namespace backend
