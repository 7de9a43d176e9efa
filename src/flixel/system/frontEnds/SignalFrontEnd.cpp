/*
 * Binds the signal objects as script variables under their C++ names, so scripts reach the same
 * FlxSignal objects as native code. There is no other logic here; the signals are created by the
 * class's member initializers.
 */
#include "flixel/system/frontEnds/SignalFrontEnd.h"

LUMEN_CLASS(flixel::system::frontEnds::SignalFrontEnd, "flixel.system.frontEnds.SignalFrontEnd", void) {
    using flixel::system::frontEnds::SignalFrontEnd;
    b.var<&SignalFrontEnd::preStateSwitch>("preStateSwitch");
    b.var<&SignalFrontEnd::postStateSwitch>("postStateSwitch");
    b.var<&SignalFrontEnd::preStateCreate>("preStateCreate");
    // According to its declaration, this signal carries the new width and height.
    b.var<&SignalFrontEnd::gameResized>("gameResized");
    b.var<&SignalFrontEnd::preGameReset>("preGameReset");
    b.var<&SignalFrontEnd::postGameReset>("postGameReset");
    b.var<&SignalFrontEnd::preGameStart>("preGameStart");
    b.var<&SignalFrontEnd::postGameStart>("postGameStart");
    b.var<&SignalFrontEnd::preUpdate>("preUpdate");
    b.var<&SignalFrontEnd::postUpdate>("postUpdate");
    b.var<&SignalFrontEnd::preDraw>("preDraw");
    b.var<&SignalFrontEnd::postDraw>("postDraw");
    b.var<&SignalFrontEnd::focusGained>("focusGained");
    b.var<&SignalFrontEnd::focusLost>("focusLost");
}
