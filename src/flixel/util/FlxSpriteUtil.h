#pragma once
// Shape drawing into a sprite's own image (the menus' panels, buttons and markers). Shapes
// are filled with anti-aliased edges and blended over what is there; the sprite's graphic
// is changed in place, so give it a unique graphic first when others share it.
#include "flixel/FlxSprite.h"

namespace flixel::util {

class FlxSpriteUtil : public runtime::Object {
    LUMEN_OBJECT(FlxSpriteUtil)
    static runtime::Ref<FlxSprite> fill(const runtime::Ref<FlxSprite>& sprite, int32_t color);
    static runtime::Ref<FlxSprite> drawRect(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h, int32_t color,
                                            const runtime::Dynamic& lineStyle, const runtime::Dynamic& drawStyle);
    // Corners are quarter ellipses of ellipseWidth x ellipseHeight.
    static runtime::Ref<FlxSprite> drawRoundRect(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h,
                                                 double ellipseWidth, double ellipseHeight, int32_t color, const runtime::Dynamic& lineStyle,
                                                 const runtime::Dynamic& drawStyle);
    // One radius per corner (0 is square).
    static runtime::Ref<FlxSprite> drawRoundRectComplex(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h,
                                                        double topLeft, double topRight, double bottomLeft, double bottomRight,
                                                        int32_t color, const runtime::Dynamic& lineStyle, const runtime::Dynamic& drawStyle);
    // Negative x, y or radius take the image's centre and half its smaller side.
    static runtime::Ref<FlxSprite> drawCircle(const runtime::Ref<FlxSprite>& sprite, double x, double y, double radius, int32_t color,
                                              const runtime::Dynamic& lineStyle, const runtime::Dynamic& drawStyle);
    static runtime::Ref<FlxSprite> drawEllipse(const runtime::Ref<FlxSprite>& sprite, double x, double y, double w, double h, int32_t color,
                                               const runtime::Dynamic& lineStyle, const runtime::Dynamic& drawStyle);
    static runtime::Ref<FlxSprite> drawTriangle(const runtime::Ref<FlxSprite>& sprite, double x, double y, double height, int32_t color,
                                                const runtime::Dynamic& lineStyle, const runtime::Dynamic& drawStyle);
};

}  // namespace flixel::util
