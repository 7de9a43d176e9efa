/*
 * Draws the rim by moving the sprite itself: each pass shifts x and y, draws through
 * FlxSprite::draw(), and the normal image follows on top. Position, alpha, shader and colour
 * transform are borrowed for the passes and put back before that last draw.
 */
#include "FlxOutlineSprite.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "openfl/geom/ColorTransform.h"

FlxOutlineSprite::FlxOutlineSprite(double x, double y) : FlxSprite(x, y) {
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make a full circle of unit vectors: i = 0 gives (0, 1), i
        // = 4 gives (1, 0).
        double a = i * 22.5 * M_PI / 180;
        points.push_back(runtime::make<flixel::math::FlxPoint>(std::sin(a), std::cos(a)));
    }
}

void FlxOutlineSprite::draw() {
    if (!backend::ClientPrefs::data->shaders) {
        FlxSprite::draw();
        return;
    }
    const double x0 = get_x(), y0 = get_y();
    if (outline > 0 && outlineAlpha > 0) {
        runtime::Ref<openfl::geom::ColorTransform> savedTransform = get_colorTransform();
        runtime::Ref<openfl::display::Shader> savedShader = shader;
        const double savedAlpha = get_alpha();
        shader = nullptr;
        auto flat = runtime::make<openfl::geom::ColorTransform>();
        flat->set_color(outlineColor);
        // Zero multipliers drop the image's own colours and leave the flat one. An outlineAlpha of
        // 0.5 on a sprite at 0.8 draws the copies at 0.4.
        flat->setMultipliers(0, 0, 0, outlineAlpha * savedAlpha);
        set_colorTransform(flat);
        for (const auto& p : points) {
            if (!p) continue;
            set_x(x0 + p->x * outline);
            set_y(y0 + p->y * outline);
            FlxSprite::draw();
        }
        set_colorTransform(savedTransform);
        shader = savedShader;
        set_alpha(savedAlpha);
        set_x(x0);
        set_y(y0);
    }
    FlxSprite::draw();
    set_x(x0);
    set_y(y0);
}

LUMEN_CLASS(FlxOutlineSprite, "FlxOutlineSprite", flixel::FlxSprite) {
    b.constructor<double, double>({0.0, 0.0});
    b.var<&FlxOutlineSprite::outline>("outline");
    b.var<&FlxOutlineSprite::outlineColor>("outlineColor");
    b.var<&FlxOutlineSprite::outlineAlpha>("outlineAlpha");
    b.var<&FlxOutlineSprite::points>("points");
    b.method<&FlxOutlineSprite::draw>("draw");
}
