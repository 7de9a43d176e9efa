#pragma once
// Screens and overlays that other parts of the game provide (menus, editors, the pause menu)
// are made through their registered class names, so the play screen needs none of their
// headers. A class that is not registered makes nothing.
#include <vector>

#include "backend/MusicBeatState.h"
#include "runtime/Registry.h"

namespace states::play {

template <class T>
runtime::Ref<T> createRegistered(const char* cls, std::vector<runtime::Dynamic> args = {}) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(cls);
    if (!c) return nullptr;
    const runtime::Dynamic made(c->create(runtime::Args(args.data(), args.size())));
    return runtime::Ref<T>(made.template as<T>());
}

// Switches to a new state of the class; without one the screen stays as it is (a null
// target would restart the current screen instead).
inline bool switchToRegistered(const char* cls, std::vector<runtime::Dynamic> args = {}) {
    runtime::Ref<flixel::FlxState> next = createRegistered<flixel::FlxState>(cls, std::move(args));
    if (next) backend::MusicBeatState::switchState(next);
    return next != nullptr;
}

}  // namespace states::play
