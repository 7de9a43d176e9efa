#pragma once
// The platform's mouse cursor over the window.

namespace lime::ui {

class Mouse {
public:
    // Shows or hides the cursor; nothing before the video starts.
    static void setCursorVisible(bool visible);
};

}  // namespace lime::ui
