#pragma once
// A sprite that is a group of sprites: moving, turning, fading, tinting, flipping or scaling
// the group does the same to its members (positions move by the change, angles turn by it,
// alphas scale by it, scale, colour and flips are copied). Members keep world positions;
// one added to a group at (x, y) is moved by (x, y). Changes written straight to the
// fields from C++ reach the members at the next update or draw.
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"

namespace flixel::group {

class FlxTypedSpriteGroup : public FlxSprite {
    LUMEN_OBJECT(FlxTypedSpriteGroup)
    FlxTypedSpriteGroup(double x = 0, double y = 0, int32_t maxSize = 0);

    bool directAlpha = false;
    runtime::Ref<FlxTypedGroup> get_group() const { return group_; }
    runtime::Dynamic get_members() const { return group_->get_members(); }
    int32_t get_length() const { return group_->get_length(); }
    int32_t get_maxSize() const { return group_->maxSize; }
    int32_t set_maxSize(int32_t v) { return group_->maxSize = v; }
    const std::vector<runtime::Ref<FlxBasic>>& members() const { return group_->members; }

    runtime::Ref<FlxSprite> add(const runtime::Ref<FlxSprite>& sprite);
    runtime::Ref<FlxSprite> insert(int32_t position, const runtime::Ref<FlxSprite>& sprite);
    runtime::Ref<FlxSprite> remove(const runtime::Ref<FlxSprite>& sprite, bool splice);
    runtime::Ref<FlxSprite> replace(const runtime::Ref<FlxSprite>& oldSprite, const runtime::Ref<FlxSprite>& newSprite);
    runtime::Ref<FlxBasic> recycle(const runtime::Dynamic& objectClass, const runtime::Dynamic& factory, bool force, bool revive);
    void forEach(const runtime::Dynamic& function, bool recurse) { group_->forEach(function, recurse); }
    void forEachAlive(const runtime::Dynamic& function, bool recurse) { group_->forEachAlive(function, recurse); }
    void clear() { group_->clear(); }
    void sort(const runtime::Dynamic& function, int32_t order) { group_->sort(function, order); }
    int32_t countLiving() const { return group_->countLiving(); }
    int32_t countDead() const { return group_->countDead(); }

    double set_x(double v) override;
    double set_y(double v) override;
    double set_angle(double v) override;
    double set_alpha(double a) override;
    int32_t set_color(int32_t c) override;
    bool set_flipX(bool v) override;
    bool set_flipY(bool v) override;
    double get_width() const override;
    double get_height() const override;
    void setCameras(CameraList cameras) override;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    void kill() override;
    void revive() override;
    bool isOnScreen(runtime::Ref<FlxCamera> camera) override;
    // Applies changes made to the fields directly since the last call.
    void sync();

private:
    void preAdd(FlxSprite& sprite);
    template <class F>
    void eachSprite(F&& f);
    runtime::Ref<FlxTypedGroup> group_;
    double lastX_ = 0, lastY_ = 0, lastAngle_ = 0, lastScaleX_ = 1, lastScaleY_ = 1, lastSfX_ = 1, lastSfY_ = 1;
    bool lastVisible_ = true, lastActive_ = true;
};

}  // namespace flixel::group
