/*
 * Turns parsed atlas data into a dictionary of symbols and plays one of them at a time. Most calls
 * go through the current instance: its symbol name is looked up in the dictionary, and the frame
 * number lives in the symbol found, not here. Loading fills the dictionary and picks the stage
 * instance, play chooses an instance and a rate, and update turns elapsed time into frame steps,
 * which wrap or stop by the instance's loop type. Animations added by name are stored as an
 * element with a rate, and the bindings at the end expose the class to scripts.
 */
#include "animatlas/animate/FlxAnim.h"

#include <cmath>
#include <limits>

#include "animatlas/AtlasSprite.h"
#include "animatlas/data/AnimAtlas.h"
#include "animatlas/data/Animation.h"
#include "animatlas/data/MetaData.h"
#include "animatlas/data/SymbolData.h"
#include "animatlas/data/SymbolDictionary.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"

namespace animatlas::animate {

using runtime::Dynamic;

namespace {

// Accepts both kinds of slash and cuts at the last one, so "ui/menu\play" gives "play"; a name
// without a slash comes back whole.
std::string withoutDirectory(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void logError(const std::string& text) { flixel::FlxG::log()->error(text); }

}  // namespace

// The animation map is made here and not in _loadAtlas, so registered animations outlive a reload
// and find their symbols by name in the new dictionary. With null animation data there is no
// current symbol yet, and length and frame read 0.
FlxAnim::FlxAnim(AtlasSprite* parent, const Dynamic& animation) {
    lastPlayedAnim = std::nullopt;
    animsMap = runtime::makeMap(runtime::MapObj::Flavor::String);
    buttonMap = runtime::makeMap(runtime::MapObj::Flavor::String);
    swfRender = false;
    _tick = 0;
    _parent = parent;
    isPlaying = false;
    if (!animation.isNull()) _loadAtlas(animation);
}

// Starts from a fresh dictionary, so symbols of an atlas loaded before are dropped. The symbols
// must be in place before the first frame is set, because set_curFrame finds its symbol through
// them.
void FlxAnim::_loadAtlas(const Dynamic& animation) {
    symbolDictionary = runtime::makeMap(runtime::MapObj::Flavor::String);
    stageInstance = nullptr;
    setSymbols(animation);
    const Dynamic main = data::AnimAtlas::get_AN(animation);
    // Without a stage instance in the data, one is built that names the main animation's own
    // symbol, so there is an instance to play either way.
    const Dynamic stage = data::Animation::get_STI(main);
    if (!stage.isNull())
        stageInstance = FlxElement::fromJSON(stage);
    else
        stageInstance = runtime::make<FlxElement>(std::nullopt, runtime::make<SymbolParameters>(data::Animation::get_SN(main)));
    curInstance = stageInstance;
    if (stageInstance->symbol) {
        set_curFrame(stageInstance->symbol->firstFrame);
        if (_parent && stageInstance->symbol->transformationPoint) _parent->origin().copyFrom(stageInstance->symbol->transformationPoint);
    }
    metadata = runtime::make<FlxMetaData>(data::Animation::get_N(main), data::MetaData::get_FRT(data::AnimAtlas::get_MD(animation)));
    set_framerate(metadata->frameRate);
}

// Adds to the dictionary that is there, replacing symbols with the same key. The key is the full
// name while the symbol itself gets the name without its directory: "ui/play" is the key of a
// symbol named "play". Lookups must therefore use the full name.
void FlxAnim::setSymbols(const Dynamic& animation) {
    if (!symbolDictionary) symbolDictionary = runtime::makeMap(runtime::MapObj::Flavor::String);
    auto addSymbol = [&](const Dynamic& record) {
        const std::string key = data::SymbolData::get_SN(record).value_or("null");
        symbolDictionary->set(Dynamic(key), Dynamic(runtime::make<FlxSymbol>(withoutDirectory(key),
                                                                             FlxTimeline::fromJSON(data::SymbolData::get_TL(record)))));
    };
    // The main animation is a symbol like the others; it goes in first, so a listed symbol with
    // the same key replaces it.
    addSymbol(data::AnimAtlas::get_AN(animation));
    if (runtime::ArrayObj* symbols = data::SymbolDictionary::get_S(data::AnimAtlas::get_SD(animation)).arrayPtr())
        for (const Dynamic& s : symbols->items) addSymbol(s);
}

// Looked up afresh on every call, so a change of instance or of its symbol name takes effect at
// once. Null when a link of the chain is missing, which callers have to expect.
FlxSymbol* FlxAnim::curSymbol() const {
    if (!curInstance || !curInstance->symbol || !curInstance->symbol->name || !symbolDictionary) return nullptr;
    return symbolDictionary->get(Dynamic(*curInstance->symbol->name)).as<FlxSymbol>();
}

int32_t FlxAnim::get_curFrame() const {
    FlxSymbol* symbol = curSymbol();
    return symbol ? symbol->get_curFrame() : 0;
}

// Returns the frame the symbol ends up with, which can differ from the one asked for, or 0 when
// there is no current symbol.
int32_t FlxAnim::set_curFrame(int32_t value) {
    FlxSymbol* symbol = curSymbol();
    if (!symbol) return 0;
    const int32_t length = symbol->get_length();
    // With 10 frames, Loop turns 12 into 2 and -1 into 9, while PlayOnce turns 12 into 9 and -1
    // into 0. An unset loop type counts as SingleFrame, which hands the value on unchanged.
    switch (loopType().value_or(Loop::SingleFrame)) {
        case Loop::Loop:
            // Stepping back from frame 0 wraps to the end; an empty symbol stays at 0.
            value = length > 0 ? ((value % length) + length) % length : 0;
            break;
        case Loop::PlayOnce: value = std::min(std::max(value, 0), length - 1); break;
        case Loop::SingleFrame: break;
    }
    symbol->set_curFrame(value);
    // A movie clip is held at frame 0 unless swfRender is on, whatever frame play or update asks
    // for.
    if (symbolType() == SymbolT::MovieClip && !swfRender) symbol->set_curFrame(0);
    return symbol->get_curFrame();
}

int32_t FlxAnim::get_length() const {
    FlxSymbol* symbol = curSymbol();
    return symbol ? symbol->get_length() : 0;
}

// Has no value when there is no instance or symbol, so comparing it with a given loop type is then
// false.
std::optional<FlxAnim::Loop> FlxAnim::loopType() const {
    return curInstance && curInstance->symbol ? curInstance->symbol->loop : std::nullopt;
}

bool FlxAnim::get_reversed() const { return curInstance && curInstance->symbol && curInstance->symbol->reverse; }

bool FlxAnim::set_reversed(bool value) {
    if (curInstance && curInstance->symbol) curInstance->symbol->reverse = value;
    return value;
}

std::optional<FlxAnim::SymbolT> FlxAnim::symbolType() const {
    return curInstance && curInstance->symbol ? curInstance->symbol->type : std::nullopt;
}

// With no symbol to write to, nothing is stored and the value is simply handed back.
std::optional<FlxAnim::SymbolT> FlxAnim::set_symbolType(std::optional<SymbolT> value) {
    return curInstance && curInstance->symbol ? curInstance->symbol->set_type(value) : value;
}

// Only PlayOnce can finish: at frame 0 in reverse, at the last frame otherwise. If its symbol is
// not in the dictionary, frame and length both read 0 and it counts as finished at once.
bool FlxAnim::get_finished() const {
    if (loopType() != Loop::PlayOnce) return false;
    return get_reversed() ? get_curFrame() == 0 : get_curFrame() >= get_length() - 1;
}

// Keeps the delay in step with the rate: 24 frames a second gives about 0.0417 seconds. A rate of
// 0 gives an infinite delay, which the collected time cannot pass.
double FlxAnim::set_framerate(double value) {
    frameDelay = 1 / value;
    framerate = value;
    return value;
}

// An empty name goes on with the current animation. A name is tried first as a registered
// animation, then as the atlas's own name, then as a symbol key, so a registered animation hides a
// symbol of the same name.
void FlxAnim::play(const std::string& name, bool force, bool reverse, int32_t frame) {
    pause();
    // Asked before the instance changes below, so it is the animation played until now that
    // counts: once finished, it starts over without the caller forcing it.
    force = force || get_finished();
    if (!name.empty()) {
        const Dynamic entry = animsMap ? animsMap->get(Dynamic(name)) : Dynamic();
        if (!entry.isNull()) {
            Dynamic rate, instance;
            runtime::tryGetField(entry, "frameRate", rate);
            runtime::tryGetField(entry, "instance", instance);
            const double frameRate = runtime::toFloat(rate);
            // A registered rate of 0 stands for the atlas's own rate, read when the animation is
            // played and not when it was added.
            set_framerate(frameRate == 0 && metadata ? metadata->frameRate : frameRate);
            // Another instance starts at the requested frame, while playing the same one again
            // without force carries on where it is.
            force = force || instance.as<FlxElement>() != curInstance.get();
            curInstance = runtime::Ref<FlxElement>(instance.as<FlxElement>());
        } else if (metadata && metadata->name == name) {
            curInstance = stageInstance;
        } else if (symbolDictionary && symbolDictionary->exists(Dynamic(name)) && curInstance && curInstance->symbol) {
            // The current instance is changed in place, not replaced, so whatever else holds that
            // instance sees the new symbol name too.
            curInstance->symbol->reset();
            curInstance->symbol->name = name;
        } else {
            logError("There's no animation called " + name + "!");
        }
        lastPlayedAnim = name;
    }
    // In reverse the start frame counts from the end: with 10 frames, frame 2 starts at 9 - 2 = 7.
    if (force) set_curFrame(reverse ? get_length() - 1 - frame : frame);
    // Direction belongs to the instance, so it is set after the instance has been chosen.
    set_reversed(reverse);
    resume();
}

void FlxAnim::stop() {
    pause();
    set_curFrame(0);
}

void FlxAnim::update(double elapsed) {
    // A rate of 0 or less (or none) holds the frame; so does a finished animation.
    if (!(frameDelay > 0) || !isPlaying || get_finished()) return;
    // Time left over is carried to the next update. At 24 frames a second an elapsed 0.1 makes two
    // steps and leaves about 0.0167, so speed does not depend on how often update runs.
    _tick += elapsed;
    while (_tick > frameDelay) {
        set_curFrame(get_reversed() ? get_curFrame() - 1 : get_curFrame() + 1);
        // The reference keeps the symbol alive while its callbacks run, even if one of them
        // changes the dictionary. Firing inside the loop means a long update does not skip
        // callbacks of the frames it steps through. The frame is read back because set_curFrame
        // may have wrapped it.
        if (runtime::Ref<FlxSymbol> symbol = curSymbol()) symbol->fireCallbacks(get_curFrame());
        _tick -= frameDelay;
    }
    // The end is frame 0 in reverse. A looping animation never counts as finished, so the
    // comparison with the end frame is what lets it report completion too.
    const int32_t endFrame = get_reversed() ? 0 : get_length() - 1;
    if (get_finished() || get_curFrame() == endFrame) {
        // Paused before onComplete runs, so a call to play from inside that callback stays in
        // effect.
        if (loopType() == Loop::PlayOnce) pause();
        if (onComplete.isFunction()) runtime::call(onComplete, {});
    }
}

// An unknown label leaves the frame as it is, but playback resumes in either case, even if it was
// paused before the call.
void FlxAnim::goToFrameLabel(const std::string& label, const Dynamic& layer) {
    pause();
    if (runtime::Ref<FlxKeyFrame> key = getFrameLabel(label, layer)) set_curFrame(key->index);
    resume();
}

void FlxAnim::destroy() {
    isPlaying = false;
    // Has to come before the instance and the dictionary are let go, since the symbol to rewind is
    // found through them.
    set_curFrame(0);
    set_framerate(0);
    _tick = 0;
    buttonMap = nullptr;
    animsMap = nullptr;
    if (curInstance) curInstance->destroy();
    curInstance = nullptr;
    if (stageInstance) stageInstance->destroy();
    stageInstance = nullptr;
    if (metadata) metadata->destroy();
    metadata = nullptr;
    swfRender = false;
    _parent = nullptr;
    symbolDictionary = nullptr;
}

// The element has no symbol name yet; the caller must set one or the animation will have no symbol
// to play. The matrix is a plain shift by x and y, without scale or rotation.
runtime::Ref<FlxElement> FlxAnim::animationElement(bool looped, double x, double y) {
    auto params = runtime::make<SymbolParameters>(std::nullopt, "", SymbolT::Graphic, looped ? Loop::Loop : Loop::PlayOnce);
    return runtime::make<FlxElement>(std::nullopt, params, runtime::make<flixel::math::FlxMatrix>(1, 0, 0, 1, x, y));
}

// Writes the two fields that play reads back. A second animation under the same name replaces the
// first, and after destroy, when the map is gone, the call does nothing.
void FlxAnim::registerAnimation(const std::string& name, const runtime::Ref<FlxElement>& element, double frameRate) {
    if (!animsMap) return;
    auto entry = runtime::makeAnon();
    entry->set(runtime::Symbol("instance"), Dynamic(element));
    entry->set(runtime::Symbol("frameRate"), Dynamic(frameRate));
    animsMap->set(Dynamic(name), Dynamic(entry));
}

// A trailing backslash asks for an exact match: "run\" matches "run" but not "run2", while "run"
// matches both. An empty string matches every reference.
bool FlxAnim::startsWith(const std::string& reference, const std::string& string) {
    if (!string.empty() && string.back() == '\\') return reference == string.substr(0, string.size() - 1);
    return reference.rfind(string, 0) == 0;
}

// Takes the first key that matches, in the order the dictionary lists them, so a short prefix
// shared by several symbols can pick another than intended; end the name with a backslash to be
// exact.
void FlxAnim::addBySymbol(const std::string& name, const std::string& symbolName, double frameRate, bool looped, double x, double y) {
    auto element = animationElement(looped, x, y);
    if (symbolDictionary)
        for (const Dynamic& key : symbolDictionary->keys())
            if (startsWith(key.stringValue(), symbolName)) {
                element->symbol->name = key.stringValue();
                registerAnimation(name, element, frameRate);
                return;
            }
    logError("No symbol was found with the name " + symbolName + "!");
}

// Builds a new symbol with one keyframe per index, each holding the source symbol set to that
// frame. Indices 4, 4, 7 give a three-frame animation showing frames 4, 4 and 7, so repeats and
// any order work.
void FlxAnim::addBySymbolIndices(const std::string& name, const std::string& symbolName, const std::vector<int32_t>& indices,
                                 double frameRate, bool looped, double x, double y) {
    // The full key is needed here; prefixes and the trailing backslash of addBySymbol do not
    // apply.
    if (!symbolDictionary || !symbolDictionary->exists(Dynamic(symbolName))) {
        logError(symbolName + " does not exist as a symbol! maybe you misspelled it?");
        return;
    }
    auto element = animationElement(looped, x, y);
    auto timeline = runtime::make<FlxTimeline>();
    timeline->add(Dynamic("Layer 1"));
    runtime::Ref<FlxLayer> layer = timeline->get(Dynamic(0));
    for (size_t i = 0; i < indices.size(); ++i) {
        auto key = runtime::make<FlxKeyFrame>(static_cast<int32_t>(i));
        auto params = runtime::make<SymbolParameters>(symbolName, "", SymbolT::Graphic, element->symbol->loop);
        params->set_firstFrame(indices[i]);
        key->add(Dynamic(runtime::make<FlxElement>(std::nullopt, params)));
        layer->add(key);
    }
    auto symbol = runtime::make<FlxSymbol>(name, timeline);
    element->symbol->name = symbol->name;
    // The new symbol shares the dictionary with the atlas's own, so a name already used as a key
    // there replaces that symbol.
    symbolDictionary->set(Dynamic(name), Dynamic(symbol));
    registerAnimation(name, element, frameRate);
}

// Picks frames from the stage instance's symbol. It loops only if the stage instance does; an
// unset or single-frame loop type becomes play once.
void FlxAnim::addByAnimIndices(const std::string& name, const std::vector<int32_t>& indices, double frameRate) {
    if (!stageInstance || !stageInstance->symbol) return;
    addBySymbolIndices(name, stageInstance->symbol->name.value_or("null"), indices, frameRate,
                       stageInstance->symbol->loop == Loop::Loop, 0, 0);
}

void FlxAnim::addByCustomTimeline(const std::string& name, const runtime::Ref<FlxTimeline>& timeline, double frameRate, bool looped) {
    if (!symbolDictionary) return;
    symbolDictionary->set(Dynamic(name), Dynamic(runtime::make<FlxSymbol>(withoutDirectory(name), timeline)));
    auto element = animationElement(looped, 0, 0);
    // Must be the full name used as the key, not the symbol's shortened one, or the lookup would
    // miss it.
    element->symbol->name = name;
    registerAnimation(name, element, frameRate);
}

Dynamic FlxAnim::getByName(const std::string& name) const { return animsMap ? animsMap->get(Dynamic(name)) : Dynamic(); }

// Searches the current symbol's elements at one frame, in the given layer or in all of them, and
// returns the symbol behind the first instance name that matches. It does not look inside nested
// symbols, and without a frame it uses the current one.
runtime::Ref<FlxSymbol> FlxAnim::getByInstance(const std::string& instance, std::optional<int32_t> frame, const Dynamic& layer) {
    FlxSymbol* symbol = curSymbol();
    const int32_t at = frame.value_or(get_curFrame());
    if (symbol) {
        std::vector<FlxLayer*> layers;
        if (!layer.isNull()) {
            if (runtime::Ref<FlxLayer> one = symbol->timeline->get(layer)) layers.push_back(one.get());
        } else {
            for (size_t i = 0; i < symbol->timeline->layerCount(); ++i) layers.push_back(symbol->timeline->layer(i));
        }
        for (FlxLayer* l : layers) {
            FlxKeyFrame* key = l ? l->at(at) : nullptr;
            // A layer with nothing at this frame is passed over, so an instance that exists only
            // at other frames is reported as not found.
            if (!key) continue;
            for (const Dynamic& e : key->_elements->items) {
                auto* element = e.as<FlxElement>();
                if (!element || !element->symbol || !element->symbol->instance || element->symbol->instance->empty()) continue;
                if (*element->symbol->instance == instance)
                    return element->symbol->name && symbolDictionary ? symbolDictionary->get(Dynamic(*element->symbol->name)).as<FlxSymbol>()
                                                                      : nullptr;
            }
        }
    }
    logError("This instance doesn't exist! Have you checked if the layer exists or the instance isn't misspelled?");
    return nullptr;
}

runtime::Ref<FlxKeyFrame> FlxAnim::getFrameLabel(const std::string& name, const Dynamic& layer) {
    FlxSymbol* symbol = curSymbol();
    return symbol ? symbol->getFrameLabel(name, layer) : nullptr;
}

std::vector<runtime::Ref<FlxKeyFrame>> FlxAnim::getFrameLabels(const Dynamic& layer) {
    FlxSymbol* symbol = curSymbol();
    return symbol ? symbol->getFrameLabels(layer) : std::vector<runtime::Ref<FlxKeyFrame>>();
}

// Gives the name of the keyframe found after the label, or no value when there is none.
std::optional<std::string> FlxAnim::getNextToFrameLabel(const std::string& label) {
    FlxSymbol* symbol = curSymbol();
    runtime::Ref<FlxKeyFrame> next = symbol ? symbol->getNextToFrameLabel(label, Dynamic()) : nullptr;
    return next ? next->name : std::nullopt;
}

// Callbacks go to the current symbol, not to the animation, so the one they are meant for has to
// be current when they are added or removed. False when there is no symbol.
bool FlxAnim::addCallbackTo(const std::string& label, const Dynamic& callback) {
    FlxSymbol* symbol = curSymbol();
    return symbol && symbol->addCallbackTo(label, callback);
}

bool FlxAnim::removeCallbackFrom(const std::string& label, const Dynamic& callback) {
    FlxSymbol* symbol = curSymbol();
    return symbol && symbol->removeCallbackFrom(label, callback);
}

bool FlxAnim::removeAllCallbacksFrom(const std::string& label) {
    FlxSymbol* symbol = curSymbol();
    return symbol && symbol->removeAllCallbacksFrom(label);
}

std::string FlxAnim::toString() const {
    return "(symbolDictionary: " + runtime::toString(Dynamic(symbolDictionary)) + " | framerate: " + runtime::toString(Dynamic(framerate)) + ")";
}

}  // namespace animatlas::animate

namespace {

using animatlas::animate::FlxAnim;
using runtime::Dynamic;
namespace data = animatlas::data;

// The cast is unchecked: it relies on the bindings below being called with a FlxAnim.
FlxAnim& self(runtime::Object* o) { return *static_cast<FlxAnim*>(o); }

}  // namespace

LUMEN_CLASS(animatlas::animate::FlxAnim, "animatlas.animate.FlxAnim", void) {
    using animatlas::AtlasSprite;
    using animatlas::animate::FlxTimeline;
    b.constructor(+[](runtime::Args a) -> runtime::Ref<runtime::Object> {
        return runtime::make<FlxAnim>(a[0].as<AtlasSprite>(), a[1]);
    }, 1, 2, {nullptr});
    b.property<&FlxAnim::get_length>("length");
    b.var<&FlxAnim::stageInstance>("stageInstance");
    b.var<&FlxAnim::curInstance>("curInstance");
    b.var<&FlxAnim::metadata>("metadata");
    b.property("curSymbol", +[](runtime::Object* o) { return Dynamic(self(o).get_curSymbol()); },
               +[](runtime::Object* o, const Dynamic& v) { self(o).curSymbolSlot = v; });
    // Writing is accepted but only fills a slot; reading still works the answer out from the loop
    // type and frame. The loopType property below follows the same pattern.
    b.property("finished", +[](runtime::Object* o) { return Dynamic(self(o).get_finished()); },
               +[](runtime::Object* o, const Dynamic& v) { self(o).finishedSlot = runtime::isTrue(v); });
    b.property<&FlxAnim::get_reversed, &FlxAnim::set_reversed>("reversed");
    b.var<&FlxAnim::symbolDictionary>("symbolDictionary");
    b.var<&FlxAnim::swfRender>("swfRender");
    b.var<&FlxAnim::buttonMap>("buttonMap");
    b.var<&FlxAnim::isPlaying>("isPlaying");
    // Goes through set_framerate so that frameDelay follows; writing frameDelay directly changes
    // the speed but leaves framerate as it was.
    b.property("framerate", +[](runtime::Object* o) { return Dynamic(self(o).framerate); },
               +[](runtime::Object* o, const Dynamic& v) { self(o).set_framerate(runtime::toFloat(v)); });
    b.var<&FlxAnim::frameDelay>("frameDelay");
    b.property<&FlxAnim::get_curFrame, &FlxAnim::set_curFrame>("curFrame");
    b.var<&FlxAnim::animsMap>("animsMap");
    b.property("loopType", +[](runtime::Object* o) { return data::toDynamic(self(o).loopType()); },
               +[](runtime::Object* o, const Dynamic& v) { self(o).loopTypeSlot = v; });
    b.property("symbolType", +[](runtime::Object* o) { return data::toDynamic(self(o).symbolType()); },
               +[](runtime::Object* o, const Dynamic& v) { self(o).set_symbolType(data::symbolTFromDynamic(v)); });
    b.var<&FlxAnim::lastPlayedAnim>("lastPlayedAnim");
    b.var<&FlxAnim::_parent>("_parent");
    b.var<&FlxAnim::_tick>("_tick");
    b.var<&FlxAnim::onComplete>("onComplete");
    b.method<&FlxAnim::_loadAtlas>("_loadAtlas");
    b.method<&FlxAnim::setSymbols>("setSymbols");
    b.method<&FlxAnim::set_curFrame>("set_curFrame");
    b.method<&FlxAnim::set_framerate>("set_framerate");
    b.method<&FlxAnim::toString>("toString");
    b.method<&FlxAnim::play>("play", {"", false, false, 0});
    b.method<&FlxAnim::pause>("pause");
    b.method<&FlxAnim::resume>("resume");
    b.method<&FlxAnim::stop>("stop");
    b.method<&FlxAnim::update>("update");
    b.method<&FlxAnim::goToFrameLabel>("goToFrameLabel", {nullptr});
    b.method<&FlxAnim::get_finished>("get_finished");
    b.method<&FlxAnim::set_reversed>("set_reversed");
    b.method("set_symbolType", +[](runtime::Object* o, runtime::Args a) {
        return data::toDynamic(self(o).set_symbolType(data::symbolTFromDynamic(a[0])));
    }, 1, 1);
    b.method<&FlxAnim::destroy>("destroy");
    // The defaults cover rate, looped, x and y, so a script that gives no rate gets 0 and with it
    // the atlas's own rate.
    b.method<&FlxAnim::addBySymbol>("addBySymbol", {0.0, true, 0.0, 0.0});
    b.method<&FlxAnim::addBySymbolIndices>("addBySymbolIndices", {0.0, true, 0.0, 0.0});
    b.method<&FlxAnim::addByAnimIndices>("addByAnimIndices", {0.0});
    b.method<&FlxAnim::addByCustomTimeline>("addByCustomTimeline", {0.0, true});
    b.method<&FlxAnim::getByName>("getByName");
    // Bound by hand so that a null frame stays apart from frame 0: null means the current frame.
    b.method("getByInstance", +[](runtime::Object* o, runtime::Args a) {
        return Dynamic(self(o).getByInstance(runtime::toString(a[0]), a[1].isNull() ? std::nullopt : std::optional<int32_t>(runtime::toInt(a[1])), a[2]));
    }, 1, 3, {nullptr, nullptr});
    b.staticMethod<&FlxAnim::startsWith>("startsWith");
    b.method<&FlxAnim::getFrameLabel>("getFrameLabel", {nullptr});
    b.method<&FlxAnim::getFrameLabels>("getFrameLabels", {nullptr});
    b.method<&FlxAnim::getNextToFrameLabel>("getNextToFrameLabel");
    b.method<&FlxAnim::addCallbackTo>("addCallbackTo");
    b.method<&FlxAnim::removeCallbackFrom>("removeCallbackFrom");
    b.method<&FlxAnim::removeAllCallbacksFrom>("removeAllCallbacksFrom");
}
