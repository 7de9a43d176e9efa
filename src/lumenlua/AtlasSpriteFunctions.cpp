/*
 * Gives a script four global functions that create atlas sprites and fill them with animations.
 * What they share is the play screen's "variables" map: makeAtlasSprite stores a sprite there
 * under its tag, and later calls find it again by that tag. The two functions that add animations
 * fetch the sprite through atlasUnder, add to it, then let playIfFirst decide whether the new
 * animation starts.
 */
#include "lumenlua/AtlasSpriteFunctions.h"

#include "backend/Paths.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ModchartAnimateSprite.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"

namespace lumenlua {

using binding::addGlobal;
using binding::callOn;
using runtime::Dynamic;

namespace {

// Drops each dot, so "ui.bg" becomes "uibg". Only makeAtlasSprite passes its tag through here; the
// other functions look the tag up exactly as given.
std::string withoutDots(std::string tag) {
    std::erase(tag, '.');
    return tag;
}

// The atlas sprite under the tag; null for none, "Invalid Cast" for another kind of object.
animatlas::AtlasSprite* atlasUnder(const std::string& tag) {
    const Dynamic found = binding::screenMap("variables").get(Dynamic(tag));
    if (found.isNull()) return nullptr;
    auto* sprite = found.as<animatlas::AtlasSprite>();
    if (!sprite) runtime::throwError("Invalid Cast");
    return sprite;
}

// Only the first animation ever added starts at once: the test is whether anything has
// played, not whether something plays now.
void playIfFirst(animatlas::AtlasSprite& sprite, const std::string& name) {
    if (sprite.anim->lastPlayedAnim) return;
    const Dynamic self(&sprite);
    // A sprite with a playAnim of its own is started through it, so that whatever the method does
    // besides playing happens too; otherwise the animation is played directly.
    if (runtime::hasField(self, "playAnim"))
        callOn(self, "playAnim", {Dynamic(name), Dynamic(true)});
    else
        sprite.animation().play(name, true, false, 0);
}

std::vector<int32_t> indicesOf(const Dynamic& given) { return runtime::fromDynamic<std::vector<int32_t>>(LuaUtils::frameIndices(given)); }

}  // namespace

void AtlasSpriteFunctions::implement(ZestroLua& script) {
    addGlobal(script, "makeAtlasSprite", [](const LuaFunctionArgs& a) {
        const std::string tag = withoutDots(a.text(0, ""));
        runtime::MapObj& variables = binding::screenMap("variables");
        const Dynamic old = variables.get(Dynamic(tag));
        // Whatever held the tag before, atlas sprite or not, leaves the screen before it is
        // destroyed, so the screen does not keep a destroyed object.
        if (!old.isNull()) {
            callOn(old, "kill");
            callOn(binding::playScreen(), "remove", {old, Dynamic(true)});
            callOn(old, "destroy");
        }
        auto sprite = runtime::make<ModchartAnimateSprite>(a.number(1), a.number(2));
        if (const auto folder = a.text(3)) backend::Paths::loadAnimateAtlas(Dynamic(sprite), Dynamic(*folder));
        // The sprite is only stored here, not added to the screen.
        variables.set(Dynamic(tag), Dynamic(sprite));
        return Dynamic();
    });
    addGlobal(script, "loadAnimateAtlas", [](const LuaFunctionArgs& a) {
        const Dynamic found = binding::screenMap("variables").get(Dynamic(a.text(0, "")));
        // A missing tag or another kind of object is passed over silently, where atlasUnder throws
        // for the latter.
        if (found.as<animatlas::AtlasSprite>()) backend::Paths::loadAnimateAtlas(found, a.value(1), a.text(2), a.text(3));
        return Dynamic();
    });
    addGlobal(script, "addAnimationBySymbol", [](const LuaFunctionArgs& a) {
        animatlas::AtlasSprite* sprite = atlasUnder(a.text(0, ""));
        if (!sprite) return Dynamic(false);
        const std::string name = a.text(1, "");
        sprite->anim->addBySymbol(name, a.text(2, ""), a.number(3, 24), a.flag(4, false), a.number(5), a.number(6));
        // Has to follow the add, because the animation is started by its name.
        playIfFirst(*sprite, name);
        return Dynamic(true);
    });
    addGlobal(script, "addAnimationBySymbolIndices", [](const LuaFunctionArgs& a) {
        animatlas::AtlasSprite* sprite = atlasUnder(a.text(0, ""));
        if (!sprite) return Dynamic(false);
        const std::string name = a.text(1, "");
        sprite->anim->addBySymbolIndices(name, a.text(2, ""), indicesOf(a.value(3)), a.number(4, 24), a.flag(5, false), a.number(6),
                                         a.number(7));
        playIfFirst(*sprite, name);
        return Dynamic(true);
    });
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::AtlasSpriteFunctions, "lumenlua.AtlasSpriteFunctions", void) {
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::AtlasSpriteFunctions::implement>>("implement");
}
