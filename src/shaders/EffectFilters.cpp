/*
 * Turns a list of effect objects into the shader filters a camera shows. addCameraEffect adds to
 * the list, then has effectFilters build a new filter array from all of it.
 */
#include "shaders/EffectFilters.h"

#include <algorithm>

#include "flixel/FlxCamera.h"
#include "openfl/display/Shader.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/Access.h"

namespace shaders {

void addEffectOnce(const runtime::Ref<runtime::ArrayObj>& effects, const runtime::Dynamic& effect) {
    // Compares by identity: two separate effects with equal settings both stay in the list.
    if (std::none_of(effects->items.begin(), effects->items.end(), [&](const runtime::Dynamic& e) { return e.same(effect); }))
        effects->items.push_back(effect);
}

runtime::Ref<runtime::ArrayObj> effectFilters(const runtime::Ref<runtime::ArrayObj>& effects) {
    auto filters = runtime::makeArray();
    if (!effects) return filters;
    for (const runtime::Dynamic& effect : effects->items) {
        // Scripts hand in any value: one without a shader gives a filter that is passed over.
        runtime::Dynamic shader;
        if (!effect.isNull()) runtime::tryGetField(effect, runtime::Symbol("shader"), shader);
        filters->items.emplace_back(runtime::make<openfl::filters::ShaderFilter>(runtime::Ref<openfl::display::Shader>(shader.as<openfl::display::Shader>())));
    }
    return filters;
}

void addCameraEffect(const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Ref<runtime::ArrayObj>& effects,
                     const runtime::Dynamic& effect) {
    // Checked here because addEffectOnce uses the list without a test of its own.
    if (!effects || !camera) return;
    addEffectOnce(effects, effect);
    // Done even when the effect was already listed, so changes a script made to the list show up
    // too.
    camera->setFilters(runtime::Dynamic(effectFilters(effects)));
}

}  // namespace shaders
