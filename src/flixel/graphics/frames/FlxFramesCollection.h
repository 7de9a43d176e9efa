#pragma once
// A set of frames on one graphic, in sheet order and by name. Built by the atlas and grid
// readers; sprites show one frame of it at a time. Every change to the frames or their
// names goes through pushFrame or destroy, which note the write (Object::noteWrite) for a
// cache that drew from the collection, from a script or from C++ alike.
#include <string>
#include <unordered_map>
#include <vector>

#include "flixel/graphics/frames/FlxFrame.h"

namespace flixel::graphics::frames {

class FlxFramesCollection : public runtime::Object {
    LUMEN_OBJECT(FlxFramesCollection)
    explicit FlxFramesCollection(runtime::Ref<FlxGraphic> parent = nullptr);

    runtime::Ref<FlxGraphic> parent;
    std::vector<runtime::Ref<FlxFrame>> frames;

    int32_t get_numFrames() const { return static_cast<int32_t>(frames.size()); }
    runtime::Dynamic get_frames() const { return runtime::toDynamic(frames); }
    runtime::Ref<FlxFrame> getByName(const std::string& name) const;
    runtime::Ref<FlxFrame> getByIndex(int32_t index) const;
    int32_t getIndexByName(const std::string& name) const;
    bool exists(const std::string& name) const { return byName_.count(name) != 0; }

    // A frame of a region of the bitmap, shown untrimmed.
    runtime::Ref<FlxFrame> addSpriteSheetFrame(const runtime::Ref<math::FlxRect>& region);
    // A frame of a sheet: its region, the picture's full size, where the region sits in it,
    // its name, how it is stored turned or flipped and how long it shows.
    runtime::Ref<FlxFrame> addAtlasFrame(const runtime::Ref<math::FlxRect>& region, const runtime::Ref<math::FlxPoint>& sourceSize,
                                         const runtime::Ref<math::FlxPoint>& offset, const std::string& name, double angle, bool flipX,
                                         bool flipY, double duration);
    runtime::Ref<FlxFrame> addEmptyFrame(const runtime::Ref<math::FlxRect>& size);
    // Appends another collection's frames (several sheets behind one sprite).
    runtime::Ref<FlxFramesCollection> addAtlas(const runtime::Ref<FlxFramesCollection>& other, bool overwriteHash);
    void pushFrame(runtime::Ref<FlxFrame> frame, bool overwriteHash = false);
    void destroy();

private:
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace flixel::graphics::frames
