#pragma once
// Classes of the layers above the caller, reached by their registered name: the screens and
// overlays a menu opens, the editors, the script hosts, and the few statics of theirs that a
// lower layer shares. The caller needs none of their headers, and a class that is not
// registered (not built into this game) makes nothing and holds nothing.
//
// The one home of such reaches: everything else is typed (the song being played is in
// backend/PlaySession.h, what Main lays over the game in backend/GameOverlays.h).
#include <string_view>

#include "runtime/Dynamic.h"

namespace flixel {
class FlxState;
}

namespace backend::byname {

// A new instance of the registered class, or null when it is not registered, has no
// constructor or is not a T.
runtime::Ref<runtime::Object> create(std::string_view className, runtime::Args args = {});
template <class T>
runtime::Ref<T> create(std::string_view className, runtime::Args args = {}) {
    runtime::Ref<runtime::Object> made = create(className, args);
    return runtime::Ref<T>(dynamic_cast<T*>(made.get()));
}

// A new screen or overlay of the class, or null.
runtime::Ref<flixel::FlxState> screen(std::string_view className, runtime::Args args = {});
// Whether the game has a class of that name.
bool isRegistered(std::string_view className);

// Switches to a new screen of the class; without one the screen stays as it is (a null
// target would restart the current screen instead).
bool switchTo(std::string_view className, runtime::Args args = {});

// A static of the class; false when the class or the static is not there.
bool getStatic(std::string_view className, std::string_view name, runtime::Dynamic& out);
// The static, or null.
runtime::Dynamic staticOf(std::string_view className, std::string_view name);
// Sets a static of the class; false (and nothing set) when the class or the static is not there.
bool setStatic(std::string_view className, std::string_view name, const runtime::Dynamic& value);
// Calls a static function of the class; null when it is not there.
runtime::Dynamic callStatic(std::string_view className, std::string_view name, runtime::Args args = {});

}  // namespace backend::byname
