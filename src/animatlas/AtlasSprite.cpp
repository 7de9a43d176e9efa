/*
 * Loads a texture atlas animation from a folder, an archive or values in memory, and draws its
 * tree of symbols as one sprite. The loaders parse and check the data first and then hand it to
 * anim, whose current instance is the root of the tree. draw walks that tree: parseElement
 * resolves an instance, drawSymbol and drawLayers go through its layers and call parseElement
 * again, and drawLimb puts single pictures on the cameras. Along the way the walk may record a
 * frame's limbs for reuse through recording_, or render a filtered part to an off-screen camera
 * first. The limbs met by limbOnScreen also measure the sprite, so its size is known once a walk
 * has ended.
 */
#include "animatlas/AtlasSprite.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "animatlas/animate/ButtonEvent.h"
#include "animatlas/frames/AtlasSpriteFrames.h"
#include "animatlas/zip/Zip.h"
#include "animatlas/zip/ZipEntry.h"
#include "backend/LoadFaults.h"
#include "openfl/filters/BitmapFilter.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"
#include "runtime/RegularFile.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace animatlas {

using animate::FlxElement;
using animate::FlxKeyFrame;
using animate::FlxLayer;
using animate::FlxSymbol;
using animate::SymbolParameters;
using flixel::graphics::frames::FlxFrame;
using openfl::geom::ColorTransform;
using openfl::geom::Matrix;
using runtime::Dynamic;
using SymbolT = data::SymbolT;
using Loop = data::Loop;

namespace {

// Throws when the file can't be read, so a caller can't mistake a missing file for an empty one.
std::string readText(const std::string& path) {
    std::optional<std::string> text = runtime::RegularFile::read(path);
    if (!text) runtime::throwError("Could not read " + path);
    return std::move(*text);
}

std::string lowerTrimmed(const std::string& text) {
    std::string s = runtime::StringTools::trim(text);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold in UTF-8 text.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Gives null for a null record as well as for a missing field, so lookups can be nested without a
// test between them, as setButtonFrames does with "Callbacks" and the event's name.
Dynamic field(const Dynamic& record, const char* name) {
    Dynamic out;
    if (record.isNull() || !runtime::tryGetField(record, name, out)) return Dynamic();
    return out;
}

void logError(const std::string& text) { flixel::FlxG::log()->error(text); }

// The animation must be within the limits before anything is built from it.
void refuseBeyondLimits(const Dynamic& animation) {
    if (auto fault = data::AtlasLimits::animationFault(animation)) runtime::throwError(*fault);
}

}  // namespace

// The order counts: anim has to exist before loadAtlas fills it, and the settings come after the
// load because a "FrameRate" of 0 falls back to the loaded atlas's own rate.
AtlasSprite::AtlasSprite(double x, double y, std::optional<std::string> path, const Dynamic& settings) : FlxSprite(x, y) {
    _mat = runtime::make<flixel::math::FlxMatrix>();
    _sprite = runtime::make<openfl::display::DisplayObjectContainer>();
    pressed = false;
    renderer = runtime::make<display::AtlasSpriteFilterRenderer>();
    showPivot = false;
    anim = runtime::make<animate::FlxAnim>(this);
    if (path) loadAtlas(*path);
    if (!settings.isNull()) setTheSettings(settings);
    _pivot = markerFrame("assets/shared/images/animatlas/images/pivot.png", "__pivot");
    _indicator = markerFrame("assets/shared/images/animatlas/images/indicator.png", "__indicator");
    rect = runtime::make<openfl::geom::Rectangle>();
}

AtlasSprite::~AtlasSprite() {
    // anim is reference counted and may outlive the sprite, so its plain back pointer is cleared
    // here, unless it already points to another sprite.
    if (anim && anim->_parent == this) anim->_parent = nullptr;
}

// Gives null when the picture file is not there; draw then leaves that marker out.
AtlasSprite::Frame AtlasSprite::markerFrame(const char* path, const char* key) {
    if (!runtime::RegularFile::is(path)) return nullptr;
    auto graphic = flixel::graphics::FlxGraphic::fromAssetKey(path, false, key, true);
    return graphic ? graphic->get_imageFrame() : nullptr;
}

// Makes a new one-pixel transparent picture on each call. renderFilter later swaps the bitmap
// inside the frame's graphic and disposes the old one, so two targets must not share a graphic.
AtlasSprite::Frame AtlasSprite::blankFrame() {
    auto graphic = runtime::make<flixel::graphics::FlxGraphic>("", runtime::make<openfl::display::BitmapData>(1, 1, true, 0));
    graphic->unique = true;
    auto frame = runtime::make<FlxFrame>(graphic);
    frame->frame->set(0, 0, 1, 1);
    frame->sourceSize->set(1, 1);
    return frame;
}

// Applies the settings that are present. Those that concern anim are passed over once destroy has
// dropped it.
void AtlasSprite::setTheSettings(const Dynamic& settings) {
    // Assigned even when the field is missing, unlike the settings below, which then keep their
    // old value.
    antialiasing = runtime::isTrue(field(settings, "Antialiasing"));
    if (const Dynamic buttons = field(settings, "ButtonSettings"); !buttons.isNull() && anim) {
        anim->buttonMap = runtime::Ref<runtime::MapObj>(buttons.mapPtr());
        if (anim->symbolType() != SymbolT::Button) anim->set_symbolType(SymbolT::Button);
    }
    if (const Dynamic reversed = field(settings, "Reversed"); !reversed.isNull() && anim) anim->set_reversed(runtime::isTrue(reversed));
    if (const Dynamic rate = field(settings, "FrameRate"); !rate.isNull() && anim) {
        const double fps = runtime::toFloat(rate);
        // A rate of 24 is used as it is; 0 or less means the rate in the atlas's metadata, or 0
        // while there is no metadata.
        anim->set_framerate(fps > 0 ? fps : anim->metadata ? anim->metadata->frameRate : 0);
    }
    if (const Dynamic complete = field(settings, "OnComplete"); !complete.isNull() && anim) anim->onComplete = complete;
    if (const Dynamic pivot = field(settings, "ShowPivot"); !pivot.isNull()) showPivot = runtime::isTrue(pivot);
    if (const Dynamic smooth = field(settings, "Antialiasing"); !smooth.isNull()) antialiasing = runtime::isTrue(smooth);
    // A value that is not a point gives null here, and the present scroll factor stays.
    if (auto* scroll = field(settings, "ScrollFactor").as<flixel::math::FlxPoint>()) scrollFactor_ = scroll;
    if (auto* shift = field(settings, "Offset").as<flixel::math::FlxPoint>()) offset_ = shift;
}

// Makes the root instance's transformation point the origin that drawLimb scales and rotates
// about. Both loaders call it last, when anim has its instance; with a link of the chain missing,
// the old origin stays.
void AtlasSprite::takeOrigin() {
    if (anim && anim->curInstance && anim->curInstance->symbol && anim->curInstance->symbol->transformationPoint)
        origin_ = anim->curInstance->symbol->transformationPoint;
}

// Takes a path ending in ".zip" as an archive and any other path as a folder with an
// Animation.json. The failures handled here are logged, not thrown, and they return before anim or
// the frames are touched, so the sprite keeps what it showed before.
void AtlasSprite::loadAtlas(const std::string& path) {
    const size_t dot = path.rfind('.');
    const bool zip = dot != std::string::npos && path.substr(dot + 1) == "zip";
    if (!zip && !runtime::RegularFile::is(path + "/Animation.json")) {
        logError("Animation file not found in specified path: \"" + path + "\", have you written the correct path?");
        return;
    }
    Dynamic animation;
    try {
        animation = atlasSetting(path);
    } catch (const std::exception& e) {
        logError("Animation file of \"" + path + "\" could not be read: " + e.what());
        return;
    }
    // Reached, for instance, by an archive that holds no Animation.json entry.
    if (animation.isNull()) {
        logError("Animation file not found in specified path: \"" + path + "\", have you written the correct path?");
        return;
    }
    runtime::Ref<frames::AtlasSpriteFrames> pages;
    try {
        // Checked ahead of the page reader, so data beyond the limits is refused before any
        // texture page is built for it. Both steps share the catch below, which also notes the
        // refusal under this path.
        refuseBeyondLimits(animation);
        pages = frames::AtlasSpriteFrames::fromTextureAtlas(path);
    } catch (const std::exception& e) {
        logError("The atlas \"" + path + "\" is refused: " + e.what());
        backend::LoadFaults::refuse(path, e.what());
        return;
    }
    // From here on the sprite changes, so whatever can refuse the atlas belongs above.
    anim->_loadAtlas(animation);
    set_frames(pages);
    takeOrigin();
}

// Returns the parsed animation. For an archive it also leaves the other entries in
// AtlasSpriteFrames::zip, so the frame reader has to be called next, as loadAtlas does.
Dynamic AtlasSprite::atlasSetting(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.substr(dot + 1) != "zip") return runtime::parseJson(readText(path + "/Animation.json"));
    auto entries = zip::Zip::unzip(zip::Zip::readZip(readText(path)));
    Dynamic animation;
    auto& items = entries->items;
    // The index moves on only when nothing was erased, since erasing slides the next entry into
    // place i. Animation entries are taken out, so the frame reader gets the rest; if several
    // match, the last one parsed is returned.
    for (size_t i = 0; i < items.size();) {
        auto* entry = items[i].as<zip::ZipEntry>();
        if (entry && entry->fileName.find("Animation.json") != std::string::npos) {
            animation = runtime::parseJson(_removeBOM(entry->data));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Handed to the frame reader that follows; an archive without an animation has none.
    if (!animation.isNull()) frames::AtlasSpriteFrames::zip = entries;
    return animation;
}

// Builds the sprite from parts. The animation and the sprite map may each be a parsed value, a
// path ending in .json (or .xml for the map), or the text itself. Unlike loadAtlas it lets errors
// through to the caller, but the parsing, the limits and the pages all come before anim is
// changed.
void AtlasSprite::loadAtlasEx(const Dynamic& graphic, const Dynamic& spriteMap, const Dynamic& animation) {
    Dynamic animationData = animation;
    if (animation.isString()) {
        std::string text = animation.stringValue();
        if (lowerTrimmed(text).ends_with(".json")) text = readText(text);
        animationData = runtime::parseJson(_removeBOM(text));
    }
    Dynamic sheet;
    // Declared out here because document_element gives a handle into this document, which must
    // still be alive when the pages are built below.
    pugi::xml_document xml;
    bool isXml = false;
    if (spriteMap.isString()) {
        std::string text = spriteMap.stringValue();
        const std::string kind = lowerTrimmed(text);
        // Set when the string is the map's own text, whose format is unknown: it is tried as JSON
        // and, if that fails, as XML. A .json file that does not parse is an error instead, so its
        // exception goes on.
        bool open = false;
        if (kind.ends_with(".json"))
            text = readText(text);
        else if (kind.ends_with(".xml"))
            text = readText(text), isXml = true;
        else
            open = true;
        text = _removeBOM(text);
        if (!isXml) {
            try {
                sheet = runtime::parseJson(text);
            } catch (const runtime::ScriptException&) {
                if (!open) throw;
                isXml = true;
            }
        }
        if (isXml && !xml.load_string(text.c_str())) runtime::throwError("The sprite map is neither JSON nor XML");
    } else {
        sheet = spriteMap;
    }
    if (!animationData.isNull()) refuseBeyondLimits(animationData);
    runtime::Ref<flixel::graphics::frames::FlxAtlasFrames> pages;
    if (isXml)
        pages = frames::AtlasSpriteFrames::fromSparrowXml(xml.document_element(), graphic);
    else
        pages = frames::AtlasSpriteFrames::fromAnimateAtlas(sheet, graphic);
    // Without animation data just the pages are replaced, and anim goes on with the animation it
    // has.
    if (!animationData.isNull()) anim->_loadAtlas(animationData);
    set_frames(pages);
    takeOrigin();
}

// Drops the three bytes of a UTF-8 byte order mark. Searching backwards from position 0 can match
// at the start alone, so the rest of the text is not scanned.
std::string AtlasSprite::_removeBOM(const std::string& text) { return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text; }

void AtlasSprite::updateAnimation(double elapsed) {
    if (anim) anim->update(elapsed);
}

// Clears anim after destroying it; updateAnimation, draw and parseElement test it, so a late call
// does nothing. The recorded frames go first, as they hold frames of the atlas.
void AtlasSprite::destroy() {
    drawn_.clear();
    if (anim) anim->destroy();
    anim = nullptr;
    FlxSprite::destroy();
}

// Draws one frame and measures it in the same walk. Without an instance it returns early and the
// size stays as it was.
void AtlasSprite::draw() {
    if (!anim || !anim->curInstance) return;
    flip_.identity();
    // Mirrors about the width measured by the last draw. With a width of 100, a becomes -1 and tx
    // 100, so a point at x = 30 lands at 70.
    if (flipX_) {
        flip_.a *= -1;
        flip_.tx += width;
    }
    if (flipY_) {
        flip_.d *= -1;
        flip_.ty += height;
    }
    // The size stays the last draw's until the walk is done: buttons test the mouse against it.
    frameWidth = frameHeight = 0;
    // The flag, not the zeros, tells limbOnScreen that no limb has been met. If none is, the zeros
    // remain and the size becomes 0 by 0.
    boundsEmpty_ = true;
    boundsX0_ = boundsY0_ = boundsX1_ = boundsY1_ = 0;
    static const ColorTransform identity;
    const Cameras& cameras = getCameras();
    parseElement(anim->curInstance.get(), anim->get_curFrame(), flip_, colorTransform_ ? *colorTransform_ : identity, true, nullptr, cameras);
    // The size is the span of the limbs' boxes as placed for the cameras: limbs from 40 to 100 and
    // from 80 to 250 make a width of 210.
    set_width(boundsX1_ - boundsX0_);
    set_height(boundsY1_ - boundsY0_);
    frameWidth = static_cast<int32_t>(width);
    frameHeight = static_cast<int32_t>(height);
    // The markers come after the size is stored, so they can't widen the sprite. The pivot marker
    // is centred on the origin, the indicator on the sprite's own 0, 0.
    if (showPivot) {
        if (_pivot)
            drawLimb(_pivot.get(), Matrix(1, 0, 0, 1, origin_->x - _pivot->frame->width * 0.5, origin_->y - _pivot->frame->height * 0.5),
                     nullptr, false, cameras);
        if (_indicator)
            drawLimb(_indicator.get(), Matrix(1, 0, 0, 1, -_indicator->frame->width * 0.5, -_indicator->frame->height * 0.5), nullptr,
                     false, cameras);
    }
}

// Draws one instance and what is below it. It joins the instance's matrix and colour to those
// handed down, then ends in one of three ways: a cached picture, a single bitmap limb, or a symbol
// whose frame is worked out here and passed to drawSymbol. An empty camera list means the sprite's
// own cameras.
void AtlasSprite::parseElement(FlxElement* instance, int32_t frame, const Matrix& m, const ColorTransform& colorFilter, bool topLevel,
                               const FilterPass* filterPass, const Cameras& given, int32_t depth) {
    if (!instance || !anim) return;
    // Depth grows by one for each nested element and for a cache pass. Without the limit a symbol
    // that contains itself would recurse until the stack ran out.
    if (depth > kMaxDepth) {
        logError("Symbols nest deeper than " + std::to_string(kMaxDepth) + " levels (a symbol that contains itself?): not drawn further");
        return;
    }
    const Cameras& cameras = given.empty() ? getCameras() : given;
    const bool filtering = filterPass != nullptr;
    Matrix matrix = instance->matrix ? *instance->matrix : Matrix();
    // The instance's own matrix applies first and the parent's after it; swapping them would move
    // children in the wrong space.
    matrix.concat(m);
    ColorTransform colour = colorFilter;
    SymbolParameters* params = instance->symbol.get();
    FlxSymbol* symbol = params && anim->symbolDictionary ? params->resolve(*anim->symbolDictionary) : nullptr;
    // A recorded frame is reused by later draws, so what it was read from is put under watch. Code
    // that makes the result depend on another object needs such a call too.
    if (recording_) {
        instance->watchWrites();
        if (instance->matrix) instance->matrix->watchWrites();
        if (params) params->watchWrites();
    }
    if (params) {
        if (params->colorEffect) {
            const runtime::Ref<ColorTransform> effect = params->colorEffect->__create();
            if (recording_) watchEffect(params->colorEffect.get(), effect.get());
            colour.concat(*effect);
        }
        if (params->get_cacheAsBitmap()) {
            // A cached picture is rendered as a side effect and can't be recorded as a limb, so
            // the frame is marked for live drawing.
            if (refuseRecording()) return;
            if (params->_renderDirty) {
                // Cleared before the pass, because the pass calls parseElement for this same
                // instance and would otherwise start another pass from within.
                params->_renderDirty = false;
                if (!filterCamera) filterCamera = display::AtlasSpriteFilterRenderer::makeFilterCamera();
                params->_cacheBitmapMatrix->copyFrom(*params->cacheAsBitmapMatrix);
                // Naming the instance lets the nested call get past the cached picture below and
                // draw the real content into the filter camera. The content is drawn without the
                // outer colour, which is applied when the picture is placed.
                const FilterPass pass{instance};
                // Held: the pass may replace the parameters' matrix or filters.
                const runtime::Ref<SymbolParameters> keep(params);
                const runtime::Ref<flixel::math::FlxMatrix> cacheMatrix = params->_cacheBitmapMatrix;
                parseElement(instance, frame, *cacheMatrix, ColorTransform(), topLevel, &pass, {filterCamera}, depth + 1);
                if (!params->_filterBitmap) params->_filterBitmap = blankFrame();
                renderFilter(*filterCamera, params->filters, *params->_filterBitmap, *cacheMatrix, *renderer);
                // Cleared once more in case the pass or the filters marked it again.
                params->_renderDirty = false;
            }
            // The instance being rendered falls through to its content; in other cases the
            // finished picture stands in for it.
            if (!(filtering && filterPass->instance == instance)) {
                if (params->_filterBitmap) {
                    Matrix placed = *params->_cacheBitmapMatrix;
                    // Joined with m, not with matrix: the instance's own matrix is already part of
                    // the picture.
                    placed.concat(m);
                    drawLimb(params->_filterBitmap.get(), placed, &colour, filtering, cameras);
                }
                return;
            }
        }
    }
    if (instance->bitmap) {
        auto* sheet = framesCollection();
        runtime::Ref<FlxFrame> limb = sheet ? sheet->getByName(*instance->bitmap) : nullptr;
        if (recording_) {
            if (sheet) sheet->watchWrites();
            // While recording, the limb is stored with its matrix and colour and nothing reaches a
            // camera.
            if (limb) display::DrawnLimbs::add(*recording_, std::move(limb), matrix, colour);
            return;
        }
        drawLimb(limb.get(), matrix, &colour, filtering, cameras);
        return;
    }
    // An instance of a symbol the atlas does not have draws nothing.
    if (!params || !symbol) return;
    // Keeps the symbol alive through the button handling and the drawing below, as a button's
    // callback can run script code that replaces the dictionary.
    const runtime::Ref<FlxSymbol> keepSymbol(symbol);
    int32_t f = params->firstFrame + frame;
    if (params->type == SymbolT::Button) {
        // A button's frame depends on the mouse at the moment of drawing, so it can't be kept for
        // later draws.
        if (refuseRecording()) return;
        f = setButtonFrames(f);
    }
    const int32_t length = symbol->get_length();
    // With a length of 10 and f = 23, Loop gives 3, PlayOnce stays on 9 and SingleFrame leaves 23.
    // A missing loop mode counts as SingleFrame. The length test guards the remainder against a
    // division by zero.
    switch (params->loop.value_or(Loop::SingleFrame)) {
        case Loop::Loop:
            if (length <= 0) return;
            f %= length;
            break;
        case Loop::PlayOnce: f = std::clamp(f, 0, std::max(0, length - 1)); break;
        case Loop::SingleFrame: break;
    }
    drawSymbol(*symbol, f, matrix, colour, topLevel, filterPass, cameras, depth);
}

// Draws a frame from its recorded limbs where it can. That is done for the root symbol of an
// ordinary draw; nested symbols, filter passes and a walk that is already recording go directly to
// drawLayers.
void AtlasSprite::drawSymbol(FlxSymbol& symbol, int32_t f, const Matrix& matrix, const ColorTransform& colour, bool topLevel,
                             const FilterPass* filterPass, const Cameras& cameras, int32_t depth) {
    if (depth > 0 || filterPass || recording_) return drawLayers(symbol, f, matrix, colour, topLevel, filterPass, cameras, depth);
    const runtime::MapObj* dictionary = anim->symbolDictionary.get();
    // The dictionary's version and the frame collection are part of the key, so a changed
    // dictionary or other pages lead to a different entry instead of stale limbs.
    display::DrawnLimbs::Frame& drawn =
        drawn_.at({&symbol, dictionary, dictionary ? dictionary->version() : 0, framesCollection(), topLevel}, f);
    if (!drawn.kept && !drawn.refused) {
        // Recorded relative to the symbol: the kept frame is placed and coloured when drawn.
        static const Matrix noMatrix;
        static const ColorTransform noColour;
        // With recording_ set, the walk collects limbs and draws none, so it has to be reset
        // before the frame is drawn below, either from the record or, if that was refused, by a
        // second, live walk.
        recording_ = &drawn;
        drawLayers(symbol, f, noMatrix, noColour, topLevel, nullptr, cameras, depth);
        recording_ = nullptr;
        drawn_.finish(drawn);
    }
    if (drawn.kept)
        drawKept(drawn, matrix, colour, cameras);
    else
        drawLayers(symbol, f, matrix, colour, topLevel, filterPass, cameras, depth);
}

// Draws the symbol's layers at frame f. A key frame with filters is first rendered to a picture of
// its own, which is kept until the key is marked dirty; the elements of other key frames are drawn
// directly.
void AtlasSprite::drawLayers(FlxSymbol& symbol, int32_t f, const Matrix& matrix, const ColorTransform& colour, bool topLevel,
                             const FilterPass* filterPass, const Cameras& cameras, int32_t depth) {
    const bool filtering = filterPass != nullptr;
    if (recording_) symbol.watchWrites();
    const runtime::Ref<runtime::ArrayObj> layers = symbol.timeline->getList();
    // Runs from the last layer to the first, so the first layer in the list ends up on top.
    for (size_t li = layers->items.size(); li-- > 0;) {
        const runtime::Ref<FlxLayer> layer(layers->items[li].as<FlxLayer>());
        if (!layer) continue;
        // Comes before the visibility test, so a layer that is skipped now is under watch as well.
        if (recording_) layer->watchKeyframes();
        // A hidden layer is left out just at the top level and outside a filter pass; inside
        // nested symbols it is still drawn.
        if (!layer->visible && !filtering && topLevel) continue;
        layer->_setCurFrame(f);
        const runtime::Ref<FlxKeyFrame> key = layer->_currFrame;
        if (!key) continue;
        key->update(f);
        const bool toBitmap = key->filters != nullptr;
        if (toBitmap) {
            if (refuseRecording()) return;
            if (!key->_renderDirty && key->_filterFrame) {
                Matrix placed = *key->_bitmapMatrix;
                placed.concat(matrix);
                // No colour is passed, since the elements were drawn into the picture with theirs.
                drawLimb(key->_filterFrame.get(), placed, nullptr, filtering, cameras);
                continue;
            }
            key->_filterFrame = blankFrame();
            // The camera belongs to the layer, so a filtered layer nested inside another one's
            // picture does not draw into the outer layer's camera.
            if (!layer->_filterCamera) layer->_filterCamera = display::AtlasSpriteFilterRenderer::makeFilterCamera();
        }
        const runtime::Ref<runtime::ArrayObj> elements = key->_elements;
        // The transform is made once per key frame and shared by its elements.
        const runtime::Ref<ColorTransform> keyColour = key->colorEffect ? key->colorEffect->__create() : nullptr;
        if (recording_) {
            elements->watchWrites();
            watchEffect(key->colorEffect.get(), keyColour.get());
        }
        // The size is read again on each turn, and the element is held, because drawing a button
        // can run script code that changes this list.
        for (size_t ei = 0; ei < elements->items.size(); ++ei) {
            const runtime::Ref<FlxElement> element(elements->items[ei].as<FlxElement>());
            if (!element) continue;
            SymbolParameters* child = element->symbol.get();
            // A graphic runs in step with the timeline it sits on, counted from the start of its
            // key frame: at f = 12 with a key at index 8 it gets 4. Other children get 0, and
            // parseElement adds their first frame.
            const int32_t childFrame = child && child->type == SymbolT::Graphic && child->loop != Loop::SingleFrame ? f - key->index : 0;
            ColorTransform childColour = colour;
            if (keyColour) childColour.concat(*keyColour);
            if (toBitmap) {
                // A pass without an instance: filtering is on, but no element is taken for the one
                // being cached, so cached children still use their pictures.
                const FilterPass pass{nullptr};
                // Drawn with a plain matrix, because the picture is kept relative to the symbol;
                // the symbol's matrix is joined when the picture is placed.
                parseElement(element.get(), childFrame, Matrix(), childColour, false, &pass, {layer->_filterCamera}, depth + 1);
                if (element->symbol && element->symbol->_layerDirty) element->symbol->_layerDirty = false;
            } else {
                parseElement(element.get(), childFrame, matrix, childColour, false, filterPass, cameras, depth + 1);
            }
        }
        if (toBitmap) {
            key->_bitmapMatrix->identity();
            renderFilter(*layer->_filterCamera, key->filters, *key->_filterFrame, *key->_bitmapMatrix, *renderer);
            key->_renderDirty = false;
            Matrix placed = *key->_bitmapMatrix;
            placed.concat(matrix);
            drawLimb(key->_filterFrame.get(), placed, nullptr, filtering, cameras);
        }
    }
}

// Replays a recorded frame, joining matrices and colours in the order the live walk uses. Limbs
// refer to their colour by index, and the two member objects are refilled for every limb instead
// of being made anew.
void AtlasSprite::drawKept(const display::DrawnLimbs::Frame& kept, const Matrix& matrix, const ColorTransform& colour, const Cameras& cameras) {
    for (const display::DrawnLimbs::Limb& limb : kept.limbs) {
        placed_.copyFrom(limb.matrix);
        placed_.concat(matrix);
        tint_ = colour;
        tint_.concat(kept.colours[limb.colour]);
        drawLimb(limb.frame.get(), placed_, &tint_, false, cameras);
    }
}

// Returns true if a recording was under way, and the caller must then return without drawing. The
// mark makes drawSymbol fall back to the live walk, where this returns false and has no effect.
bool AtlasSprite::refuseRecording() {
    if (!recording_) return false;
    recording_->refused = true;
    return true;
}

// Watches the effect and the transform made from it; either may be null, as for a key frame
// without a colour effect.
void AtlasSprite::watchEffect(effects::FlxColorEffect* effect, const ColorTransform* transform) {
    if (effect) effect->watchWrites();
    if (transform) transform->watchWrites();
}

// Places one picture on the cameras. The matrices build up in order: the frame's own, the
// symbol's, the sprite's scale and rotation, then the screen position. In a filter pass the last
// two are left out.
void AtlasSprite::drawLimb(const FlxFrame* limb, const Matrix& matrix, const ColorTransform* colorTransform, bool filtering, const Cameras& cameras) {
    if (cameras.empty() || alpha_ == 0 || !limb || limb->type == FlxFrame::Type::EMPTY) return;
    // A fully transparent limb ends here, before limbOnScreen, so it doesn't count towards the
    // sprite's size either.
    if (colorTransform && (colorTransform->alphaMultiplier == 0 || colorTransform->alphaOffset == -255)) return;
    static const ColorTransform identity;
    const bool marker = limb == _pivot.get() || limb == _indicator.get();
    Matrix& mat = *_mat;
    for (const auto& camera : cameras) {
        if (!camera) continue;
        // Prepared anew for every camera, since the steps below mix that camera's position and
        // zoom into the shared matrix.
        limb->prepareTransform(mat, false, false);
        mat.concat(matrix);
        if (!camera->visible || !camera->exists) return;
        if (!filtering) {
            double px, py;
            screenPosition(*camera, px, py);
            px -= offset_->x;
            py -= offset_->y;
            if (marker) {
                // Markers ignore the sprite's scale and rotation and are divided by the zoom to
                // keep their size on screen: at zoom 2 the factor is 0.35, which the camera
                // enlarges back to 0.7.
                mat.scale(0.7, 0.7);
                const double zoom = camera->get_zoom();
                mat.a /= zoom;
                mat.d /= zoom;
                mat.tx /= zoom;
                mat.ty /= zoom;
            } else {
                scaleAndRotateAboutOrigin(mat);
                // The matrix is now relative to the origin, so the origin is added back to the
                // position.
                px += origin_->x;
                py += origin_->y;
            }
            if (camera->pixelPerfectRender) {
                px = std::floor(px);
                py = std::floor(py);
            }
            mat.translate(px, py);
            // This call also adds the limb to the sprite's bounds, so it can't be dropped as a
            // mere culling step.
            if (!limbOnScreen(*limb, mat, camera.get())) return;
        } else {
            // An off-screen picture has no screen position: a fixed offset is used, and the limb
            // is neither culled nor measured. The finished picture is measured when it is placed.
            mat.translate(display::AtlasSpriteFilterRenderer::kOrigin, display::AtlasSpriteFilterRenderer::kOrigin);
        }
        camera->drawPixels(*limb, mat, colorTransform ? *colorTransform : identity, blend_, antialiasing, nullptr);
    }
}

// Tells whether the limb's box meets the camera's view, and widens the sprite's bounds by that box
// as a side effect. Without a camera the main one is used.
bool AtlasSprite::limbOnScreen(const FlxFrame& limb, const Matrix& m, flixel::FlxCamera* camera) {
    runtime::Ref<flixel::FlxCamera> main;
    if (!camera) {
        main = flixel::FlxG::camera();
        camera = main.get();
    }
    const double w = limb.frame->width, h = limb.frame->height;
    // The four corners after the matrix. For a 10 by 4 limb turned by a = 0, b = 1, c = -1, d = 0,
    // x runs from -4 to 0 and y from 0 to 10, so the box is 4 by 10.
    const double xs[4] = {m.tx, m.a * w + m.tx, m.c * h + m.tx, m.a * w + m.c * h + m.tx};
    const double ys[4] = {m.ty, m.b * w + m.ty, m.d * h + m.ty, m.b * w + m.d * h + m.ty};
    const double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    const double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    rect->setTo(x0, y0, x1 - x0, y1 - y0);
    // The bounds grow before the view test, so limbs outside the view count towards the size too.
    if (&limb != _pivot.get()) {
        if (boundsEmpty_) {
            boundsX0_ = x0, boundsY0_ = y0, boundsX1_ = x1, boundsY1_ = y1;
            boundsEmpty_ = false;
        } else {
            boundsX0_ = std::min(boundsX0_, x0), boundsY0_ = std::min(boundsY0_, y0);
            boundsX1_ = std::max(boundsX1_, x1), boundsY1_ = std::max(boundsY1_, y1);
        }
    }
    if (!camera) return false;
    const double mx = camera->get_viewMarginX(), my = camera->get_viewMarginY();
    // The tests are strict, so a box that just touches an edge is outside: with no margin and a
    // width of 1280, x0 = 1280 fails and 1279 passes.
    return x0 + rect->width > mx && camera->get_width() - mx > x0 && y0 + rect->height > my && camera->get_height() - my > y0;
}

// Turns what was drawn on the camera into a picture, filters it, puts it into target and sets
// matrix to where it belongs. If the camera yields no picture, target and matrix stay as they are.
void AtlasSprite::renderFilter(flixel::FlxCamera& camera, const runtime::Ref<runtime::ArrayObj>& filters, FlxFrame& target,
                               flixel::math::FlxMatrix& matrix, display::AtlasSpriteFilterRenderer& filterRenderer) {
    openfl::geom::Rectangle drawn;
    runtime::Ref<openfl::display::BitmapData> bitmap = filterRenderer.graphicstoBitmapData(camera, drawn);
    if (!bitmap) return;
    openfl::geom::Rectangle bounds(0, 0, bitmap->width, bitmap->height);
    if (filters && !filters->items.empty()) bitmap = applyFilter(filterRenderer, bitmap, filters, bounds);
    // The picture already holds the matrix it was drawn with: place it where it was drawn.
    matrix.identity();
    // Half of any size beyond the bounds lies on each side, so it is taken off. With drawn.x = 30,
    // bounds.x = -8, bounds.width = 116 and a picture 128 wide, x is -8 + 30 - 6 = 16.
    matrix.translate(bounds.x + drawn.x - (bitmap->width - bounds.width) * 0.5, bounds.y + drawn.y - (bitmap->height - bounds.height) * 0.5);
    if (target.parent) {
        // The replaced picture is disposed at once, which relies on target having a graphic of its
        // own, as blankFrame gives it.
        if (auto* old = target.parent->bitmap(); old && old != bitmap.get()) old->dispose();
        target.parent->set_bitmap(bitmap);
    }
    // The frame has to follow the new picture's size, because limbOnScreen measures the limb by
    // it.
    target.frame->set(0, 0, bitmap->width, bitmap->height);
    target.sourceSize->set(bitmap->width, bitmap->height);
}

// Widens bounds in place to make room for the filters before running them. The extensions add up,
// as one filter works on the result of another: left extensions of 4 and 6 move x by -10 and add
// 10 to the width.
runtime::Ref<openfl::display::BitmapData> AtlasSprite::applyFilter(display::AtlasSpriteFilterRenderer& filterRenderer,
                                                                   const runtime::Ref<openfl::display::BitmapData>& bitmap,
                                                                   const runtime::Ref<runtime::ArrayObj>& filters, openfl::geom::Rectangle& bounds) {
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const Dynamic& f : filters->items)
        if (auto* filter = f.as<openfl::filters::BitmapFilter>()) {
            left += filter->leftExtension;
            top += filter->topExtension;
            right += filter->rightExtension;
            bottom += filter->bottomExtension;
        }
    bounds.x -= left;
    bounds.y -= top;
    bounds.width += left + right;
    bounds.height += top + bottom;
    return filterRenderer.applyFilter(bitmap, filters, bounds);
}

// Gives the button's frame from the mouse: 0 when it is elsewhere, 1 when it is over the sprite, 2
// when it is also held down. The callbacks are fired from here, so they run in the middle of a
// draw. The argument is not used.
int32_t AtlasSprite::setButtonFrames(int32_t) {
    auto* mouse = flixel::FlxG::mouse();
    if (!mouse || !anim) return 0;
    // Tests against the size measured by the last draw, which is why draw leaves width and height
    // alone until its walk is done.
    const bool over = mouse->overlaps(runtime::Ref<flixel::FlxBasic>(this), nullptr);
    const bool pressedOutside = mouse->get_pressed() && !over;
    if (!over || pressedOutside) return 0;
    FlxSymbol* symbol = anim->curSymbol();
    // The entry is found by the name of anim's current symbol. Without one the frames still
    // change, but no event is fired.
    const Dynamic entry = symbol && symbol->name && anim->buttonMap ? anim->buttonMap->get(Dynamic(*symbol->name)) : Dynamic();
    auto fire = [&](const char* which) {
        if (entry.isNull()) return;
        const Dynamic sound = field(entry, "Sound");
        runtime::make<animate::ButtonEvent>(field(field(entry, "Callbacks"), which),
                                            runtime::Ref<flixel::sound::FlxSound>(sound.as<flixel::sound::FlxSound>()))
            ->fire();
    };
    // The flag keeps this to one call per press, even if the walk meets several buttons in the
    // same frame.
    if (mouse->get_justPressed() && !pressed) {
        fire("OnClick");
        pressed = true;
    }
    const int32_t result = mouse->get_pressed() ? 2 : 1;
    if (mouse->get_justReleased() && pressed) {
        fire("OnRelease");
        pressed = false;
    }
    return result;
}

// Stores an entry in the form setButtonFrames reads, under the symbol's name. Without a button
// map, which setTheSettings can supply, nothing is stored.
void AtlasSprite::setButtonPack(const std::string& button, const Dynamic& callbacks, const Dynamic& sound) {
    if (!anim || !anim->buttonMap) return;
    auto entry = runtime::makeAnon();
    entry->set(runtime::Symbol("Callbacks"), callbacks);
    entry->set(runtime::Symbol("Sound"), sound);
    anim->buttonMap->set(Dynamic(button), Dynamic(entry));
}

}  // namespace animatlas

namespace {

using animatlas::AtlasSprite;
using runtime::Dynamic;

// The cast is unchecked; it relies on the bindings below being called on an AtlasSprite.
AtlasSprite& self(runtime::Object* o) { return *static_cast<AtlasSprite*>(o); }

}  // namespace

// Opens the class to scripts. Where a lambda is bound, the two numbers are the fewest and the most
// arguments, and the list supplies the ones left out, so the lambdas can read every index without
// checking the count.
LUMEN_CLASS(animatlas::AtlasSprite, "animatlas.AtlasSprite", flixel::FlxSprite) {
    b.constructor(+[](runtime::Args a) -> runtime::Ref<runtime::Object> {
        return runtime::make<AtlasSprite>(runtime::toFloat(a[0]), runtime::toFloat(a[1]),
                                          a[2].isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(a[2])), a[3]);
    }, 0, 4, {0.0, 0.0, nullptr, nullptr});
    b.var<&AtlasSprite::anim>("anim");
    b.var<&AtlasSprite::rect>("rect");
    b.var<&AtlasSprite::_symbols>("_symbols");
    b.var<&AtlasSprite::showPivot>("showPivot");
    b.var<&AtlasSprite::_pivot>("_pivot");
    b.var<&AtlasSprite::_indicator>("_indicator");
    b.var<&AtlasSprite::renderer>("renderer");
    b.var<&AtlasSprite::filterCamera>("filterCamera");
    b.var<&AtlasSprite::pressed>("pressed");
    b.var<&AtlasSprite::_mat>("_mat");
    b.var<&AtlasSprite::_sprite>("_sprite");
    b.method<&AtlasSprite::draw>("draw");
    b.method<&AtlasSprite::destroy>("destroy");
    b.method<&AtlasSprite::loadAtlas>("loadAtlas");
    b.staticMethod<&AtlasSprite::_removeBOM>("_removeBOM");
    b.method<&AtlasSprite::loadAtlasEx>("loadAtlasEx", {nullptr, nullptr});
    b.method<&AtlasSprite::atlasSetting>("atlasSetting");
    b.method<&AtlasSprite::setButtonPack>("setButtonPack");
    b.method<&AtlasSprite::setTheSettings>("setTheSettings");
    b.method<&AtlasSprite::setButtonFrames>("setButtonFrames");
    b.method<&AtlasSprite::updateAnimation>("updateAnimation");
    b.method("parseElement", +[](runtime::Object* o, runtime::Args a) {
        auto* m = a[2].as<openfl::geom::Matrix>();
        auto* c = a[3].as<openfl::geom::ColorTransform>();
        // Built on the stack and passed by address, which is enough because the pass is used
        // during the call alone. A null argument means no filter pass.
        const AtlasSprite::FilterPass pass{a[5].isNull() ? nullptr : runtime::getField(a[5], "instance").as<animatlas::animate::FlxElement>()};
        self(o).parseElement(a[0].as<animatlas::animate::FlxElement>(), runtime::toInt(a[1]), m ? *m : openfl::geom::Matrix(),
                             c ? *c : openfl::geom::ColorTransform(), runtime::isTrue(a[4]), a[5].isNull() ? nullptr : &pass,
                             runtime::fromDynamic<AtlasSprite::Cameras>(a[6]));
        return Dynamic();
    }, 4, 7, {false, nullptr, nullptr});
    b.method("drawLimb", +[](runtime::Object* o, runtime::Args a) {
        auto* m = a[1].as<openfl::geom::Matrix>();
        self(o).drawLimb(a[0].as<flixel::graphics::frames::FlxFrame>(), m ? *m : openfl::geom::Matrix(), a[2].as<openfl::geom::ColorTransform>(),
                         runtime::isTrue(a[3]), runtime::fromDynamic<AtlasSprite::Cameras>(a[4]));
        return Dynamic();
    }, 2, 5, {nullptr, false, nullptr});
    b.method("applyFilter", +[](runtime::Object* o, runtime::Args a) -> Dynamic {
        auto* filterRenderer = a[0].as<animatlas::display::AtlasSpriteFilterRenderer>();
        auto* bounds = a[3].as<openfl::geom::Rectangle>();
        // The method takes references, so a null or wrongly typed argument has to be refused
        // before it is dereferenced. The script's own rectangle is the one that gets widened.
        if (!filterRenderer || !bounds) runtime::throwError("Null Object Reference");
        return Dynamic(self(o).applyFilter(*filterRenderer, runtime::fromDynamic<runtime::Ref<openfl::display::BitmapData>>(a[1]),
                                           runtime::fromDynamic<runtime::Ref<runtime::ArrayObj>>(a[2]), *bounds));
    }, 4, 4);
    b.method("renderFilter", +[](runtime::Object* o, runtime::Args a) -> Dynamic {
        auto* camera = a[0].as<flixel::FlxCamera>();
        auto* target = a[2].as<flixel::graphics::frames::FlxFrame>();
        auto* matrix = a[3].as<flixel::math::FlxMatrix>();
        auto* filterRenderer = a[4].as<animatlas::display::AtlasSpriteFilterRenderer>();
        if (!camera || !target || !matrix || !filterRenderer) runtime::throwError("Null Object Reference");
        self(o).renderFilter(*camera, runtime::fromDynamic<runtime::Ref<runtime::ArrayObj>>(a[1]), *target, *matrix, *filterRenderer);
        return Dynamic();
    }, 5, 5);
    b.method("limbOnScreen", +[](runtime::Object* o, runtime::Args a) {
        auto* limb = a[0].as<flixel::graphics::frames::FlxFrame>();
        auto* m = a[1].as<openfl::geom::Matrix>();
        // A missing limb or matrix gives false, while a missing camera is passed on and means the
        // main one.
        return Dynamic(limb && m && self(o).limbOnScreen(*limb, *m, a[2].as<flixel::FlxCamera>()));
    }, 2, 3, {nullptr});
}
