#pragma once
// A group of basics updated and drawn in order. Removing leaves a null slot unless spliced,
// so indices of other members stay put; `add` refills the first null slot. While the group
// draws, members without cameras of their own draw on the group's cameras.
#include <functional>
#include <vector>

#include "flixel/FlxBasic.h"

namespace flixel::group {

class FlxTypedGroup : public FlxBasic {
    LUMEN_OBJECT(FlxTypedGroup)
    explicit FlxTypedGroup(int32_t maxSize = 0);

    std::vector<runtime::Ref<FlxBasic>> members;
    int32_t maxSize = 0;

    int32_t get_length() const { return length_; }
    runtime::Dynamic get_members() const;

    runtime::Ref<FlxBasic> add(const runtime::Ref<FlxBasic>& basic);
    runtime::Ref<FlxBasic> insert(int32_t position, const runtime::Ref<FlxBasic>& basic);
    runtime::Ref<FlxBasic> remove(const runtime::Ref<FlxBasic>& basic, bool splice);
    runtime::Ref<FlxBasic> replace(const runtime::Ref<FlxBasic>& oldObject, const runtime::Ref<FlxBasic>& newObject);
    // A dead member to reuse, or a new one from the factory or class (added to the group).
    runtime::Ref<FlxBasic> recycle(const runtime::Dynamic& objectClass, const runtime::Dynamic& factory, bool force, bool revive);
    int32_t indexOf(const runtime::Ref<FlxBasic>& basic) const;
    bool contains(const runtime::Ref<FlxBasic>& basic) const { return indexOf(basic) >= 0; }
    runtime::Ref<FlxBasic> getFirstAvailable(const runtime::Dynamic& objectClass, bool force);
    int32_t getFirstNull() const;
    runtime::Ref<FlxBasic> getFirstExisting() const;
    runtime::Ref<FlxBasic> getFirstAlive() const;
    runtime::Ref<FlxBasic> getFirstDead() const;
    int32_t countLiving() const;
    int32_t countDead() const;
    runtime::Ref<FlxBasic> getRandom(int32_t startIndex, int32_t length) const;
    // Sorts members with a comparison function (order, a, b) -> Int, as FlxSort.byY does.
    void sort(const runtime::Dynamic& function, int32_t order);
    void sortBy(const std::function<bool(const runtime::Ref<FlxBasic>&, const runtime::Ref<FlxBasic>&)>& less);
    void forEach(const runtime::Dynamic& function, bool recurse);
    void forEachAlive(const runtime::Dynamic& function, bool recurse);
    void forEachDead(const runtime::Dynamic& function, bool recurse);
    void forEachExists(const runtime::Dynamic& function, bool recurse);
    void each(const std::function<void(FlxBasic&)>& fn) const;
    void clear();

    void update(double elapsed) override;
    // Members lie all over the heap, and a long group (the notes in play) waits on memory
    // more than it computes: loops over one fetch the member some places after `i` early, and
    // the objects it points at (fetchParts) once it is in.
    static void fetchAhead(const std::vector<runtime::Ref<FlxBasic>>& list, size_t i);
    void draw() override;
    void destroy() override;
    void kill() override;
    void revive() override;
    void setCameras(CameraList cameras) override;

protected:
    // Hooks for groups that transform members (sprite groups).
    virtual void preAdd(FlxBasic&) {}
    int32_t length_ = 0;
};

}  // namespace flixel::group
