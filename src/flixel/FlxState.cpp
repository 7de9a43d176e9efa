/*
 * Runs one screen and the single substate that can be open on it. Opening or closing a substate
 * only records a request, and tryUpdate later applies it through resetSubState, so the swap never
 * happens while the members are being updated. Update, draw and destroy each pass on to the open
 * substate, which is itself a state and may have its own open on it.
 */
#include "flixel/FlxState.h"

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "runtime/Access.h"

namespace flixel {

namespace {
// Counts up from 1, so 0 is never handed out. The counter is a plain integer with no locking,
// which is why construction has to stay on one thread.
uint64_t nextSerial() {
    static uint64_t last = 0;  // screens are made on the main thread
    return ++last;
}
}  // namespace

FlxState::FlxState(int32_t maxSize) : FlxTypedGroup(maxSize), serial_(nextSerial()) {}

void FlxState::create() {}

FlxSubState* FlxState::openSub() const { return static_cast<FlxSubState*>(subState.get()); }

void FlxState::openSubState(runtime::Ref<FlxSubState> sub) {
    // Only one request is held: a second call before the next reset replaces the first, and the
    // earlier substate is never created.
    _requestSubStateReset = true;
    _requestedSubState = runtime::Ref<FlxState>(sub.get());
}

void FlxState::closeSubState() {
    // A raised flag with a null request means close and open nothing.
    _requestSubStateReset = true;
    _requestedSubState = nullptr;
}

void FlxState::resetSubState() {
    if (subState) {
        // Holds the closing substate alive after subState is cleared, so its callback and destroy
        // still have an object to work on. The callback runs before destroy, which would clear it.
        runtime::Ref<FlxSubState> closing(openSub());
        subState = nullptr;
        if (closing->closeCallback.isFunction()) runtime::call(closing->closeCallback, {});
        closing->_parentState = nullptr;
        if (destroySubStates) closing->destroy();
    }
    subState = _requestedSubState;
    _requestedSubState = nullptr;
    if (FlxSubState* sub = openSub()) {
        // A second reference, so the substate outlives its own create and openCallback even if
        // they change subState.
        runtime::Ref<FlxSubState> keep(sub);
        sub->_parentState = this;
        // With destroySubStates off, a closed substate can be opened again with its members
        // intact; create runs only the first time, while openCallback runs at each opening.
        if (!sub->_created) {
            sub->_created = true;
            sub->create();
        }
        if (sub->openCallback.isFunction()) runtime::call(sub->openCallback, {});
    }
}

void FlxState::onFocus() {}
void FlxState::onFocusLost() {}
void FlxState::onResize(int32_t, int32_t) {}

bool FlxState::switchTo(const runtime::Ref<FlxState>&) { return true; }

void FlxState::startOutro(const runtime::Dynamic& onOutroComplete) {
    if (onOutroComplete.isFunction()) runtime::call(onOutroComplete, {});
}

void FlxState::tryUpdate(double elapsed) {
    if (persistentUpdate || !subState) update(elapsed);
    if (_requestSubStateReset) {
        // Lowered before the reset, so a request made inside the new substate's create stays
        // pending for the next update.
        _requestSubStateReset = false;
        resetSubState();
    }
    // A substate opened just above gets its first update in this same call, after its create.
    if (subState) subState->tryUpdate(elapsed);
}

void FlxState::draw() {
    if (persistentDraw || !subState) FlxTypedGroup::draw();
    if (subState) subState->draw();
}

void FlxState::destroy() {
    if (isDestroyed()) return;
    if (subState) {
        // The open substate is destroyed here whatever destroySubStates says, and closeCallback is
        // not called.
        runtime::Ref<FlxSubState> sub(openSub());
        subState = nullptr;
        sub->_parentState = nullptr;
        sub->destroy();
    }
    _requestedSubState = nullptr;
    FlxTypedGroup::destroy();
}

int32_t FlxState::get_bgColor() const { return FlxG::cameras()->get_bgColor(); }
int32_t FlxState::set_bgColor(int32_t color) { return FlxG::cameras()->set_bgColor(color); }

}  // namespace flixel

LUMEN_CLASS(flixel::FlxState, "flixel.FlxState", flixel::group::FlxTypedGroup) {
    using flixel::FlxState;
    b.constructor<int32_t>({0});
    b.var<&FlxState::persistentUpdate>("persistentUpdate");
    b.var<&FlxState::persistentDraw>("persistentDraw");
    b.var<&FlxState::destroySubStates>("destroySubStates");
    b.var<&FlxState::subState>("subState");
    b.var<&FlxState::_requestedSubState>("_requestedSubState");
    b.var<&FlxState::_requestSubStateReset>("_requestSubStateReset");
    b.property<&FlxState::get_bgColor, &FlxState::set_bgColor>("bgColor");
    b.method<&FlxState::create>("create");
    b.method<&FlxState::openSubState>("openSubState");
    b.method<&FlxState::closeSubState>("closeSubState");
    b.method<&FlxState::resetSubState>("resetSubState");
    b.method<&FlxState::onFocus>("onFocus");
    b.method<&FlxState::onFocusLost>("onFocusLost");
    b.method<&FlxState::onResize>("onResize");
    b.method<&FlxState::switchTo>("switchTo");
    b.method<&FlxState::startOutro>("startOutro");
    b.method<&FlxState::tryUpdate>("tryUpdate");
}
