/*
 * Draws an overlay's background fill beneath its members and lets the overlay ask its parent to
 * close it.
 */
#include "flixel/FlxSubState.h"

#include "flixel/FlxCamera.h"

namespace flixel {

FlxSubState::FlxSubState(int32_t bgColor) : bgColor(bgColor) {}

void FlxSubState::close() {
    // Does nothing unless this is the substate open on the parent, so a late call cannot close
    // another one.
    if (_parentState && _parentState->subState.get() == this) _parentState->closeSubState();
}

void FlxSubState::draw() {
    // The top byte is alpha: 0x80000000 gives 128 and fills, the default 0 skips it.
    if ((static_cast<uint32_t>(bgColor) >> 24) != 0)
        for (const auto& cam : getCameras())
            if (cam && cam->visible && cam->exists) cam->fill(bgColor, true, 1);
    FlxState::draw();
}

void FlxSubState::destroy() {
    openCallback = nullptr;
    closeCallback = nullptr;
    _parentState = nullptr;
    FlxState::destroy();
}

}  // namespace flixel

LUMEN_CLASS(flixel::FlxSubState, "flixel.FlxSubState", flixel::FlxState) {
    using flixel::FlxSubState;
    b.constructor<int32_t>({0});
    b.var<&FlxSubState::bgColor>("bgColor");
    b.var<&FlxSubState::openCallback>("openCallback");
    b.var<&FlxSubState::closeCallback>("closeCallback");
    b.property<&FlxSubState::get_parentState>("_parentState");
    b.method<&FlxSubState::close>("close");
}
