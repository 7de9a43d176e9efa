#pragma once
// A sprite's animations by name and the one playing now. The controller belongs to its
// sprite (it points back without owning it) and sets the sprite's frame whenever the
// current animation moves.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "flixel/animation/FlxAnimation.h"

namespace flixel {
class FlxSprite;
}
namespace flixel::graphics::frames {
class FlxFrame;
}

namespace flixel::animation {

class FlxAnimationController : public runtime::Object {
    LUMEN_OBJECT(FlxAnimationController)
    explicit FlxAnimationController(FlxSprite* sprite = nullptr);
    ~FlxAnimationController() override;

    double timeScale = 1;
    // Called with (name, frame number, frame index) when the shown frame changes.
    runtime::Dynamic callback;
    // Called with the name when a non-looping animation finishes.
    runtime::Dynamic finishCallback;

    virtual void update(double elapsed);

    void add(const std::string& name, const std::vector<int32_t>& frames, double frameRate, bool looped, bool flipX, bool flipY);
    // Every frame whose name starts with the prefix, in the order of the number after it.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate, bool looped, bool flipX, bool flipY);
    // The frames named prefix + number + postfix for the given numbers, in that order.
    void addByIndices(const std::string& name, const std::string& prefix, const std::vector<int32_t>& indices, const std::string& postfix,
                      double frameRate, bool looped, bool flipX, bool flipY);
    void addByNames(const std::string& name, const std::vector<std::string>& frameNames, double frameRate, bool looped, bool flipX, bool flipY);
    std::vector<int32_t> findByPrefixIndices(const std::string& prefix) const;
    runtime::Dynamic findByPrefix(const runtime::Dynamic& animFrames, const std::string& prefix) const;
    runtime::Ref<FlxAnimation> getByName(const std::string& name) const;
    bool exists(const std::string& name) const { return animations_.count(name) != 0; }
    void remove(const std::string& name);
    void rename(const std::string& oldName, const std::string& newName);
    std::vector<std::string> getNameList() const;
    // Plays an animation; a missing name logs and changes nothing.
    void play(const std::string& name, bool force, bool reversed, int32_t frame);
    void pause();
    void resume();
    void stop();
    void finish();
    void reset();
    void destroy();
    // Drops animations whose frames the sprite no longer has (a new sheet was loaded).
    void clearAnimations();
    void randomFrame();

    runtime::Ref<FlxAnimation> get_curAnim() const { return curAnim_; }
    FlxAnimation* curAnim() const { return curAnim_.get(); }
    runtime::Ref<FlxAnimation> set_curAnim(runtime::Ref<FlxAnimation> anim);
    std::string get_name() const { return curAnim_ ? curAnim_->name : std::string(); }
    std::string set_name(const std::string& name);
    bool get_paused() const { return curAnim_ ? curAnim_->get_paused() : false; }
    bool set_paused(bool v);
    bool get_finished() const { return curAnim_ ? curAnim_->get_finished() : true; }
    bool set_finished(bool v);
    int32_t get_frameIndex() const { return frameIndex_; }
    int32_t set_frameIndex(int32_t index);
    std::string get_frameName() const;
    std::string set_frameName(const std::string& name);
    int32_t get_numFrames() const;
    FlxSprite* sprite() const { return sprite_; }

    // From the current animation: its shown frame moved (changed) or was set again.
    void frameChanged(FlxAnimation* anim, bool changed);
    void animationFinished(FlxAnimation* anim);
    // From an animation: a field its sprite keeps of the current one changed.
    void animationChanged(FlxAnimation* anim);
    // Whether update would change nothing, and so the sprite may skip it, until the sprite
    // hears of a change (FlxSprite::animationChanged); false whenever that cannot be known.
    bool isStill() const;
    // The sprite lets go (it is being destroyed or gets another controller).
    void detach() { sprite_ = nullptr; }

protected:
    // Tells the sprite that the current animation, or what it keeps of it, changed: after
    // every write of curAnim_.
    void currentChanged();
    runtime::Ref<FlxAnimation> curAnim_;
    runtime::Ref<FlxAnimation> prerotated_;
    FlxSprite* sprite_;

private:
    std::map<std::string, runtime::Ref<FlxAnimation>> animations_;
    // Names asked for that do not exist, logged once each: a character idles on every beat.
    std::set<std::string> reportedMissing_;
    int32_t frameIndex_ = 0;
};

}  // namespace flixel::animation
