/*
 * Turns sprite sheets of several formats into frame collections. Texture atlases, read from a
 * folder, a zip or a single page, gather the sprites of all their pages in one AtlasSpriteFrames
 * that can span many pictures. The other readers find the picture with `sheetPicture` and fill a
 * plain FlxAtlasFrames; apart from the script reader they go through `attachedOrRead`, which
 * reuses a collection already on the graphic. Frames are checked against their picture: a bad
 * atlas page throws, while a bad sheet of another format is logged and left out.
 */
#include "animatlas/frames/AtlasSpriteFrames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "animatlas/data/AnimationData.h"
#include "animatlas/frames/PropertyList.h"
#include "animatlas/zip/Zip.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "lenientjson/LenientJsonParser.h"
#include "openfl/display/BitmapData.h"
#include "openfl/utils/Assets.h"
#include "runtime/AnonObj.h"
#include "runtime/JsonReader.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace animatlas::frames {

using flixel::graphics::FlxGraphic;
using flixel::graphics::frames::FlxAtlasFrames;
using flixel::graphics::frames::FlxFrame;
using flixel::graphics::frames::FlxFramesCollection;
using flixel::math::FlxPoint;
using flixel::math::FlxRect;
using runtime::Dynamic;
using runtime::Ref;

// Entries placed here are used by the next zip read in place of the file, and that read empties
// the field.
runtime::Ref<runtime::ArrayObj> AtlasSpriteFrames::zip;
runtime::Dynamic AtlasSpriteFrames::data;

namespace {

using data::AnimationData;

// A field of a parsed object; null when absent or when the value is no object.
Dynamic member(const Dynamic& obj, const char* key) {
    runtime::AnonObj* o = obj.anonPtr();
    return o ? o->get(runtime::Symbol(key)) : Dynamic();
}

// A field the format requires: reading through a missing one is a null reference.
Dynamic need(const Dynamic& obj, const char* key) {
    // A field that is present but null throws just like a missing one.
    Dynamic v = member(obj, key);
    if (v.isNull()) runtime::throwError("Null Object Reference");
    return v;
}

std::string textOf(const Dynamic& v) { return AnimationData::asText(v).value_or(""); }

void logError(const std::string& text) { flixel::FlxG::log()->error(Dynamic(text)); }

std::string withoutLeadingBom(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

// Cuts the mark wherever it stands, for text from a zip; the folder reader takes off only a
// leading one. The search starts over after each cut, so a mark formed by the two joined ends goes
// too.
std::string withoutBoms(std::string text) {
    for (size_t at; (at = text.find("\xEF\xBB\xBF")) != std::string::npos;) text.erase(at, 3);
    return text;
}

// The text after the last "." of the last path element ("" without one).
std::string extensionOf(const std::string& path) {
    // The folder part is cut off first so that a dot in it does not count: "a.b/hero" has no
    // extension, and "a/hero.v2.zip" has "zip". The case is kept.
    size_t slash = path.find_last_of('/');
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = last.find_last_of('.');
    return dot == std::string::npos ? "" : last.substr(dot + 1);
}

std::string readTextOrFail(const std::string& path) {
    std::optional<std::string> text = backend::SafePath::readText(path);
    if (!text) runtime::throwError("Could not read " + path);
    return *text;
}

// The graphic of a sheet's picture given as a graphic, a bitmap or a path inside the game's
// trees; null when none is given, and null with a line naming the sheet and the picture when
// the picture is missing or does not load.
Ref<FlxGraphic> sheetPicture(const Dynamic& image, const std::string& sheet) {
    // No picture given is not logged here. A path is checked before the bitmap front end sees it,
    // so a missing file and a picture that fails to load get different messages.
    if (image.isNull()) return nullptr;
    if (image.isString() && !backend::SafePath::isFile(image.stringValue())) {
        logError(sheet + ": its picture " + image.stringValue() + " is missing; the sheet is refused");
        return nullptr;
    }
    Ref<FlxGraphic> graphic = flixel::FlxG::bitmap()->add(image, false, "");
    if (!graphic) logError(sheet + ": its picture " + runtime::toString(image) + " does not load; the sheet is refused");
    return graphic;
}

// The atlas collection attached to a graphic with no border, whoever built it.
Ref<FlxAtlasFrames> attachedAtlas(const Ref<FlxGraphic>& graphic) { return FlxAtlasFrames::findFrame(graphic); }

// Splits at every separator, as the sheet formats' path rules do.
std::vector<std::string> split(const std::string& s, char sep) {
    // Empty parts are kept and the result has at least one element, so callers may use `back` or
    // `pop_back` without a check: "a//b" gives "a", "" and "b", and "" gives one empty part.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

std::string join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
    return out;
}

// The description's path with its last element replaced by the image name it holds.
std::string besideDescription(const std::string& descriptionPath, const std::string& imageName) {
    // "images/hero.json" with "hero.png" gives "images/hero.png"; a path without a folder gives
    // just the image name.
    std::vector<std::string> parts = split(descriptionPath, '/');
    parts.back() = imageName;
    return join(parts, "/");
}

// The frames of a page's sprites, a name already held keeping its first frame. A sprite far
// outside the page refuses the page, as it does a sheet.
void addSprites(const Dynamic& page, const Ref<FlxGraphic>& graphic, AtlasSpriteFrames& target) {
    runtime::ArrayObj* sprites = member(member(page, "ATLAS"), "SPRITES").arrayPtr();
    // A page without a sprite list, or one whose graphic did not load, adds nothing and raises no
    // error.
    if (!sprites || !graphic) return;
    const Dynamic meta = member(page, "meta");
    for (const Dynamic& item : sprites->items) {
        Dynamic sprite = member(item, "SPRITE");
        if (sprite.isNull()) continue;
        Ref<FlxFrame> frame = AtlasSpriteFrames::textureAtlasHelper(graphic, sprite, meta);
        const FlxRect& r = *frame->frame;
        // The offsets passed are 0 because this format has no trimming data for its sprites.
        if (!FlxAtlasFrames::fitsPicture(*graphic, r.x, r.y, r.width, r.height, frame->sourceSize->x, frame->sourceSize->y, 0, 0)) {
            const auto text = [](double v) { return runtime::toString(Dynamic(v)); };
            runtime::throwError("the sprite map's sprite \"" + frame->name + "\" (" + text(r.width) + " x " + text(r.height) + " at " + text(r.x) +
                                ", " + text(r.y) + ") does not fit its picture (" + std::to_string(graphic->get_width()) + " x " +
                                std::to_string(graphic->get_height()) + ")");
        }
        // Sprites without a name are all added, since the rule of the first one winning applies
        // only to named ones.
        if (frame->name.empty() || !target.exists(frame->name)) target.pushFrame(frame);
    }
}

// Reads one page and merges it into the result. A graphic that already carries an atlas collection
// is not read again: its frames are used and the page's own sprite list is ignored.
void buildPage(const Dynamic& page, const Dynamic& image, AtlasSpriteFrames& result) {
    Ref<FlxGraphic> graphic = flixel::FlxG::bitmap()->add(image, false, "");
    if (!graphic) return;
    Ref<FlxAtlasFrames> pageFrames = attachedAtlas(graphic);
    if (!pageFrames) {
        auto made = runtime::make<AtlasSpriteFrames>();
        made->parent = graphic;
        // The sprites are read before the collection is attached, so a page that throws leaves no
        // half-filled collection on the graphic for a later read to find.
        addSprites(page, graphic, *made);
        pageFrames = made;
    }
    graphic->addFrameCollection(pageFrames);
    result.animateConcat(pageFrames);
}

// Only logs; the caller still returns the empty collection, not null.
void reportIfEmpty(const AtlasSpriteFrames& result) {
    if (result.frames.empty())
        logError("the Frames parsing couldn't parse any of the frames, it's completely empty! \n Maybe you misspelled the Path?");
}

// Reads every page description in a folder together with the picture it names. A missing folder,
// an unreadable description or invalid JSON throws, while a missing picture skips only its own
// page.
Ref<AtlasSpriteFrames> fromFolder(const std::string& path) {
    if (!backend::SafePath::isDirectory(path)) runtime::throwError("Folder not found: " + path);
    auto result = runtime::make<AtlasSpriteFrames>();
    std::vector<std::string> pages;
    for (const std::string& name : backend::SafePath::list(path)) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The prefix must match in case but the extension need not, so "spritemap1.JSON" is a page
        // and "Spritemap1.json" is not. The length check keeps `size() - 5` from wrapping around
        // on short names.
        if (name.rfind("spritemap", 0) == 0 && lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".json") == 0) pages.push_back(name);
    }
    // Pages sort by the one character after "spritemap", so spritemap10 sorts with 1.
    auto key = [](const std::string& name) { return name.size() > 9 && name[9] >= '0' && name[9] <= '9' ? name[9] - '0' : 0; };
    // A name with no digit in that place counts as 0, so "spritemap.json" comes before
    // "spritemap1.json". The stable sort keeps the listing order among equal keys.
    if (pages.size() > 1) std::stable_sort(pages.begin(), pages.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });

    struct Page {
        Dynamic json;
        std::string image;
        Ref<openfl::display::BitmapData> bitmap;
    };
    std::vector<Page> loaded;
    // All descriptions are parsed and all pictures loaded before the first page is built, so a
    // broken description throws before any of the pages has been registered or merged.
    for (const std::string& name : pages) {
        Page p;
        p.json = runtime::parseJson(withoutLeadingBom(readTextOrFail(path + "/" + name)), path + "/" + name);
        p.image = textOf(member(member(p.json, "meta"), "image"));
        std::string imagePath = path + "/" + p.image;
        if (backend::SafePath::isFile(imagePath)) p.bitmap = openfl::display::BitmapData::fromFile(imagePath);
        loaded.push_back(std::move(p));
    }
    for (const Page& p : loaded) {
        // A picture that is absent and one that failed to load both end up here as null.
        if (!p.bitmap) {
            logError("the image called \"" + p.image + "\" does not exist in Path " + path + ", maybe you changed the image Path somewhere else?");
            continue;
        }
        buildPage(p.json, Dynamic(p.bitmap), *result);
    }
    reportIfEmpty(*result);
    return result;
}

// Reads the pages of an archive. The path is opened only when no entries were handed over in
// `zip`; taking them with `exchange` means they serve one read, and the next one opens its file
// again.
Ref<AtlasSpriteFrames> fromZip(const std::string& path) {
    auto result = runtime::make<AtlasSpriteFrames>();
    Ref<runtime::ArrayObj> entries = std::exchange(AtlasSpriteFrames::zip, nullptr);
    if (!entries) entries = zip::Zip::unzip(zip::Zip::readZip(readTextOrFail(path)));

    // Pages by full name and images by bare name, in archive order; a later entry replaces
    // an earlier one of the same name.
    std::vector<std::pair<std::string, Dynamic>> pages;
    // These pointers refer to objects owned by `entries`, which must stay alive until the last
    // image is decoded.
    std::vector<std::pair<std::string, const zip::ZipEntry*>> images;
    auto put = [](auto& list, const std::string& name, auto value) {
        for (auto& [k, v] : list)
            if (k == name) return void(v = value);
        list.emplace_back(name, value);
    };
    // Every .json entry is parsed, even one that turns out not to be a page, so broken JSON
    // anywhere in the archive throws. Entries with other extensions are passed over.
    for (const Dynamic& item : entries->items) {
        const zip::ZipEntry* e = item.as<zip::ZipEntry>();
        if (!e) continue;
        std::string ext = extensionOf(e->fileName);
        if (ext == "json")
            put(pages, e->fileName, runtime::parseJson(withoutBoms(e->data), e->fileName));
        else if (ext == "png")
            put(images, e->fileName.substr(e->fileName.find_last_of('/') + 1), e);
    }
    for (const auto& [name, page] : pages) {
        Dynamic meta = member(page, "meta");
        if (meta.isNull()) continue;  // not a page (the animation file read directly, say)
        // Images are matched by bare name because the description names its picture without a
        // folder: an entry "skins/spritemap1.png" is found as "spritemap1.png". Two images with
        // one bare name in different folders therefore collide.
        std::string imageName = textOf(member(meta, "image"));
        auto found = std::find_if(images.begin(), images.end(), [&](const auto& i) { return i.first == imageName; });
        if (found == images.end()) {
            logError("the Image called \"" + imageName + "\" isnt in this zip file!");
            continue;
        }
        const std::string& bytes = found->second->data;
        auto bitmap = openfl::display::BitmapData::fromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (!bitmap) {
            logError("the Image called \"" + imageName + "\" in this zip file could not be decoded");
            continue;
        }
        // The sprites go straight into the result, without a collection for each picture. A sprite
        // name found in two pages thus keeps the frame of the page read first.
        addSprites(page, flixel::FlxG::bitmap()->add(Dynamic(bitmap), false, ""), *result);
    }
    return result;
}

}  // namespace

// Starts without a graphic, because the frames may come from several pictures. `buildPage` sets
// the parent of the collections it makes for single pages.
AtlasSpriteFrames::AtlasSpriteFrames() : FlxAtlasFrames(nullptr) {}

// Merges another collection into this one and returns this one, so calls can be chained. A null
// argument changes nothing.
Ref<AtlasSpriteFrames> AtlasSpriteFrames::animateConcat(const Ref<FlxFramesCollection>& other) {
    if (!other) return this;
    // Each picture is listed once, compared by identity, however many collections share it.
    if (other->parent && std::find(parents.begin(), parents.end(), other->parent) == parents.end()) parents.push_back(other->parent);
    // The frame objects themselves are shared with the other collection, not copied. The flag lets
    // a frame take over a name that is already held.
    for (const Ref<FlxFrame>& f : other->frames) pushFrame(f, true);
    return this;
}

// Only the lower-case extension "zip" selects the archive reader. Any other path is taken as a
// folder and throws if it is not one.
Ref<AtlasSpriteFrames> AtlasSpriteFrames::fromTextureAtlas(const std::string& path) {
    return extensionOf(path) == "zip" ? fromZip(path) : fromFolder(path);
}

Ref<AtlasSpriteFrames> AtlasSpriteFrames::fromAnimateAtlas(const Dynamic& page, const Dynamic& image) {
    auto result = runtime::make<AtlasSpriteFrames>();
    // A string must name an existing file. For one that does not, no page is built and the empty
    // collection is logged and returned.
    if (!image.isString() || backend::SafePath::isFile(image.stringValue())) buildPage(page, image, *result);
    reportIfEmpty(*result);
    return result;
}

// The sprite's w and h describe the area as it lies in the picture. A rotated sprite of 30 x 80
// keeps that rectangle, gets the source size 80 x 30 and is turned by -90 degrees when drawn.
AtlasSpriteFrames::Frame AtlasSpriteFrames::textureAtlasHelper(const Graphic& graphic, const Dynamic& sprite, const Dynamic&) {
    bool rotated = AnimationData::asFlag(member(sprite, "rotated"));
    double x = runtime::toFloat(member(sprite, "x"));
    double y = runtime::toFloat(member(sprite, "y"));
    double w = runtime::toFloat(member(sprite, "w"));
    double h = runtime::toFloat(member(sprite, "h"));
    auto frame = runtime::make<FlxFrame>(graphic);
    frame->name = textOf(member(sprite, "name"));
    frame->sourceSize->set(std::trunc(rotated ? h : w), std::trunc(rotated ? w : h));
    frame->frame->set(x, y, w, h);
    if (rotated) frame->angle = -90;
    return frame;
}

}  // namespace animatlas::frames

// ---- Other tools' sheets ----------------------------------------------------------------

namespace animatlas::frames {
namespace {

// An asset of the asset libraries (mod files are not assets).
bool isAsset(const std::string& path) { return openfl::utils::Assets::exists(path, std::nullopt); }

// An asset that gives no text throws here, so the parsers after it can count on a string.
std::string assetText(const std::string& path) {
    Dynamic text = openfl::utils::Assets::getText(path);
    if (!text.isString()) runtime::throwError("Could not read " + path);
    return text.stringValue();
}

// The main readers' rule for every frame of a sheet just read; false, with a line naming the
// first frame that breaks it, refuses the sheet.
bool fitsItsPicture(const FlxAtlasFrames& atlas, const FlxGraphic& graphic) {
    for (const Ref<FlxFrame>& f : atlas.frames) {
        const FlxRect& r = *f->frame;
        if (FlxAtlasFrames::fitsPicture(graphic, r.x, r.y, r.width, r.height, f->sourceSize->x, f->sourceSize->y, f->offset->x, f->offset->y))
            continue;
        logError("the frame \"" + f->name + "\" does not fit its picture (" + std::to_string(graphic.get_width()) + " x " +
                 std::to_string(graphic.get_height()) + "); the sheet is refused");
        return false;
    }
    return true;
}

// The collection already attached to the graphic, else the one `fill` reads, attached only when
// its frames fit the picture (null when they do not, so a later read tries again).
template <class Fill>
Ref<FlxAtlasFrames> attachedOrRead(const Ref<FlxGraphic>& graphic, Fill&& fill) {
    // The lookup comes before any reading: when the graphic already has a collection, `fill` is
    // not called, even if this sheet describes other frames.
    if (Ref<FlxAtlasFrames> found = attachedAtlas(graphic)) return found;
    auto made = runtime::make<FlxAtlasFrames>(graphic);
    fill(made);
    // The check comes before attaching, because an attached collection would be returned by every
    // later call without being checked again.
    if (!fitsItsPicture(*made, *graphic)) return nullptr;
    graphic->addFrameCollection(made);
    return made;
}

// Keeps an absent attribute apart from an empty one; pugixml's `value` returns an empty string for
// both.
std::optional<std::string> attribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? std::optional<std::string>(a.value()) : std::nullopt;
}

std::string required(const pugi::xml_node& node, const char* name) {
    auto a = attribute(node, name);
    if (!a) runtime::throwError(std::string(node.name()) + " is missing attribute " + name);
    return *a;
}

// Positions and sizes in the picture keep their fractions, while the trim numbers of a Sparrow
// frame are read as integers.
double realOf(const std::string& text) { return runtime::parseFloat(text); }
double wholeOf(const std::string& text) { return AnimationData::asInt(Dynamic(text)); }

// Adds one frame for each SubTexture element. A missing required attribute throws an error that
// names it.
void addSparrowFrames(const pugi::xml_node& root, FlxAtlasFrames& atlas) {
    for (pugi::xml_node sub = root.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
        std::string name = required(sub, "name");
        double x = realOf(required(sub, "x"));
        double y = realOf(required(sub, "y"));
        // The presence of "width" decides the naming for both sides, so an element with "width"
        // but no "height" throws even if it has "h".
        bool sized = attribute(sub, "width").has_value();
        double w = realOf(required(sub, sized ? "width" : "w"));
        double h = realOf(required(sub, sized ? "height" : "h"));
        bool trimmed = attribute(sub, "frameX").has_value();
        // A side of 0 becomes 1 here, so that the empty frame made below still has a size. When
        // trim data is present it replaces this rectangle.
        auto size = FlxRect::get(0, 0, w == 0 ? 1 : w, h == 0 ? 1 : h);
        if (trimmed) {
            // Read in this order, so the first missing one is the one reported.
            double fx = wholeOf(required(sub, "frameX"));
            double fy = wholeOf(required(sub, "frameY"));
            double fw = wholeOf(required(sub, "frameWidth"));
            size->set(fx, fy, fw, wholeOf(required(sub, "frameHeight")));
        }
        // Nothing can be cut from the picture for a frame without area. It is still added, as an
        // empty frame, so the sheet's frame count and order hold.
        if (w == 0 || h == 0) {
            atlas.addEmptyFrame(size);
            continue;
        }
        bool rotated = attribute(sub, "rotated") == "true";
        // An untrimmed rotated region of 30 x 80 has the upright source size 80 x 30. Trim data
        // already gives the upright size, so it is not swapped.
        auto sourceSize = rotated && !trimmed ? FlxPoint::get(size->height, size->width) : FlxPoint::get(size->width, size->height);
        // The sheet stores the trim as a negative position: frameX = -5 means the piece starts 5
        // pixels into the source, hence the changed sign.
        atlas.addAtlasFrame(FlxRect::get(x, y, w, h), sourceSize, FlxPoint::get(-size->x, -size->y), name, rotated ? -90 : 0,
                            attribute(sub, "flipX") == "true", attribute(sub, "flipY") == "true", 0);
    }
}

// The frames of a Sparrow sheet read from its root element; `sheet` names it in the log.
Ref<FlxAtlasFrames> sparrowAtlas(const pugi::xml_node& root, const Dynamic& image, const std::string& sheet) {
    Ref<FlxGraphic> graphic = sheetPicture(image, sheet);
    if (!graphic) return nullptr;
    return attachedOrRead(graphic, [&](const Ref<FlxAtlasFrames>& atlas) { addSparrowFrames(root, *atlas); });
}

// Numbers of a brace list from a property list: its items as reals, NaN past the end.
double item(const Dynamic& list, size_t i) {
    runtime::ArrayObj* a = list.arrayPtr();
    if (!a) runtime::throwError("Null Object Reference");
    return i < a->items.size() ? runtime::parseFloat(runtime::fromDynamic<std::string>(a->items[i])) : NAN;
}

// A property-list frame whose picture, `width` x `height` upright, was trimmed from a source
// picture: the sheet gives the shift of its centre from the source's centre, y pointing up,
// and the frame's offset is where its top left corner lies in the source.
void addPlistFrame(FlxAtlasFrames& target, const std::string& name, double x, double y, double width, double height, double sourceWidth,
                   double sourceHeight, double shiftX, double shiftY, bool rotated) {
    // A rotated picture lies on its side in the sheet, so the rectangle swaps its sides while the
    // offset is still worked out upright. For a 60 x 40 piece of a 100 x 80 source shifted by (5,
    // 10), the offset is 20 + 5 = 25 and 20 - 10 = 10.
    auto rect = rotated ? FlxRect::get(x, y, height, width) : FlxRect::get(x, y, width, height);
    target.addAtlasFrame(rect, FlxPoint::get(sourceWidth, sourceHeight),
                         FlxPoint::get((sourceWidth - width) / 2 + shiftX, (sourceHeight - height) / 2 - shiftY), name, rotated ? -90 : 0, false,
                         false, 0);
}

// Serves the two layouts that differ only in their key names. The region list holds x, y, width
// and height. A missing rotation key means upright, but the other three entries are required and
// throw before the frame is added.
void plistFrame(const std::string& name, const Dynamic& entry, FlxAtlasFrames& target, const char* rotatedKey, const char* sourceKey,
                const char* offsetKey, const char* regionKey) {
    bool rotated = runtime::isTrue(member(entry, rotatedKey));
    Dynamic source = need(entry, sourceKey), offset = need(entry, offsetKey), region = need(entry, regionKey);
    addPlistFrame(target, name, item(region, 0), item(region, 1), item(region, 2), item(region, 3), item(source, 0), item(source, 1),
                  item(offset, 0), item(offset, 1), rotated);
}

// The oldest property-list layout, one number a key and never rotated. Some of its writers
// stored a source size as a negative number, which stands for the same size.
void numbersPlistFrame(const std::string& name, const Dynamic& entry, FlxAtlasFrames& target) {
    // Going through `need` makes a missing number throw, so it cannot slip into the sizes.
    auto number = [&](const char* key) { return runtime::toFloat(need(entry, key)); };
    addPlistFrame(target, name, number("x"), number("y"), number("width"), number("height"), std::abs(number("originalWidth")),
                  std::abs(number("originalHeight")), number("offsetX"), number("offsetY"), false);
}

// The sheet's path with the extension of its last element, if any, replaced by ".png".
std::string pictureNamedAsSheet(const std::string& path) {
    // A dot before the last slash belongs to a folder: "a.b/hero" becomes "a.b/hero.png", and
    // "skins/hero.plist" becomes "skins/hero.png".
    const size_t slash = path.find_last_of('/'), dot = path.find_last_of('.');
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot)) + ".png";
}

// The given image, else the picture a property-list sheet names beside it; a sheet without
// metadata (the oldest layout) names none and has its picture under its own name. Null, with a
// line naming the sheet, when its metadata names none.
Dynamic plistImage(const Dynamic& image, const Dynamic& metadata, const std::string& path) {
    if (!image.isNull()) return image;
    if (metadata.isNull()) return Dynamic(pictureNamedAsSheet(path));
    // The first non-empty string of the three wins. The name is looked up beside the sheet, so
    // "skins/hero.plist" with "hero.png" gives "skins/hero.png".
    for (const Dynamic& name : {member(member(metadata, "target"), "name"), member(metadata, "textureFileName"), member(metadata, "realTextureFileName")})
        if (name.isString() && !name.stringValue().empty()) return Dynamic(besideDescription(path, name.stringValue()));
    logError(path + ": the sheet names no picture (textureFileName in its metadata); the sheet is refused");
    return Dynamic();
}

}  // namespace

// Returns null when the source is not a path or the file is missing, but throws when the file
// exists and its XML cannot be read. Without an image, the root's imagePath names one beside the
// sheet.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromSparrow(const Dynamic& source, const Dynamic& image) {
    if (!source.isString()) return nullptr;
    const std::string& path = source.stringValue();
    if (!backend::SafePath::isFile(path)) return nullptr;
    pugi::xml_document doc;
    std::string text = readTextOrFail(path);
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
    if (!ok) runtime::throwError(std::string("Invalid XML: ") + ok.description() + " at offset " + std::to_string(ok.offset));
    pugi::xml_node root = doc.document_element();
    if (!root) runtime::throwError("Null Object Reference");
    // A missing imagePath turns into a file name "null", which `sheetPicture` then normally
    // reports as a missing picture.
    Dynamic img = image.isNull() ? Dynamic(besideDescription(path, attribute(root, "imagePath").value_or("null"))) : image;
    return sparrowAtlas(root, img, path);
}

// For a document the caller has already parsed. There is no path to look beside, so without an
// image the result is null.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromSparrowXml(const pugi::xml_node& root, const Dynamic& image) {
    return sparrowAtlas(root, image, "the Sparrow sheet");
}

// Takes the path of a JSON asset or an already parsed description. Only a path can supply the
// picture by itself, through `meta.image`; with a parsed description the image is required and its
// absence is logged.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromJson(const Dynamic& source, const Dynamic& image) {
    Dynamic description = source;
    Dynamic img = image;
    if (source.isString()) {
        const std::string& path = source.stringValue();
        if (!isAsset(path)) return nullptr;
        description = runtime::parseJson(readTextOrFail(path), path);
        // The "meta" object is required only here: a sheet without it can still be read when the
        // caller gives the image.
        if (img.isNull()) img = Dynamic(besideDescription(path, textOf(member(need(description, "meta"), "image"))));
    } else if (img.isNull()) {
        logError("The Path isn't a String but a Json, you need to set an image if you use Jsons!");
        return nullptr;
    }
    Ref<FlxGraphic> graphic = sheetPicture(img, source.isString() ? source.stringValue() : "the JSON sheet");
    if (!graphic) return nullptr;
    return attachedOrRead(graphic, [&](const Atlas& atlas) {
        // The frames come either as a list whose entries carry a "filename", or as an object whose
        // keys are the names. Any other value adds no frames.
        Dynamic frames = member(description, "frames");
        if (runtime::ArrayObj* list = frames.arrayPtr()) {
            for (const Dynamic& entry : list->items) texturePackerHelper(textOf(member(entry, "filename")), entry, atlas);
        } else if (runtime::AnonObj* hash = frames.anonPtr()) {
            for (const auto& f : hash->fields()) texturePackerHelper(f.name.str(), f.value, atlas);
        }
    });
}

AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromEdgeAnimate(const Dynamic& source, const Dynamic& image) {
    // A string starting with "{" is the JSON text itself, not a path. It is passed on parsed, so
    // the caller must then give the image.
    if (source.isString() && source.stringValue().rfind('{', 0) == 0) return fromJson(runtime::parseJson(source.stringValue()), image);
    return fromJson(source, image);
}

// Takes the path of a property-list asset or a parsed description. The metadata is required only
// when a path comes without an image; a parsed description without an image gives null.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromStarling(const Dynamic& source, const Dynamic& image) {
    Dynamic description = source;
    Dynamic img = image;
    if (source.isString()) {
        const std::string& path = source.stringValue();
        if (!isAsset(path)) return nullptr;
        description = Dynamic(PropertyList::parse(assetText(path)));
        if (img.isNull()) img = plistImage(img, need(description, "metadata"), path);
        if (img.isNull()) return nullptr;
    } else if (img.isNull()) {
        return nullptr;
    }
    Ref<FlxGraphic> graphic = sheetPicture(img, source.isString() ? source.stringValue() : "the Starling sheet");
    if (!graphic) return nullptr;
    return attachedOrRead(graphic, [&](const Atlas& atlas) {
        if (runtime::AnonObj* frames = member(description, "frames").anonPtr())
            for (const auto& f : frames->fields()) starlingHelper(f.name.str(), f.value, atlas);
    });
}

// Chooses the frame layout from the sheet's format number. For formats 1 and 2 the path is handed
// on and the sheet is parsed again there. Comparing a null format with a number is simply false,
// so a sheet without one goes on below.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromCocos2D(const std::string& source, const Dynamic& image) {
    if (!isAsset(source)) return nullptr;
    Dynamic description = Dynamic(PropertyList::parse(assetText(source)));
    const Dynamic metadata = member(description, "metadata");
    const Dynamic format = member(metadata, "format");
    // Formats 1 and 2 use the Starling keys; 3, or none given, the Cocos2D ones; 0, or no
    // metadata at all, one number a key.
    if (runtime::equals(format, Dynamic(1)) || runtime::equals(format, Dynamic(2))) return fromStarling(Dynamic(source), image);
    const bool numbers = metadata.isNull() || runtime::equals(format, Dynamic(0));
    Dynamic img = plistImage(image, metadata, source);
    if (img.isNull()) return nullptr;
    Ref<FlxGraphic> graphic = sheetPicture(img, source);
    if (!graphic) return nullptr;
    return attachedOrRead(graphic, [&](const Atlas& atlas) {
        if (runtime::AnonObj* frames = member(description, "frames").anonPtr())
            for (const auto& f : frames->fields()) {
                if (numbers)
                    numbersPlistFrame(f.name.str(), f.value, *atlas);
                else
                    cocosHelper(f.name.str(), f.value, atlas);
            }
    });
}

// Collects the frames of every sprite sheet created in a script. A sheet with a missing or
// unsuitable picture is skipped and the others still count. The result is never null, only empty
// when nothing was found.
AtlasSpriteFrames::Atlas AtlasSpriteFrames::fromEaselJS(const std::string& source, const Dynamic& image) {
    // No graphic is set, since each sheet in the script may have a picture of its own.
    auto result = runtime::make<FlxAtlasFrames>(nullptr);
    // A script the asset library does not hold adds nothing.
    Dynamic text = isAsset(source) ? openfl::utils::Assets::getText(source) : Dynamic();
    if (!text.isString()) return result;
    const std::string& script = text.stringValue();
    std::vector<std::string> folder = split(source, '/');
    folder.pop_back();
    // One reader over the whole script, from each sheet's "{" on: a sheet's object may go on
    // over the lines after its own. Keys are bare or quoted, strings in either quotes hold any
    // character.
    auto reader = runtime::make<lenientjson::LenientJsonParser>(script, Dynamic("sheet script"));
    reader->cutsRings = true;
    int32_t lineNumber = 0;
    for (size_t start = 0; start < script.size();) {
        // The last line may have no newline; the limit then makes the end of the script its end,
        // and `start` moves past it to stop the loop.
        const size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view line(script.data() + start, end - start);
        const size_t lineStart = start;
        start = end + 1;
        ++lineNumber;
        const size_t marker = line.find("new createjs.SpriteSheet({");
        if (marker == std::string::npos) continue;
        // The line's indentation is no part of the name.
        const size_t nameStart = std::min(line.find_first_not_of(" \t"), marker);
        std::string name(line.substr(nameStart, line.find('.', nameStart) - nameStart));
        std::replace(name.begin(), name.end(), '_', ' ');
        // The reader needs a position in the whole script, so the brace's place in the line is
        // added to where the line starts. The line number is set as well, because the reader has
        // not gone through the lines before it.
        reader->set_pos(static_cast<int32_t>(lineStart + line.find('{', marker)));
        reader->currentLine = lineNumber;
        Dynamic sheet = reader->doParse();

        // An image given by the caller is used for every sheet in the script. Otherwise the first
        // entry of the sheet's own list is taken, relative to the script's folder.
        std::string imagePath = image.isNull() ? join(folder, "/") + "/" + runtime::toString(member(sheet, "images").arrayPtr()
                                                                                                  ? member(sheet, "images").arrayPtr()->get(0)
                                                                                                  : Dynamic())
                                               : runtime::toString(image);
        Ref<FlxGraphic> graphic = sheetPicture(Dynamic(imagePath), source);
        if (!graphic) continue;
        // This collection is not attached to the graphic: it only gathers one sheet's frames so
        // that they can be checked together.
        auto sheetFrames = runtime::make<FlxAtlasFrames>(graphic);
        if (runtime::ArrayObj* frames = member(sheet, "frames").arrayPtr())
            for (size_t k = 0; k < frames->items.size(); ++k) {
                runtime::ArrayObj* f = frames->items[k].arrayPtr();
                auto at = [&](int i) { return f ? runtime::toFloat(f->get(i)) : 0.0; };
                // An entry holds x, y, width and height, then at places 5 and 6 the registration
                // point, whose sign is turned to get the offset: -3 and -7 there place the piece
                // at (3, 7). Place 4 is not used.
                sheetFrames->addAtlasFrame(FlxRect::get(at(0), at(1), at(2), at(3)), FlxPoint::get(at(2), at(3)), FlxPoint::get(-at(5), -at(6)),
                                           name + std::to_string(k), 0, false, false, 0);
            }
        // One frame that does not fit drops its whole sheet before any of it reaches the result.
        if (!fitsItsPicture(*sheetFrames, *graphic)) continue;
        // When two sheets produce the same frame name, the one that comes first in the script is
        // kept.
        for (const Ref<FlxFrame>& f : sheetFrames->frames)
            if (!result->exists(f->name)) result->pushFrame(f);
    }
    return result;
}

// Here the frame's w and h are upright, so a rotated 30 x 80 frame covers 80 x 30 in the picture
// and the rectangle's sides are swapped. The x and y of "spriteSourceSize" say where the trimmed
// piece lies in the full source. All three objects are required; a missing one throws.
void AtlasSpriteFrames::texturePackerHelper(const std::string& name, const Dynamic& entry, const Atlas& target) {
    Dynamic source = need(entry, "sourceSize"), spriteSource = need(entry, "spriteSourceSize"), frame = need(entry, "frame");
    bool rotated = AnimationData::asFlag(member(entry, "rotated"));
    auto num = [](const Dynamic& o, const char* k) { return runtime::toFloat(member(o, k)); };
    auto rect = rotated ? FlxRect::get(num(frame, "x"), num(frame, "y"), num(frame, "h"), num(frame, "w"))
                        : FlxRect::get(num(frame, "x"), num(frame, "y"), num(frame, "w"), num(frame, "h"));
    target->addAtlasFrame(rect, FlxPoint::get(num(source, "w"), num(source, "h")), FlxPoint::get(num(spriteSource, "x"), num(spriteSource, "y")),
                          name, rotated ? -90 : 0, false, false, 0);
}

// Reads a frame under the keys that `fromStarling` expects; the layout of the numbers is the same
// as for `cocosHelper`.
void AtlasSpriteFrames::starlingHelper(const std::string& name, const Dynamic& entry, const Atlas& target) {
    plistFrame(name, entry, *target, "rotated", "sourceSize", "offset", "frame");
}

// The "textureRect" size is taken as upright, and a rotated frame has its sides swapped in
// `addPlistFrame`.
void AtlasSpriteFrames::cocosHelper(const std::string& name, const Dynamic& entry, const Atlas& target) {
    plistFrame(name, entry, *target, "textureRotated", "spriteSourceSize", "spriteOffset", "textureRect");
}

}  // namespace animatlas::frames

LUMEN_CLASS(animatlas::frames::AtlasSpriteFrames, "animatlas.frames.AtlasSpriteFrames", flixel::graphics::frames::FlxAtlasFrames) {
    using animatlas::frames::AtlasSpriteFrames;
    using runtime::Dynamic;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<AtlasSpriteFrames>(); }, 0, 0);
    b.var<&AtlasSpriteFrames::parents>("parents");
    b.method<&AtlasSpriteFrames::animateConcat>("animateConcat");
    b.method<&AtlasSpriteFrames::toString>("toString");
    // Exposed so that a script can hand over unzipped entries before it calls `fromTextureAtlas`.
    b.staticVar<&AtlasSpriteFrames::zip>("zip");
    b.staticVar<&AtlasSpriteFrames::data>("data");
    b.staticMethod<&AtlasSpriteFrames::max>("max");
    b.staticMethod<&AtlasSpriteFrames::fromTextureAtlas>("fromTextureAtlas");
    b.staticMethod<&AtlasSpriteFrames::fromAnimateAtlas>("fromAnimateAtlas");
    b.staticMethod<&AtlasSpriteFrames::textureAtlasHelper>("textureAtlasHelper", {Dynamic()});
    // The null default lets a script leave out the image, and the reader then looks for the one
    // the sheet names.
    b.staticMethod<&AtlasSpriteFrames::fromSparrow>("fromSparrow", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::fromJson>("fromJson", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::fromStarling>("fromStarling", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::fromCocos2D>("fromCocos2D", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::fromEaselJS>("fromEaselJS", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::fromEdgeAnimate>("fromEdgeAnimate", {Dynamic()});
    b.staticMethod<&AtlasSpriteFrames::cocosHelper>("cocosHelper");
    b.staticMethod<&AtlasSpriteFrames::starlingHelper>("starlingHelper");
    b.staticMethod<&AtlasSpriteFrames::texturePackerHelper>("texturePackerHelper");
}
