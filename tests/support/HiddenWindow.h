#pragma once
// The window a test game draws into: hidden, of a fixed size.
#include <cstdint>

#include "lime/ui/Window.h"

namespace support {

inline runtime::Ref<lime::ui::Window> hiddenWindow(int32_t width, int32_t height) {
    lime::ui::WindowAttributes a;
    a.width = width;
    a.height = height;
    a.hidden = true;
    a.resizable = false;
    return lime::ui::Window::create(a);
}

}  // namespace support
