#pragma once
#include <string>

#include "openfl/filters/BitmapFilter.h"

namespace animatlas::filters {

// A bevelled edge: a highlight colour on the edges toward the light and a shadow colour on
// the opposite ones, offset by a distance along an angle. Atlas filter records create it;
// the atlas renderer applies it.
class BevelFilter : public openfl::filters::BitmapFilter {
    LUMEN_OBJECT(BevelFilter)

    BevelFilter(double distance = 4, double angle = 45, int32_t highlightColor = 0xFFFFFF, double highlightAlpha = 1,
                int32_t shadowColor = 0, double shadowAlpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                int32_t quality = 1, std::string type = "inner", bool knockout = false)
        : __angle(angle), __blurX(blurX), __blurY(blurY), __distance(distance), __highlightAlpha(highlightAlpha),
          __highlightColor(highlightColor), __knockout(knockout), __quality(quality), __shadowAlpha(shadowAlpha),
          __shadowColor(shadowColor), __strength(strength), __type(std::move(type)) {}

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
};

}  // namespace animatlas::filters
