// Starting scripts by name over the mod folders and the shared assets, the lookup of
// script-made objects, and the on-screen list of script messages.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backend/Paths.h"
#include "backend/ByClassName.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "lumenlua/DebugLuaText.h"
#include "lumenlua/LuaHookTarget.h"
#include "runtime/Log.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"
#include "tea/HScriptHookTarget.h"

namespace states {

using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;
using tea::HScriptHookTarget;

namespace {

// Script names come from charts (event and note types, characters): only files inside the
// content trees count.
bool isFile(const std::string& path) { return backend::SafePath::isFile(path); }

// The mod folders' copy of a script, else the shared assets' one; empty when neither exists.
std::string findScript(const std::string& path) {
    // The mod folders' path is tried first, so a mod's file takes the place of a shared one with
    // the same name. The path returned here is also what the running checks compare, so scripts
    // must be started with it unchanged.
    std::string candidate = backend::Paths::modFolders(path);
    if (!isFile(candidate)) candidate = backend::Paths::getSharedPath(path);
    return isFile(candidate) ? candidate : std::string();
}

// The HScript host's registry of loaded files (ScriptHost.global), or null without a host.
runtime::MapObj* loadedHScripts() {
    return backend::byname::staticOf("tea.ScriptHost", "global").mapPtr();
}

// Compares full paths as findScript returns them, so a mod's copy and the shared copy of one
// script count as two different scripts.
bool luaRunning(const ArrayObj& scripts, const std::string& path) {
    for (const Dynamic& d : scripts.items)
        if (auto* s = d.as<lumenlua::LuaHookTarget>(); s && s->scriptName == path) return true;
    return false;
}

// Asks the host's registry, which is keyed by path, and not hscriptArray. Without a host the
// answer is false.
bool hscriptRunning(const std::string& path) {
    runtime::MapObj* global = loadedHScripts();
    return global && global->exists(Dynamic(path));
}

// A new Lua script adds itself to the running play screen's scripts.
void startLua(const std::string& path) {
    // The new object is not kept or returned here; startLuasNamed learns of success from the
    // growth of luaArray.
    const Dynamic args[] = {Dynamic(path)};
    backend::byname::create("lumenlua.ZestroLua", args);
}

// Matches by object identity, not by name. The list may shrink while callOnHScript is walking it,
// which is why that loop checks its index again.
void dropScript(ArrayObj& scripts, const runtime::Object* script) {
    auto& items = scripts.items;
    items.erase(std::remove_if(items.begin(), items.end(), [&](const Dynamic& d) { return d.objectPtr() == script; }), items.end());
}


// The texts between matching quotes (' or ") on one line of a script, escapes kept as
// written: one pass over the text, whatever the language.
std::vector<std::string> quotedTexts(const std::string& source) {
    std::vector<std::string> texts;
    for (size_t at = 0; at < source.size(); ++at) {
        // Whichever quote opens a text must also close it, so the other kind may stand inside:
        // "it's" gives it's.
        const char quote = source[at];
        if (quote != '"' && quote != '\'') continue;
        // A backslash steps over the character after it, so an escaped quote does not end the
        // text: "a\"b" is read as one text, a\"b. A line break ends the search, so an unmatched
        // apostrophe spoils no more than its own line.
        size_t end = at + 1;
        while (end < source.size() && source[end] != quote && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
        if (end < source.size() && source[end] == quote) texts.push_back(source.substr(at + 1, end - at - 1));
        // Leaves the index on the closing quote or line break, and the loop's own step then passes
        // it; otherwise the closing quote would open a new text. A backslash at the very end can
        // carry `end` one past the size, hence the limit.
        at = std::min(end, source.size());
    }
    return texts;
}
}  // namespace

// Creates the script, lists it, then runs its onCreate. A failure at any of these steps is shown
// on screen and leaves no entry in hscriptArray; the method returns nothing, so callers cannot
// tell.
void PlayState::initHScript(const std::string& file) {
    try {
        const Dynamic args[] = {Dynamic(), Dynamic(file), Dynamic()};
        Ref<HScriptHookTarget> script = backend::byname::create<HScriptHookTarget>("lumenlua.HScript", args);
        if (!script) return;
        // A script that did not parse is not in hscriptArray yet, so destroying it is enough here.
        if (!script->parsingException.isNull()) {
            addTextToDebug("ERROR ON LOADING: " + play::messageOf(script->parsingException), play::kErrorRed);
            script->destroy();
            return;
        }
        // Listed before onCreate runs, so hooks and variables sent out during onCreate reach this
        // script too. The failure paths below must therefore take it out again.
        hscriptArray->items.emplace_back(script);
        if (script->exists("onCreate")) {
            const Dynamic record = script->call("onCreate", runtime::makeArray());
            if (!runtime::isTrue(play::field(record, "succeeded"))) {
                if (auto* exceptions = play::field(record, "exceptions").as<ArrayObj>())
                    for (const Dynamic& e : exceptions->items)
                        if (!e.isNull())
                            addTextToDebug(play::errorLine(file + ": onCreate", play::messageOf(e)), play::kErrorRed);
                // The local reference keeps the object alive through both steps, after the list
                // has let go of it.
                script->destroy();
                dropScript(*hscriptArray, script.get());
                LUMEN_LOG("failed to initialize tea interp!!! (" + file + ")");
                return;
            }
        }
        LUMEN_LOG("initialized tea interp successfully: " + file);
    } catch (const std::exception& e) {
        addTextToDebug("ERROR - " + play::firstLine(e.what()), play::kErrorRed);
        // The script variable is out of scope here, so the object is looked up in the host's
        // registry by its file. If it was never listed, dropScript finds nothing to remove.
        if (runtime::MapObj* global = loadedHScripts()) {
            Ref<HScriptHookTarget> script(global->get(Dynamic(file)).as<HScriptHookTarget>());
            if (script) {
                script->destroy();
                dropScript(*hscriptArray, script.get());
            }
        }
    }
}

// Finds the pictures a script may use without running it: each quoted text is tried as an image
// name, and those with a file are kept, once each, in order of first appearance. A name the script
// puts together from pieces is not found. An unreadable or absent script gives an empty list.
std::vector<std::string> PlayState::scriptPictures(const std::string& scriptFile) {
    const std::string path = findScript(scriptFile);
    const std::optional<std::string> source = path.empty() ? std::nullopt : backend::SafePath::readText(path);
    std::vector<std::string> names;
    if (!source) return names;
    // Remembers texts that turned out not to be pictures as well, so a text repeated many times
    // costs one file lookup.
    std::unordered_set<std::string> seen;
    for (std::string& text : quotedTexts(*source))
        if (!text.empty() && text.find('\\') == std::string::npos && seen.insert(text).second &&
            backend::Paths::fileExists("images/" + text + ".png", "IMAGE"))
            names.push_back(std::move(text));
    return names;
}

// True only when the script list is longer after the start. A script that is not found or is
// already running gives false.
bool PlayState::startLuasNamed(const std::string& luaFile) {
    const std::string path = findScript(luaFile);
    if (path.empty() || luaRunning(*luaArray, path)) return false;
    const size_t before = luaArray->items.size();
    startLua(path);
    return luaArray->items.size() > before;
}

// True means that a start was tried, not that it worked: a script that fails in initHScript has
// its error shown there, and the answer is still true.
bool PlayState::startHScriptsNamed(const std::string& scriptFile) {
    const std::string path = findScript(scriptFile);
    if (path.empty() || hscriptRunning(path)) return false;
    initHScript(path);
    return true;
}

// A character may have a Lua script, an HScript one, or both. Running ones are skipped, so a
// second character of the same name does not start them twice.
void PlayState::startCharacterScripts(const std::string& name) {
    const std::string lua = findScript("characters/" + name + ".lua");
    if (!lua.empty() && !luaRunning(*luaArray, lua)) startLua(lua);
    const std::string hx = findScript("characters/" + name + ".hx");
    if (!hx.empty() && !hscriptRunning(hx)) initHScript(hx);
}

// The first map that holds the tag decides, in the order sprites, texts (only when asked for),
// variables. If the value found there is not a sprite, the result is null and the later maps are
// not tried.
Ref<flixel::FlxSprite> PlayState::getLuaObject(const std::string& tag, bool text) {
    const Dynamic key(tag);
    if (modchartSprites->exists(key)) return Ref<flixel::FlxSprite>(modchartSprites->get(key).as<flixel::FlxSprite>());
    if (text && modchartTexts->exists(key)) return Ref<flixel::FlxSprite>(modchartTexts->get(key).as<flixel::FlxSprite>());
    if (variables->exists(key)) return Ref<flixel::FlxSprite>(variables->get(key).as<flixel::FlxSprite>());
    return nullptr;
}

// False tells the caller that no play screen exists and the message was not shown.
bool PlayState::showUncaughtError(const std::string& function, const std::string& message) {
    if (!instance) return false;
    instance->addTextToDebug(play::errorLine(function.empty() ? "callback" : function, message), play::kErrorRed);
    return true;
}

void PlayState::addTextToDebug(const std::string& text, int32_t color) {
    Ref<lumenlua::DebugLuaText> line;
    if (luaDebugGroup) {
        // Takes the first dead line, so the group grows only while all its lines are alive.
        for (const auto& member : luaDebugGroup->members)
            if (auto* dead = dynamic_cast<lumenlua::DebugLuaText*>(member.get()); dead && !dead->alive) {
                line = Ref<lumenlua::DebugLuaText>(dead);
                line->revive();
                break;
            }
    }
    if (!line) line = runtime::make<lumenlua::DebugLuaText>();
    // A revived line still carries the values of its last use, so text, colour, time and alpha are
    // all set again.
    line->set_text(text);
    line->set_color(color);
    line->disableTime = 6;
    line->set_alpha(1);
    // Above every older line, so that stacking puts it on top.
    line->setPosition(10, -std::numeric_limits<double>::infinity());
    if (luaDebugGroup) {
        // A revived line is already a member and must not be added a second time.
        if (!luaDebugGroup->contains(line)) luaDebugGroup->add(line);
        stackDebugLines();
    } else {
        // Without a group nothing stacks the line, so the infinite height is replaced by the top
        // of the free room.
        line->y = debugLinesRoom().first;
    }
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// Returns the highest and lowest y the messages may fill, keeping clear of the time bar and its
// text while these are visible.
std::pair<double, double> PlayState::debugLinesRoom() const {
    constexpr double kUnderTheFrameCounter = 40;  // its two lines
    constexpr double kGap = 2;
    double top = kUnderTheFrameCounter, bottom = flixel::FlxG::height;
    const flixel::FlxObject* timeParts[] = {timeBar.get(), timeTxt.get()};
    for (const flixel::FlxObject* part : timeParts) {
        if (!part || !part->visible) continue;
        const double partTop = part->get_y(), partBottom = partTop + part->get_height();
        // Compares the part's middle with the screen's. With a height of 720, a part from 20 to 44
        // has the sum 64, lies in the upper half and moves the top to 46; one from 680 to 700 has
        // 1380 and moves the bottom to 678.
        if (partTop + partBottom < flixel::FlxG::height)
            top = std::max(top, partBottom + kGap);
        else
            bottom = std::min(bottom, partTop - kGap);
    }
    return {top, bottom};
}

void PlayState::stackDebugLines() {
    if (!luaDebugGroup) return;
    std::vector<lumenlua::DebugLuaText*> lines;
    for (const auto& member : luaDebugGroup->members)
        if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(member.get()); line && line->alive) lines.push_back(line);
    // The order comes from the present heights, so a new line at minus infinity goes first and the
    // others keep their order. The stable sort leaves lines of equal height in group order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) { return a->y < b->y; });
    const auto [top, bottom] = debugLinesRoom();
    double y = top;
    for (auto* line : lines) {
        line->y = y;
        y += line->get_height() + 2;
        if (y - 2 > bottom && line != lines.front()) line->kill();  // the newest always shows
    }
}

}  // namespace states
