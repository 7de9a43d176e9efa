#pragma once
// The receptor of one lane: the fixed arrow the notes scroll towards. It shows "static"
// (idle, drawn without palette), "pressed" and "confirm" (drawn in the lane's colours).
#include <optional>

#include "flixel/FlxSprite.h"
#include "shaders/RGBShaderReference.h"

namespace objects {

class StrumNote : public flixel::FlxSprite {
    LUMEN_OBJECT(StrumNote)
    StrumNote(double x, double y, int32_t leData, int32_t player);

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

    void reloadNote();
    void playAnim(const std::string& anim, bool force = false);
    void postAddedToGroup();
    void update(double elapsed) override;
    void destroy() override;

private:
    std::optional<std::string> texture_;
};

}  // namespace objects
