#pragma once
// Reflection accessors of a widget's `sprTracker`: a value written by name that is not a
// sprite is stored as null instead of failing.
#include "flixel/FlxSprite.h"
#include "runtime/ClassInfo.h"

namespace objects {

template <class T>
runtime::Member::Get trackerGetter() {
    return +[](runtime::Object* o) { return runtime::Dynamic(static_cast<T*>(o)->sprTracker); };
}

template <class T>
runtime::Member::Set trackerSetter() {
    return +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<T*>(o)->sprTracker = v.as<flixel::FlxSprite>(); };
}

}  // namespace objects
