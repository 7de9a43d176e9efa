#pragma once
// Tweens numeric fields of an object, found by name through reflection (vars and
// properties alike). A dotted name ("scale.x") walks to the object that holds the last
// field once, when the tween is made; start values are read when the tween starts running.
#include <vector>

#include "flixel/tweens/FlxTween.h"
#include "runtime/CountedAllocator.h"
#include "runtime/Symbol.h"

namespace flixel::tweens::misc {

class VarTween : public FlxTween {
    LUMEN_OBJECT(VarTween)
    using FlxTween::FlxTween;

    // Throws a script error when the object is null or lacks a field.
    void tween(const runtime::Dynamic& object, const runtime::Dynamic& values, double duration);
    runtime::Ref<FlxTween> start() override;
    void update(double elapsed) override;
    void destroy() override;

private:
    struct Field {
        runtime::Dynamic holder;
        runtime::Symbol name;
        double end = 0;
        double start = 0;
    };
    // In the values' own storage: a hit's pop-ups make several tweens of one field each.
    std::vector<Field, runtime::CountedAllocator<Field>> fields_;
    bool started_ = false;
};

}  // namespace flixel::tweens::misc
