/*
 * Each write lands in a process-wide string and, while SDL's video is running, in SDL's clipboard
 * too; a read prefers SDL's text and otherwise returns that string.
 */
#include "lime/system/Clipboard.h"

#include <SDL.h>

namespace lime::system {
namespace {

std::string& localText() {
    static std::string text;
    return text;
}

}  // namespace

std::string Clipboard::get_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        // SDL returns an allocated string that the caller must release with SDL_free.
        SDL_free(t);
        return out;
    }
    return localText();
}

std::string Clipboard::set_text(const std::string& text) {
    localText() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
    return text;
}

}  // namespace lime::system

LUMEN_CLASS(lime::system::Clipboard, "lime.system.Clipboard", void) {
    using lime::system::Clipboard;
    b.staticProperty<&Clipboard::get_text, &Clipboard::set_text>("text");
}
