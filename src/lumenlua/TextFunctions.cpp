/*
 * Registers the Lua functions for script texts through two small templates that share the lookup
 * and the handling of a missing text. makeLuaText stores a formatted text under its tag in
 * modchartTexts, and addLuaText must follow before it is shown. Setters answer true or false,
 * while each getter has its own answer for a text that is not found.
 */
#include "lumenlua/TextFunctions.h"

#include <algorithm>
#include <cctype>

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxState.h"
#include "flixel/text/FlxText.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/util/FlxColor.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ScriptScreen.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/StringTools.h"

namespace lumenlua {

using flixel::text::FlxText;
using runtime::Dynamic;

namespace {

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);

// A setter or getter of a found text; the missing text's line and answer otherwise.
template <class Body>
void onText(ZestroLua& script, const char* name, Dynamic whenMissing, Body body) {
    // The name is captured as a bare pointer, so it must be a string literal or other text that
    // outlives the script. The change itself is copied into the lambda.
    binding::addGlobal(script, name, [name, whenMissing, body](const LuaFunctionArgs& a) {
        auto* text = LuaUtils::getTextObject(a.text(0, "")).as<FlxText>();
        if (!text) {
            ZestroLua::luaTrace(std::string(name) + ": Object " + shown(a.text(0)) + " doesn't exist!", false, false, kRed);
            // Both returns must have one type for the lambda to compile, so `body` has to return a
            // Dynamic.
            return whenMissing;
        }
        return body(*text, a);
    });
}

// Wraps a change that returns nothing, so Lua gets true once it has run and false when the text is
// missing.
template <class Change>
void setter(ZestroLua& script, const char* name, Change change) {
    onText(script, name, Dynamic(false), [change](FlxText& text, const LuaFunctionArgs& a) {
        change(text, a);
        return Dynamic(true);
    });
}

// Lua passes tag, text, width, x, y, while the constructor takes x, y, width, text, size, hence
// the crossed indices.
void makeLuaText(const LuaFunctionArgs& a) {
    const std::string tag = ScriptScreen::withoutDots(a.text(0, ""));
    // Clears the tag before the new text is stored under it; in the other order the reset would
    // hit the new text.
    LuaUtils::resetTextTag(tag);
    auto text = runtime::make<FlxText>(a.number(3), a.number(4), a.whole(2), a.text(1, ""), 16);
    text->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 16, static_cast<int32_t>(flixel::util::FlxColor::WHITE), Dynamic("center"),
                    flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE),
                    static_cast<int32_t>(flixel::util::FlxColor::BLACK), true);
    text->setCameras({runtime::Ref<flixel::FlxCamera>(ScriptScreen::field(binding::playScreen(), "camHUD").as<flixel::FlxCamera>())});
    // A scroll factor of 0 keeps the text fixed on screen when its camera scrolls.
    text->scrollFactor().set(0, 0);
    text->set_borderSize(2);
    binding::screenMap("modchartTexts").set(Dynamic(tag), Dynamic(text));
}

// A size of 0 or less switches the border off by style and leaves the stored border size as it
// was; the colour is set in either case. With size 0 a new text keeps its border size of 2 under
// style "none".
void setBorder(FlxText& text, const LuaFunctionArgs& a) {
    const double size = a.number(1);
    backend::CoolUtil::setTextBorderFromString(runtime::Ref<FlxText>(&text), size > 0 ? a.text(3, "outline") : "none");
    if (size > 0) text.set_borderSize(size);
    text.set_borderColor(backend::CoolUtil::colorFromString(a.text(2, "")));
}

// Reduces a script's spelling to one of three names: " Center " gives "center", and an unknown
// word such as "justify" gives "left".
std::string alignment(const std::string& asked) {
    std::string name = runtime::StringTools::trim(asked);
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which bytes above 127 can be in a signed char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "right" || name == "center" ? name : "left";
}

}  // namespace

// To add a property, use `setter` for a change and `onText` for a read, so that missing texts are
// reported alike.
void TextFunctions::implement(ZestroLua& script) {
    binding::addGlobal(script, "makeLuaText", [](const LuaFunctionArgs& a) {
        makeLuaText(a);
        return Dynamic();
    });
    setter(script, "setTextString", [](FlxText& t, const LuaFunctionArgs& a) { t.set_text(a.text(1, "")); });
    setter(script, "setTextSize", [](FlxText& t, const LuaFunctionArgs& a) { t.set_size(a.whole(1)); });
    setter(script, "setTextWidth", [](FlxText& t, const LuaFunctionArgs& a) { t.set_fieldWidth(a.number(1)); });
    setter(script, "setTextHeight", [](FlxText& t, const LuaFunctionArgs& a) { t.set_fieldHeight(a.number(1)); });
    setter(script, "setTextAutoSize", [](FlxText& t, const LuaFunctionArgs& a) { t.set_autoSize(a.flag(1)); });
    setter(script, "setTextBorder", setBorder);
    setter(script, "setTextColor", [](FlxText& t, const LuaFunctionArgs& a) { t.set_color(backend::CoolUtil::colorFromString(a.text(1, ""))); });
    setter(script, "setTextFont", [](FlxText& t, const LuaFunctionArgs& a) { t.set_font(backend::Paths::font(a.text(1, ""))); });
    setter(script, "setTextItalic", [](FlxText& t, const LuaFunctionArgs& a) { t.set_italic(a.flag(1)); });
    setter(script, "setTextAlignment", [](FlxText& t, const LuaFunctionArgs& a) { t.set_alignment(alignment(a.text(1, "left"))); });
    onText(script, "getTextString", Dynamic(), [](FlxText& t, const LuaFunctionArgs&) { return Dynamic(t.get_text()); });
    // -1 tells a script that the text was not found, as null does for the string and the font and
    // 0 for the width.
    onText(script, "getTextSize", Dynamic(-1), [](FlxText& t, const LuaFunctionArgs&) { return Dynamic(t.get_size()); });
    onText(script, "getTextFont", Dynamic(), [](FlxText& t, const LuaFunctionArgs&) { return Dynamic(t.get_font()); });
    onText(script, "getTextWidth", Dynamic(0), [](FlxText& t, const LuaFunctionArgs&) { return Dynamic(t.get_fieldWidth()); });
    binding::addGlobal(script, "addLuaText", [](const LuaFunctionArgs& a) {
        // Searches only the texts scripts made, not the game's own text fields; an unknown tag
        // does nothing.
        runtime::Ref<FlxText> text(ScriptScreen::tagged("modchartTexts", a.text(0, "")).as<FlxText>());
        if (text) ScriptScreen::target().add(text);
        return Dynamic();
    });
    binding::addGlobal(script, "removeLuaText", [](const LuaFunctionArgs& a) {
        ScriptScreen::removeTagged("modchartTexts", a.text(0, ""), a.flag(1, true));
        return Dynamic();
    });
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::TextFunctions, "lumenlua.TextFunctions", void) {
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::TextFunctions::implement>>("implement");
}
