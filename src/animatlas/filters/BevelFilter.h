#pragma once
#include <string>

#include "openfl/filters/BitmapFilter.h"

namespace animatlas::filters {

// A bevelled edge: a highlight colour on the edges toward the light and a shadow colour on
// the opposite ones, from the image's blurred alpha shifted by a distance along an angle.
// It runs on the GPU only: the alpha is blurred horizontally, then vertically (the glow's
// shared blur pass), and a last pass mixes highlight, shadow and image by the bevel type
// ("inner", "outer" or "full") and the knockout flag. Atlas filter records create it.
class BevelFilter : public openfl::filters::BitmapFilter {
    LUMEN_OBJECT(BevelFilter)

    BevelFilter(double distance = 4, double angle = 45, int32_t highlightColor = 0xFFFFFF, double highlightAlpha = 1,
                int32_t shadowColor = 0, double shadowAlpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                int32_t quality = 1, std::string type = "inner", bool knockout = false);

    double __angle;  // degrees
    double __blurX;
    double __blurY;
    double __distance;
    double __highlightAlpha;
    int32_t __highlightColor;  // 0xRRGGBB
    bool __knockout;           // the bevel alone, without the image
    int32_t __quality;
    double __shadowAlpha;
    int32_t __shadowColor;
    double __strength;
    std::string __type;  // "inner", "outer" or "full"
    int32_t __horizontalPasses = 0;
    double __offsetX = 0;  // whole pixels
    double __offsetY = 0;
    int32_t __verticalPasses = 0;

    double get_angle() const { return __angle; }
    double get_blurX() const { return __blurX; }
    double get_blurY() const { return __blurY; }
    double get_distance() const { return __distance; }
    double get_highlightAlpha() const { return __highlightAlpha; }
    int32_t get_highlightColor() const { return __highlightColor; }
    bool get_knockout() const { return __knockout; }
    int32_t get_quality() const { return __quality; }
    double get_shadowAlpha() const { return __shadowAlpha; }
    int32_t get_shadowColor() const { return __shadowColor; }
    double get_strength() const { return __strength; }
    std::string get_type() const { return __type; }

    // Changes of these move the bevel: the margins and passes are computed again.
    double set_angle(double v);
    double set_blurX(double v);
    double set_blurY(double v);
    double set_distance(double v);
    std::string set_type(std::string v);
    // Changes of these only mark the filter for rendering again.
    double set_highlightAlpha(double v);
    int32_t set_highlightColor(int32_t v);
    bool set_knockout(bool v);
    int32_t set_quality(int32_t v);
    double set_shadowAlpha(double v);
    int32_t set_shadowColor(int32_t v);
    double set_strength(double v);

    runtime::Ref<BevelFilter> clone() const;
    void __updateSize();
    void __calculateNumShaderPasses();
    openfl::display::Shader* __initShader(int32_t pass, openfl::display::BitmapData* source) override;
};

}  // namespace animatlas::filters
