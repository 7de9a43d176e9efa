/*
 * Creates the default hot keys during static initialisation, so makeArray and FlxKey::fromString
 * must work by then; volume down and up each list the numeric pad key first.
 */
#include "backend/VolumeHotKeys.h"

#include "flixel/input/keyboard/FlxKey.h"

namespace backend {

using flixel::input::keyboard::FlxKey;

runtime::Ref<runtime::ArrayObj> VolumeHotKeys::muteKeys = runtime::makeArray({FlxKey::fromString("ZERO")});
runtime::Ref<runtime::ArrayObj> VolumeHotKeys::volumeDownKeys = runtime::makeArray({FlxKey::fromString("NUMPADMINUS"), FlxKey::fromString("MINUS")});
runtime::Ref<runtime::ArrayObj> VolumeHotKeys::volumeUpKeys = runtime::makeArray({FlxKey::fromString("NUMPADPLUS"), FlxKey::fromString("PLUS")});

}  // namespace backend
