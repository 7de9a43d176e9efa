/*
 * Turns a picture and a text description of its sheet into a collection of named frames, for
 * Sparrow XML, packer text lines and TexturePacker JSON. Each reader gets the graphic, then the
 * text with a cache key, and returns the collection the graphic already holds under that key.
 * Otherwise it parses, checks each frame against the picture and stores the result on the graphic.
 * Each format puts its own prefix on the key, so one description read two ways does not mix.
 * Storing comes last, so a refused sheet leaves nothing in the cache.
 */
#include "flixel/graphics/frames/FlxAtlasFrames.h"

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <sstream>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/RegularFile.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace flixel::graphics::frames {

namespace {

constexpr size_t kMaxDescription = 64u << 20;

// The description's text and a cache key: a path is read, anything else is the text itself.
bool describe(const runtime::Dynamic& description, std::string& text, std::string& key) {
    if (!description.isString()) return false;
    const std::string& d = description.stringValue();
    // Text that is long, spans lines or holds < or { is not tried as a path, so inline XML and
    // JSON skip the file read. A one-line packer text such as a = 0 0 8 8 passes these tests and
    // is tried as a file first.
    if (d.size() < 4096 && d.find('\n') == std::string::npos && d.find('<') == std::string::npos && d.find('{') == std::string::npos) {
        if (std::optional<std::string> file = runtime::RegularFile::read(d)) {
            text = std::move(*file);
            key = "file:" + d;
            return text.size() <= kMaxDescription;
        }
        // A packer line needs an equals sign, so a string without one cannot be inline text
        // either; with one it falls through and is taken as the text.
        if (d.find('=') == std::string::npos) return false;  // a path to nothing
    }
    text = d;
    // Hash and length stand in for the text, which keeps the key short however large the sheet is.
    key = "text:" + std::to_string(std::hash<std::string>{}(d)) + ":" + std::to_string(d.size());
    return text.size() <= kMaxDescription;
}

runtime::Ref<FlxGraphic> graphicOf(const runtime::Dynamic& source) {
    auto g = FlxG::bitmap()->add(source, false, "");
    // A destroyed graphic counts as none, so no frames are built or cached on it.
    return g && !g->isDestroyed() ? g : nullptr;
}

// A miss and a collection of another class both give null, which sends the reader on to parse.
runtime::Ref<FlxAtlasFrames> cached(const runtime::Ref<FlxGraphic>& g, const std::string& key) {
    if (auto c = g->cachedFrames(key))
        if (auto* a = dynamic_cast<FlxAtlasFrames*>(c.get())) return runtime::Ref<FlxAtlasFrames>(a);
    return nullptr;
}

double num(const runtime::Dynamic& obj, const char* field, double fallback = 0) {
    auto* a = obj.anonPtr();
    if (!a) return fallback;
    const runtime::Dynamic v = a->get(runtime::Symbol(field));
    return v.isNumber() ? v.number() : fallback;
}

runtime::Dynamic field(const runtime::Dynamic& obj, const char* name) {
    auto* a = obj.anonPtr();
    return a ? a->get(runtime::Symbol(name)) : runtime::Dynamic();
}

void logMisfit(const char* reader, const std::string& name, const FlxGraphic& g) {
    LUMEN_LOG(std::string(reader) + " atlas: frame \"" + name + "\" does not fit its picture (" + std::to_string(g.get_width()) + " x " +
              std::to_string(g.get_height()) + "); the sheet is refused");
}

}  // namespace

bool FlxAtlasFrames::fitsPicture(const FlxGraphic& g, double x, double y, double w, double h, double fullWidth, double fullHeight,
                                 double offsetX, double offsetY) {
    // For a 2048 x 1024 picture the limit is 16384, as 4 * 2048 is less, and a region may end at
    // most 16384 / 4 = 4096 past the edge, so x + w may reach 6144. An 8192 wide picture raises
    // the limit to 32768.
    const double limit = std::max(16384.0, 4.0 * std::max(g.get_width(), g.get_height()));
    const auto within = [limit](double v) { return std::isfinite(v) && std::abs(v) <= limit; };
    return within(x) && within(y) && within(w) && within(h) && within(fullWidth) && within(fullHeight) && within(offsetX) &&
           within(offsetY) && x + w <= g.get_width() + limit / 4 && y + h <= g.get_height() + limit / 4;
}

runtime::Ref<FlxAtlasFrames> FlxAtlasFrames::findFrame(const runtime::Ref<FlxGraphic>& graphic) {
    if (!graphic) return nullptr;
    // The plain key holds the first Sparrow atlas built on the graphic. Without it any atlas will
    // do, packer and JSON ones included; tile grids fail the cast and are passed over.
    if (auto c = graphic->cachedFrames("sparrow"))
        if (auto* a = dynamic_cast<FlxAtlasFrames*>(c.get())) return runtime::Ref<FlxAtlasFrames>(a);
    for (const auto& c : graphic->frameCollections())
        if (auto* a = dynamic_cast<FlxAtlasFrames*>(c.get())) return runtime::Ref<FlxAtlasFrames>(a);
    return nullptr;
}

runtime::Ref<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(const runtime::Dynamic& source, const runtime::Dynamic& description) {
    auto g = graphicOf(source);
    if (!g) return nullptr;
    // A sheet already read from this path is not read again (menus load one per letter).
    if (description.isString())
        if (auto c = cached(g, "sparrow:file:" + description.stringValue())) return c;
    std::string text, key;
    if (!describe(description, text, key)) return nullptr;
    key = "sparrow:" + key;
    if (auto c = cached(g, key)) return c;
    pugi::xml_document doc;
    const auto result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        LUMEN_LOG(std::string("Sparrow atlas: ") + result.description());
        return nullptr;
    }
    auto atlas = doc.child("TextureAtlas");
    if (!atlas) {
        LUMEN_LOG("Sparrow atlas: no TextureAtlas element");
        return nullptr;
    }
    auto frames = runtime::make<FlxAtlasFrames>(g);
    for (auto sub : atlas.children("SubTexture")) {
        // pugixml reads a missing attribute as 0, so an entry without a width becomes an empty
        // frame, not an error.
        const double x = sub.attribute("x").as_double(), y = sub.attribute("y").as_double();
        const double w = sub.attribute("width").as_double(), h = sub.attribute("height").as_double();
        const bool rotated = sub.attribute("rotated").as_bool();
        // The presence of frameX decides, not its value: with frameX="0" the full size still comes
        // from frameWidth and frameHeight.
        const bool trimmed = sub.attribute("frameX") != nullptr;
        auto region = runtime::make<math::FlxRect>(x, y, w, h);
        runtime::Ref<math::FlxPoint> size, offset;
        if (trimmed) {
            size = runtime::make<math::FlxPoint>(sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double());
            // Sparrow gives the trim as a negative shift, while offset is where the region sits in
            // the full picture: frameX -10 with width 80 and frameWidth 100 puts the region at 10
            // to 90.
            offset = runtime::make<math::FlxPoint>(-sub.attribute("frameX").as_double(), -sub.attribute("frameY").as_double());
        } else {
            // Width and height here describe the region as it lies on the sheet, so a turned 30 x
            // 50 region shows a 50 x 30 picture.
            size = rotated ? runtime::make<math::FlxPoint>(h, w) : runtime::make<math::FlxPoint>(w, h);
            offset = runtime::make<math::FlxPoint>(0, 0);
        }
        if (!fitsPicture(*g, x, y, w, h, size->x, size->y, offset->x, offset->y)) {
            logMisfit("Sparrow", sub.attribute("name").as_string(), *g);
            return nullptr;
        }
        // A repeated name adds nothing: addAtlasFrame hands back the earlier frame and the first
        // entry stands.
        frames->addAtlasFrame(region, size, offset, sub.attribute("name").as_string(), rotated ? -90 : 0, sub.attribute("flipX").as_bool(),
                              sub.attribute("flipY").as_bool(), 0);
    }
    g->cacheFrames(key, frames);
    // Only the first atlas takes the plain key, so findFrame keeps giving the same one when more
    // sheets are read for this graphic.
    if (!g->cachedFrames("sparrow")) g->cacheFrames("sparrow", frames);
    return frames;
}

runtime::Ref<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(const runtime::Dynamic& source, const runtime::Dynamic& description) {
    auto g = graphicOf(source);
    std::string text, key;
    if (!g || !describe(description, text, key)) return nullptr;
    key = "packer:" + key;
    if (auto c = cached(g, key)) return c;
    auto frames = runtime::make<FlxAtlasFrames>(g);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = line.substr(0, eq);
        // On a blank name find_last_not_of gives npos, and npos + 1 is 0, so the whole name is
        // erased. The frame is then added without a name and can be reached by index only.
        name.erase(name.find_last_not_of(" \t\r") + 1);
        name.erase(0, name.find_first_not_of(" \t"));
        std::istringstream nums(line.substr(eq + 1));
        double x, y, w, h;
        // A line without four leading numbers is skipped, whereas a misfit below refuses the whole
        // sheet.
        if (!(nums >> x >> y >> w >> h)) continue;
        if (!fitsPicture(*g, x, y, w, h, w, h, 0, 0)) {
            logMisfit("Packer", name, *g);
            return nullptr;
        }
        frames->addAtlasFrame(runtime::make<math::FlxRect>(x, y, w, h), runtime::make<math::FlxPoint>(w, h), runtime::make<math::FlxPoint>(0, 0),
                              name, 0, false, false, 0);
    }
    g->cacheFrames(key, frames);
    return frames;
}

runtime::Ref<FlxAtlasFrames> FlxAtlasFrames::fromTexturePackerJson(const runtime::Dynamic& source, const runtime::Dynamic& description,
                                                                   bool useFrameDuration) {
    auto g = graphicOf(source);
    std::string text, key;
    if (!g || !describe(description, text, key)) return nullptr;
    // Timed and untimed readings of one sheet differ in their frames' durations, so they are
    // cached apart.
    key = std::string(useFrameDuration ? "json+time:" : "json:") + key;
    if (auto c = cached(g, key)) return c;
    runtime::Dynamic json;
    try {
        json = runtime::parseJson(text);
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("TexturePacker atlas: ") + e.what());
        return nullptr;
    }
    auto frames = runtime::make<FlxAtlasFrames>(g);
    // The lambda cannot return from the reader itself, so it raises this flag. Later entries are
    // then ignored and the sheet is dropped after the loop.
    bool misfit = false;
    auto add = [&](const std::string& name, const runtime::Dynamic& f) {
        const runtime::Dynamic rect = field(f, "frame");
        if (misfit || !rect.isAnon()) return;
        const bool rotated = runtime::isTrue(field(f, "rotated"));
        const double x = num(rect, "x"), y = num(rect, "y"), w = num(rect, "w"), h = num(rect, "h");
        // `frame` gives the picture's size; a rotated one lies turned on the sheet.
        auto region = rotated ? runtime::make<math::FlxRect>(x, y, h, w) : runtime::make<math::FlxRect>(x, y, w, h);
        const runtime::Dynamic source = field(f, "sourceSize"), placed = field(f, "spriteSourceSize");
        // Without sourceSize the frame counts as untrimmed and its own size is used; without
        // spriteSourceSize the offset is 0, 0. The offset is already positive and needs no change
        // of sign.
        auto size = runtime::make<math::FlxPoint>(num(source, "w", w), num(source, "h", h));
        auto offset = runtime::make<math::FlxPoint>(num(placed, "x"), num(placed, "y"));
        if (!fitsPicture(*g, x, y, w, h, size->x, size->y, offset->x, offset->y)) {
            logMisfit("TexturePacker", name, *g);
            misfit = true;
            return;
        }
        // The sheet counts in milliseconds and frames in seconds: 100 becomes 0.1.
        const double duration = useFrameDuration ? num(f, "duration") / 1000.0 : 0;
        frames->addAtlasFrame(region, size, offset, name, rotated ? -90 : 0, false, false, duration);
    };
    const runtime::Dynamic list = field(json, "frames");
    // In the array form each entry names itself by filename; in the hash form the field's name is
    // the frame's name.
    if (auto* arr = list.arrayPtr()) {
        for (const auto& f : arr->items) add(runtime::toString(field(f, "filename")), f);
    } else if (auto* hash = list.anonPtr()) {
        for (const auto& f : hash->fields()) add(f.name.str(), f.value);
    } else {
        LUMEN_LOG("TexturePacker atlas: no frames");
        return nullptr;
    }
    if (misfit) return nullptr;
    g->cacheFrames(key, frames);
    return frames;
}

}  // namespace flixel::graphics::frames

LUMEN_CLASS(flixel::graphics::frames::FlxAtlasFrames, "flixel.graphics.frames.FlxAtlasFrames", flixel::graphics::frames::FlxFramesCollection) {
    using flixel::graphics::frames::FlxAtlasFrames;
    b.staticMethod<&FlxAtlasFrames::fromSparrow>("fromSparrow");
    b.staticMethod<&FlxAtlasFrames::fromSpriteSheetPacker>("fromSpriteSheetPacker");
    b.staticMethod<&FlxAtlasFrames::fromTexturePackerJson>("fromTexturePackerJson", {false});
    b.staticMethod<&FlxAtlasFrames::findFrame>("findFrame");
}
