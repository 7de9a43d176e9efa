/*
 * Eases named numeric fields of an object through reflection. tween() resolves each name to the
 * object that holds the field, the first running update reads the start values, and that update
 * and the later ones write the eased values. `started_` tells whether the start values have been
 * read; start() clears it when they must be read afresh.
 */
#include "flixel/tweens/misc/VarTween.h"

#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ListSnapshot.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace flixel::tweens::misc {

void VarTween::tween(const runtime::Dynamic& object, const runtime::Dynamic& values, double length) {
    if (object.isNull()) runtime::throwError("Cannot tween variables of an object that is null.");
    duration = length;
    fields_.clear();
    started_ = false;
    // A copy: reading the fields may run a script's getter, which may change the values.
    runtime::AnonObj* a = values.anonPtr();
    // Null values are accepted and give a tween that writes no fields.
    if (!a && !values.isNull()) runtime::throwError("Tween values must be an object of field names and targets.");
    const runtime::ListSnapshot<runtime::AnonObj::Field> wanted(a ? a->fields() : runtime::AnonObj::Fields());
    for (const runtime::AnonObj::Field& field : wanted) {
        const std::string& path = field.name.str();
        const runtime::Dynamic& target = field.value;
        runtime::Dynamic holder = object;
        size_t from = 0;
        // For "scale.x" the loop runs once: the holder becomes the object's `scale`, `from`
        // becomes 6, and "x" is left as the field name. A name without a dot skips the loop.
        for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', from)) {
            holder = runtime::getField(holder, std::string_view(path).substr(from, dot - from));
            if (holder.isNull()) runtime::throwError("Cannot tween \"" + path + "\": a part of it is null.");
            from = dot + 1;
        }
        runtime::Symbol name(std::string_view(path).substr(from));
        // Checked here so that a misspelt name fails when the tween is made, not in a later frame.
        if (!runtime::hasField(holder, name))
            runtime::throwError("The object does not have the property \"" + name.str() + "\" in \"" + path + "\"");
        // The start value of 0 is a placeholder until the first running update.
        fields_.push_back({holder, name, runtime::toFloat(target), 0});
    }
}

void VarTween::update(double elapsed) {
    FlxTween::update(elapsed);
    if (!running()) return;
    if (!started_) {
        started_ = true;
        // All start values are read before the first write, so a setter that affects another
        // listed field cannot alter that field's start.
        for (Field& f : fields_) f.start = runtime::toFloat(runtime::getField(f.holder, f.name));
    }
    for (const Field& f : fields_) {
        // The exact ends avoid rounding errors in the final value.
        double v = scale == 1 ? f.end : scale == 0 ? f.start : f.start + (f.end - f.start) * scale;
        runtime::setField(f.holder, f.name, runtime::Dynamic(v));
    }
}

runtime::Ref<FlxTween> VarTween::start() {
    // Every run eases from the values of its own start (a looping tween from the same ones).
    if (executions == 0) started_ = false;
    return FlxTween::start();
}

void VarTween::destroy() {
    // Releases the holder objects, which the fields keep referenced.
    fields_.clear();
    FlxTween::destroy();
}

}  // namespace flixel::tweens::misc

LUMEN_CLASS(flixel::tweens::misc::VarTween, "flixel.tweens.misc.VarTween", flixel::tweens::FlxTween) {}
