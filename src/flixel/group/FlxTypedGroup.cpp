/*
 * Keeps an ordered list of basics and passes update, draw, kill, revive, camera and destroy calls
 * down to them. Lookups, adding and recycling all work on `members`, where a null entry is a free
 * slot rather than a member. Calls that change the size of the list also set `length_`, which
 * counts free slots too. update and draw walk the live list by index, while each and the forEach
 * family walk a copy. The block at the end binds the group for scripts.
 */
#include "flixel/group/FlxTypedGroup.h"

#include <algorithm>
#include <optional>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxRandom.h"
#include "runtime/Access.h"
#include "runtime/ClassInfo.h"
#include "runtime/ListSnapshot.h"
#include "runtime/Prefetch.h"
#include "runtime/Values.h"

namespace flixel::group {

namespace {

// Draw-time cameras: members without their own list use the group's while it draws.
class DefaultCamerasScope {
public:
    // A group without its own cameras leaves the defaults alone, so a nested group inherits those
    // of the group drawing it.
    explicit DefaultCamerasScope(const FlxBasic& g) : active_(g.hasOwnCameras()) {
        if (!active_) return;
        list_.emplace(g.getCameras());
        previous_ = &FlxCamera::defaultCameras();
        // The defaults are held by plain pointer, so the list behind it has to outlive the
        // drawing; `list_` keeps it for as long as the scope lives.
        FlxCamera::setDefaultCameras(&list_->items());
    }
    // Runs before `list_` is destroyed, so the defaults never point at a dead list. Nested scopes
    // unwind in reverse order, each putting back what it found.
    ~DefaultCamerasScope() {
        if (active_) FlxCamera::setDefaultCameras(previous_);
    }

private:
    bool active_;
    std::optional<runtime::ListSnapshot<runtime::Ref<FlxCamera>>> list_;
    const std::vector<runtime::Ref<FlxCamera>>* previous_ = nullptr;
};

}  // namespace

// A negative size becomes 0, which the size checks below read as unlimited.
FlxTypedGroup::FlxTypedGroup(int32_t maxSize) : maxSize(std::max(0, maxSize)) {}

runtime::Dynamic FlxTypedGroup::get_members() const { return runtime::toDynamic(members); }

// Null and duplicates come straight back. The basic is also returned when the group is full, so
// the result does not tell whether it was added.
runtime::Ref<FlxBasic> FlxTypedGroup::add(const runtime::Ref<FlxBasic>& basic) {
    if (!basic || indexOf(basic) >= 0) return basic;
    const int32_t slot = getFirstNull();
    // Free slots are tried before the size limit, as filling one does not grow the list: with
    // maxSize 3 and [a, null, c], adding d gives [a, d, c].
    if (slot >= 0) {
        preAdd(*basic);
        members[slot] = basic;
        if (slot >= length_) length_ = slot + 1;
        return basic;
    }
    if (maxSize > 0 && static_cast<int32_t>(members.size()) >= maxSize) return basic;
    preAdd(*basic);
    members.push_back(basic);
    length_ = static_cast<int32_t>(members.size());
    return basic;
}

// The position is clamped, so a negative one means the front and one past the end appends.
runtime::Ref<FlxBasic> FlxTypedGroup::insert(int32_t position, const runtime::Ref<FlxBasic>& basic) {
    if (!basic || indexOf(basic) >= 0) return basic;
    position = std::clamp(position, 0, static_cast<int32_t>(members.size()));
    // A free slot at the position is filled in place and nothing shifts; otherwise everything from
    // there on moves up by one. Into [a, null, c], inserting d at 1 gives [a, d, c], but at 2
    // gives [a, null, d, c].
    if (position < static_cast<int32_t>(members.size()) && !members[position]) {
        preAdd(*basic);
        members[position] = basic;
        return basic;
    }
    if (maxSize > 0 && static_cast<int32_t>(members.size()) >= maxSize) return basic;
    preAdd(*basic);
    members.insert(members.begin() + position, basic);
    length_ = static_cast<int32_t>(members.size());
    return basic;
}

// Without splice the length stays the same, and update or draw loops in progress keep their place.
// Splicing shifts later members down by one.
runtime::Ref<FlxBasic> FlxTypedGroup::remove(const runtime::Ref<FlxBasic>& basic, bool splice) {
    const int32_t i = indexOf(basic);
    if (i < 0) return basic;
    if (splice) {
        members.erase(members.begin() + i);
        length_ = static_cast<int32_t>(members.size());
    } else {
        members[i] = nullptr;
    }
    return basic;
}

// Null here means that nothing was replaced: the old object is not a member, or the new one is
// null. The new object takes over the same index and so the same place in the draw order.
runtime::Ref<FlxBasic> FlxTypedGroup::replace(const runtime::Ref<FlxBasic>& oldObject, const runtime::Ref<FlxBasic>& newObject) {
    const int32_t i = indexOf(oldObject);
    if (i < 0 || !newObject) return nullptr;
    preAdd(*newObject);
    members[i] = newObject;
    return newObject;
}

// Compares references in a linear search. Null gives -1 even when there are free slots;
// getFirstNull finds those.
int32_t FlxTypedGroup::indexOf(const runtime::Ref<FlxBasic>& basic) const {
    if (!basic) return -1;
    auto it = std::find(members.begin(), members.end(), basic);
    return it == members.end() ? -1 : static_cast<int32_t>(it - members.begin());
}

// Without a class, the first member that does not exist will do. With one, force demands exactly
// that class, while otherwise a subclass also matches.
runtime::Ref<FlxBasic> FlxTypedGroup::getFirstAvailable(const runtime::Dynamic& objectClass, bool force) {
    const runtime::ClassInfo* c = objectClass.classPtr();
    for (auto& m : members)
        if (m && !m->exists && (!c || (force ? m->classInfo() == c : runtime::isOfClass(runtime::Dynamic(m), c)))) return m;
    return nullptr;
}

int32_t FlxTypedGroup::getFirstNull() const {
    for (size_t i = 0; i < members.size(); ++i)
        if (!members[i]) return static_cast<int32_t>(i);
    return -1;
}

runtime::Ref<FlxBasic> FlxTypedGroup::getFirstExisting() const {
    for (auto& m : members)
        if (m && m->exists) return m;
    return nullptr;
}

runtime::Ref<FlxBasic> FlxTypedGroup::getFirstAlive() const {
    for (auto& m : members)
        if (m && m->exists && m->alive) return m;
    return nullptr;
}

runtime::Ref<FlxBasic> FlxTypedGroup::getFirstDead() const {
    for (auto& m : members)
        if (m && !m->alive) return m;
    return nullptr;
}

// Gives -1 when there are no members at all, free slots aside, and 0 when there are members but
// none is living.
int32_t FlxTypedGroup::countLiving() const {
    int32_t n = -1;
    for (auto& m : members)
        if (m) {
            if (n < 0) n = 0;
            if (m->exists && m->alive) ++n;
        }
    return n;
}

int32_t FlxTypedGroup::countDead() const {
    int32_t n = -1;
    for (auto& m : members)
        if (m) {
            if (n < 0) n = 0;
            if (!m->alive) ++n;
        }
    return n;
}

// Picks from an inclusive index range, and a free slot in it can come back as null. A length of 0
// or less runs to the end of the list.
runtime::Ref<FlxBasic> FlxTypedGroup::getRandom(int32_t start, int32_t length) const {
    if (members.empty()) return nullptr;
    start = std::clamp(start, 0, static_cast<int32_t>(members.size()) - 1);
    // With 5 members, start 1 and length 2 give end 2, so index 1 or 2 is picked; length 10 is cut
    // to end 4.
    const int32_t end = length <= 0 ? static_cast<int32_t>(members.size()) - 1 : std::min<int32_t>(start + length - 1, members.size() - 1);
    return members[FlxG::random()->intRange(start, end, {})];
}

// Tries three sources in order: the front member if the group is at its limit, then a member that
// does not exist, then a newly made one. The revive flag affects reused members only.
runtime::Ref<FlxBasic> FlxTypedGroup::recycle(const runtime::Dynamic& objectClass, const runtime::Dynamic& factory, bool force, bool revive) {
    auto make = [&]() -> runtime::Ref<FlxBasic> {
        runtime::Dynamic made;
        // The factory wins over the class when both are given.
        if (factory.isFunction()) made = runtime::call(factory, {});
        else if (const runtime::ClassInfo* c = objectClass.classPtr()) made = runtime::Dynamic(c->create({}));
        return runtime::Ref<FlxBasic>(made.as<FlxBasic>());
    };
    if (maxSize > 0 && static_cast<int32_t>(members.size()) >= maxSize) {
        // A full group hands out its members in turn.
        if (members.empty()) return nullptr;
        auto m = members.front();
        // Moving the front to the back makes the next call take the following member: [a, b, c]
        // hands out a and becomes [b, c, a]. This changes the draw order too, and the class,
        // factory and force are ignored on this path.
        std::rotate(members.begin(), members.begin() + 1, members.end());
        if (m && revive) m->revive();
        return m;
    }
    if (auto m = getFirstAvailable(objectClass, force)) {
        if (revive) m->revive();
        return m;
    }
    auto m = make();
    if (m) add(m);
    return m;
}

void FlxTypedGroup::sortBy(const std::function<bool(const runtime::Ref<FlxBasic>&, const runtime::Ref<FlxBasic>&)>& less) {
    std::stable_sort(members.begin(), members.end(), less);
}

// Does nothing without a function. The sort is stable, so members that compare equal keep their
// order and do not swap places from frame to frame.
void FlxTypedGroup::sort(const runtime::Dynamic& function, int32_t order) {
    if (!function.isFunction()) return;
    std::stable_sort(members.begin(), members.end(), [&](const runtime::Ref<FlxBasic>& a, const runtime::Ref<FlxBasic>& b) {
        runtime::Dynamic args[] = {order, runtime::Dynamic(a), runtime::Dynamic(b)};
        // A negative result puts a first. With order -1, a function that returns `order` when a.y
        // < b.y sorts by rising y.
        return runtime::toInt(runtime::call(function, args)) < 0;
    });
}

// The copy holds a reference to each member, so `fn` may add or remove members without upsetting
// the loop.
void FlxTypedGroup::each(const std::function<void(FlxBasic&)>& fn) const {
    auto copy = members;
    for (auto& m : copy)
        if (m) fn(*m);
}

namespace {
// Shared by the forEach family. `pick` is tested before descending, so a nested group that fails
// it is skipped with all its contents. One that passes has its members visited first and is then
// passed to `fn` itself.
void visit(FlxTypedGroup& g, const runtime::Dynamic& fn, bool recurse, const std::function<bool(const FlxBasic&)>& pick) {
    if (!fn.isFunction()) return;
    auto copy = g.members;
    for (auto& m : copy) {
        if (!m || !pick(*m)) continue;
        if (recurse)
            if (auto* sub = dynamic_cast<FlxTypedGroup*>(m.get())) visit(*sub, fn, true, pick);
        runtime::Dynamic args[] = {runtime::Dynamic(m)};
        runtime::call(fn, args);
    }
}
}  // namespace

void FlxTypedGroup::forEach(const runtime::Dynamic& fn, bool recurse) {
    visit(*this, fn, recurse, [](const FlxBasic&) { return true; });
}
void FlxTypedGroup::forEachAlive(const runtime::Dynamic& fn, bool recurse) {
    visit(*this, fn, recurse, [](const FlxBasic& b) { return b.exists && b.alive; });
}
void FlxTypedGroup::forEachDead(const runtime::Dynamic& fn, bool recurse) {
    visit(*this, fn, recurse, [](const FlxBasic& b) { return !b.alive; });
}
void FlxTypedGroup::forEachExists(const runtime::Dynamic& fn, bool recurse) {
    visit(*this, fn, recurse, [](const FlxBasic& b) { return b.exists; });
}

void FlxTypedGroup::clear() {
    members.clear();
    length_ = 0;
}

// Fetches in three stages, each relying on the one before having arrived. At i = 0 it asks for the
// fields of member 12, the first parts of member 6 and the second parts of member 3. Places past
// the end and free slots are skipped.
void FlxTypedGroup::fetchAhead(const std::vector<runtime::Ref<FlxBasic>>& list, size_t i) {
    constexpr size_t kAhead = 6;  // four left scattered notes waiting; eight slowed packed sprites
    constexpr size_t kLines = 8;  // a sprite's fields and then some
    if (i + 2 * kAhead < list.size() && list[i + 2 * kAhead]) runtime::fetchLines(list[i + 2 * kAhead].get(), kLines);
    // Its own fields came in a few members ago: now the objects they point at, and so on.
    if (i + kAhead < list.size() && list[i + kAhead]) list[i + kAhead]->fetchParts(0);
    if (i + kAhead / 2 < list.size() && list[i + kAhead / 2]) list[i + kAhead / 2]->fetchParts(1);
}

// The size is read again on every step, so a member appended during the loop is updated in the
// same pass.
void FlxTypedGroup::update(double elapsed) {
    // By index, as members may add or remove others meanwhile; each is held while it runs.
    for (size_t i = 0; i < members.size(); ++i) {
        fetchAhead(members, i);
        FlxBasic* m = members[i].get();
        if (!m || !m->exists || !m->active) continue;
        // Without this reference, a member that removes itself from the group could be freed while
        // its own update is still running.
        runtime::Ref<FlxBasic> keep(m);
        m->update(elapsed);
    }
}

void FlxTypedGroup::draw() {
    // Has to stand before the loop and last until it ends, as members look up the default cameras
    // while they draw.
    DefaultCamerasScope scope(*this);
    for (size_t i = 0; i < members.size(); ++i) {
        fetchAhead(members, i);
        FlxBasic* m = members[i].get();
        if (!m || !m->exists || !m->visible) continue;
        runtime::Ref<FlxBasic> keep(m);
        m->draw();
    }
}

// A second call does nothing.
void FlxTypedGroup::destroy() {
    if (isDestroyed()) return;
    // The list is emptied before any member is destroyed, so code run by a member's destroy finds
    // an empty group rather than half-destroyed neighbours.
    auto copy = std::move(members);
    members.clear();
    length_ = 0;
    for (auto& m : copy)
        if (m) m->destroy();
    FlxBasic::destroy();
}

// Members already gone are not killed again; the group itself goes last.
void FlxTypedGroup::kill() {
    each([](FlxBasic& b) {
        if (b.exists) b.kill();
    });
    FlxBasic::kill();
}

void FlxTypedGroup::revive() {
    each([](FlxBasic& b) {
        if (!b.exists) b.revive();
    });
    FlxBasic::revive();
}

// Each member gets its own copy of the argument, so the move into the group has to come last.
void FlxTypedGroup::setCameras(CameraList cameras) {
    each([&](FlxBasic& b) { b.setCameras(cameras); });
    FlxBasic::setCameras(std::move(cameras));
}

}  // namespace flixel::group

// `members` and `length` have getters only, so scripts cannot assign them. sortBy and each take
// C++ callables and are not bound here.
LUMEN_CLASS(flixel::group::FlxTypedGroup, "flixel.group.FlxTypedGroup", flixel::FlxBasic) {
    using flixel::group::FlxTypedGroup;
    b.constructor<int32_t>({0});
    b.property<&FlxTypedGroup::get_members>("members");
    b.property<&FlxTypedGroup::get_length>("length");
    b.var<&FlxTypedGroup::maxSize>("maxSize");
    b.method<&FlxTypedGroup::add>("add");
    b.method<&FlxTypedGroup::insert>("insert");
    b.method<&FlxTypedGroup::remove>("remove", {false});
    b.method<&FlxTypedGroup::replace>("replace");
    b.method<&FlxTypedGroup::recycle>("recycle", {nullptr, nullptr, false, true});
    b.method<&FlxTypedGroup::indexOf>("indexOf");
    b.method<&FlxTypedGroup::contains>("contains");
    b.method<&FlxTypedGroup::getFirstAvailable>("getFirstAvailable", {nullptr, false});
    b.method<&FlxTypedGroup::getFirstNull>("getFirstNull");
    b.method<&FlxTypedGroup::getFirstExisting>("getFirstExisting");
    b.method<&FlxTypedGroup::getFirstAlive>("getFirstAlive");
    b.method<&FlxTypedGroup::getFirstDead>("getFirstDead");
    b.method<&FlxTypedGroup::countLiving>("countLiving");
    b.method<&FlxTypedGroup::countDead>("countDead");
    b.method<&FlxTypedGroup::getRandom>("getRandom", {0, 0});
    b.method<&FlxTypedGroup::sort>("sort", {-1});
    b.method<&FlxTypedGroup::forEach>("forEach", {false});
    b.method<&FlxTypedGroup::forEachAlive>("forEachAlive", {false});
    b.method<&FlxTypedGroup::forEachDead>("forEachDead", {false});
    b.method<&FlxTypedGroup::forEachExists>("forEachExists", {false});
    b.method<&FlxTypedGroup::clear>("clear");
}
