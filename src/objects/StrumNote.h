#pragma once
// The receptor of one lane: the fixed arrow the notes scroll towards. It shows "static"
// (idle, drawn without palette), "pressed" and "confirm" (drawn in the lane's colours).
#include <limits>
#include <optional>
#include <typeinfo>

#include "flixel/FlxSprite.h"
#include "shaders/RGBShaderReference.h"

namespace objects {

class StrumNote final : public flixel::FlxSprite {
    LUMEN_OBJECT(StrumNote)
    StrumNote(double x, double y, int32_t leData, int32_t player);
    // The object as a strum, or null (an exact type test, as for notes).
    static StrumNote* of(runtime::Object* o) { return o && typeid(*o) == typeid(StrumNote) ? static_cast<StrumNote*>(o) : nullptr; }

    runtime::Ref<shaders::RGBShaderReference> rgbShader;
    double resetAnim = 0;  // seconds until "static" again
    int32_t noteData = 0;
    double direction = 90;
    bool downScroll = false;
    bool sustainReduce = true;
    int32_t player = 0;
    bool useRGBShader = true;

    std::optional<std::string> get_texture() const { return texture_; }
    std::optional<std::string> set_texture(const std::optional<std::string>& value);

    // cos and sin of `direction` (in degrees), worked out again only when it changes.
    void directionTrig(double& cos, double& sin);

    void reloadNote();
    void playAnim(const std::string& anim, bool force = false);
    void postAddedToGroup();
    void update(double elapsed) override;
    void destroy() override;

private:
    std::optional<std::string> texture_;
    double trigDirection_ = std::numeric_limits<double>::quiet_NaN(), cos_ = 0, sin_ = 0;
};

}  // namespace objects
