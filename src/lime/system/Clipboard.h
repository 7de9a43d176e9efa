#pragma once
// The system clipboard's text (SDL's, which needs a video driver that has one); without one
// the text is kept in the process so copy and paste inside the game still work.
#include <string>

#include "runtime/ClassBuilder.h"

namespace lime::system {

class Clipboard : public runtime::Object {
    LUMEN_OBJECT(Clipboard)
    static std::string get_text();
    static std::string set_text(const std::string& text);
};

}  // namespace lime::system
