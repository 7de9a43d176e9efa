#pragma once
// The frame collection of an animation atlas: one frame per sprite of its sprite-map pages,
// found by the sprite's name, read from an atlas folder, a zip archive or one page. The same
// class reads the sprite sheets of other tools (XML, texture-packer JSON, property lists,
// sheet scripts) into the framework's atlas frame collection.
//
// Frames are shared views on their page graphics; a page collection stays attached to its
// graphic while the graphics cache keeps the graphic, so a page is parsed once. Paths named
// by the files (page images, sheet images) are read only inside the game's asset and mod
// trees, and a page image only inside its atlas folder.
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "runtime/ArrayObj.h"

namespace animatlas::frames {

class AtlasSpriteFrames : public flixel::graphics::frames::FlxAtlasFrames {
    LUMEN_OBJECT(AtlasSpriteFrames)

    using Graphic = runtime::Ref<flixel::graphics::FlxGraphic>;
    using Frame = runtime::Ref<flixel::graphics::frames::FlxFrame>;
    using Atlas = runtime::Ref<flixel::graphics::frames::FlxAtlasFrames>;

    AtlasSpriteFrames();

    // The distinct graphics of the collections merged in, in first-merged order.
    std::vector<Graphic> parents;

    // Entries of the zip atlas being loaded (the atlas player stores them); the next zip
    // read takes its pages from here and clears it.
    static runtime::Ref<runtime::ArrayObj> zip;
    // Free for scripts; nothing here reads it.
    static runtime::Dynamic data;

    // Appends other's frames (shared); a name already held now finds the newer frame.
    runtime::Ref<AtlasSpriteFrames> animateConcat(const runtime::Ref<flixel::graphics::frames::FlxFramesCollection>& other);

    // All pages of an atlas folder or ".zip" archive; never null, possibly empty.
    static runtime::Ref<AtlasSpriteFrames> fromTextureAtlas(const std::string& path);
    // One parsed page with its image (a path, bitmap or graphic); never null.
    static runtime::Ref<AtlasSpriteFrames> fromAnimateAtlas(const runtime::Dynamic& page, const runtime::Dynamic& image);
    // The frame of one "SPRITE" object of a page.
    static Frame textureAtlasHelper(const Graphic& graphic, const runtime::Dynamic& sprite, const runtime::Dynamic& meta);
    static int32_t max(int32_t a, int32_t b) { return a >= b ? a : b; }
    std::string toString() const { return "AtlasSpriteFrames"; }

    // Other tools' sheets. The first argument is a path or an already parsed description;
    // the image, when given, replaces the one the description names. Null when the
    // description or its image is missing, or when a frame lies far outside its picture.
    static Atlas fromSparrow(const runtime::Dynamic& source, const runtime::Dynamic& image = {});
    static Atlas fromSparrowXml(const pugi::xml_node& root, const runtime::Dynamic& image);
    static Atlas fromJson(const runtime::Dynamic& source, const runtime::Dynamic& image = {});
    static Atlas fromEdgeAnimate(const runtime::Dynamic& source, const runtime::Dynamic& image = {});
    static Atlas fromStarling(const runtime::Dynamic& source, const runtime::Dynamic& image = {});
    static Atlas fromCocos2D(const std::string& source, const runtime::Dynamic& image = {});
    // Never null; a sheet with a frame far outside its picture adds nothing.
    static Atlas fromEaselJS(const std::string& source, const runtime::Dynamic& image = {});
    static void texturePackerHelper(const std::string& name, const runtime::Dynamic& entry, const Atlas& target);
    static void starlingHelper(const std::string& name, const runtime::Dynamic& entry, const Atlas& target);
    static void cocosHelper(const std::string& name, const runtime::Dynamic& entry, const Atlas& target);
};

}  // namespace animatlas::frames
