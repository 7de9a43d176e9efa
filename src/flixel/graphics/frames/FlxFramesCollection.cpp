/*
 * Keeps frames in a list and maps names to positions in it. The add methods build a frame, fill it
 * in and hand it to pushFrame, the one place here where the list and the map grow together. Since
 * the map stores positions, frames must not be removed or reordered without rebuilding it. Lookups
 * that find nothing give null, or -1 for an index.
 */
#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::graphics::frames {

FlxFramesCollection::FlxFramesCollection(runtime::Ref<FlxGraphic> parent) : parent(std::move(parent)) {}

runtime::Ref<FlxFrame> FlxFramesCollection::getByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : frames[it->second];
}

runtime::Ref<FlxFrame> FlxFramesCollection::getByIndex(int32_t index) const {
    // The -1 that getIndexByName gives for an unknown name is turned into null here.
    return index >= 0 && static_cast<size_t>(index) < frames.size() ? frames[index] : nullptr;
}

int32_t FlxFramesCollection::getIndexByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : static_cast<int32_t>(it->second);
}

void FlxFramesCollection::pushFrame(runtime::Ref<FlxFrame> frame, bool overwriteHash) {
    if (!frame) return;
    noteWrite();
    // The size before the push is the new frame's position, so this must come before push_back,
    // which also moves the frame away. On a repeated name the first frame keeps the name unless
    // overwriteHash is set; the other is still reachable by index. The name is read only now, so a
    // later rename does not change the lookup.
    if (!frame->name.empty() && (overwriteHash || !byName_.count(frame->name))) byName_[frame->name] = frames.size();
    frames.push_back(std::move(frame));
}

runtime::Ref<FlxFrame> FlxFramesCollection::addSpriteSheetFrame(const runtime::Ref<math::FlxRect>& region) {
    auto f = runtime::make<FlxFrame>(parent);
    if (region) f->frame->copyFrom(region);
    // The source size equals the region, so nothing counts as trimmed. The frame has no name and
    // is found by index only.
    f->sourceSize->set(f->frame->width, f->frame->height);
    pushFrame(f);
    return f;
}

runtime::Ref<FlxFrame> FlxFramesCollection::addAtlasFrame(const runtime::Ref<math::FlxRect>& region, const runtime::Ref<math::FlxPoint>& sourceSize,
                                                          const runtime::Ref<math::FlxPoint>& offset, const std::string& name, double angle,
                                                          bool flipX, bool flipY, double duration) {
    // A name already taken returns the existing frame, and the new region, size and other
    // arguments are ignored.
    if (!name.empty() && exists(name)) return getByName(name);
    auto f = runtime::make<FlxFrame>(parent, angle, flipX, flipY, duration);
    f->name = name;
    if (region) f->frame->copyFrom(region);
    // Without a source size the shown size is used, which needs the angle and region set first: a
    // 30 x 50 region at -90 gives 50 x 30.
    if (sourceSize) f->sourceSize->copyFrom(sourceSize);
    else f->sourceSize->set(f->displayWidth(), f->displayHeight());
    if (offset) f->offset->copyFrom(offset);
    // A frame without area is still pushed, so the frames after it keep their place in the sheet's
    // order.
    if (f->frame->width <= 0 || f->frame->height <= 0) f->type = FlxFrame::Type::EMPTY;
    pushFrame(f);
    return f;
}

runtime::Ref<FlxFrame> FlxFramesCollection::addEmptyFrame(const runtime::Ref<math::FlxRect>& size) {
    auto f = runtime::make<FlxFrame>(parent);
    f->type = FlxFrame::Type::EMPTY;
    if (size) f->sourceSize->set(size->width, size->height);
    pushFrame(f);
    return f;
}

runtime::Ref<FlxFramesCollection> FlxFramesCollection::addAtlas(const runtime::Ref<FlxFramesCollection>& other, bool overwriteHash) {
    if (other)
        for (const auto& f : other->frames) pushFrame(f, overwriteHash);
    return this;
}

void FlxFramesCollection::destroy() {
    noteWrite();
    // Only the references are dropped; the frames are not destroyed, as another collection may
    // hold them through addAtlas.
    frames.clear();
    byName_.clear();
    parent = nullptr;
    markDestroyed();
}

}  // namespace flixel::graphics::frames

LUMEN_CLASS(flixel::graphics::frames::FlxFramesCollection, "flixel.graphics.frames.FlxFramesCollection", void) {
    using flixel::graphics::frames::FlxFramesCollection;
    b.constructor<runtime::Ref<flixel::graphics::FlxGraphic>>({nullptr});
    b.var<&FlxFramesCollection::parent>("parent");
    b.property<&FlxFramesCollection::get_frames>("frames");
    b.property<&FlxFramesCollection::get_numFrames>("numFrames");
    b.method<&FlxFramesCollection::getByName>("getByName");
    b.method<&FlxFramesCollection::getByIndex>("getByIndex");
    b.method<&FlxFramesCollection::getIndexByName>("getIndexByName");
    b.method<&FlxFramesCollection::exists>("exists");
    b.method<&FlxFramesCollection::addSpriteSheetFrame>("addSpriteSheetFrame");
    b.method<&FlxFramesCollection::addAtlasFrame>("addAtlasFrame", {std::string(), 0.0, false, false, 0.0});
    b.method<&FlxFramesCollection::addEmptyFrame>("addEmptyFrame");
    b.method<&FlxFramesCollection::addAtlas>("addAtlas", {false});
    // Bound by hand so that a script gets the pushed frame back, which the C++ method does not
    // return.
    b.method("pushFrame", +[](runtime::Object* o, runtime::Args a) -> runtime::Dynamic {
        auto* self = static_cast<FlxFramesCollection*>(o);
        runtime::Ref<flixel::graphics::frames::FlxFrame> f(a[0].as<flixel::graphics::frames::FlxFrame>());
        self->pushFrame(f, a.size() > 1 && runtime::isTrue(a[1]));
        return runtime::Dynamic(f);
    }, 1, 2, {false});
    b.method<&FlxFramesCollection::destroy>("destroy");
}
