/*
 * Turns what was drawn on an off-screen camera into a bitmap, then runs filters or a blend mode
 * over it on the GPU. The usual path is makeFilterCamera, drawing, graphicstoBitmapData, then
 * applyFilter or applyBlend. Every target comes from a budgeted allocator that can refuse: the
 * first step then returns null, while the later ones return the bitmap they were given. A caller
 * must therefore expect either a new bitmap or its own one back.
 */
#include "animatlas/display/AtlasSpriteFilterRenderer.h"

#include <algorithm>
#include <cmath>

#include "openfl/display/BlendMode.h"
#include "openfl/display/OpenGLRenderer.h"
#include "openfl/filters/BitmapFilter.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace animatlas::display {

using openfl::display::BitmapData;
using openfl::display::DrawList;
using openfl::display::OpenGLRenderer;
using openfl::display::QuadColor;

namespace {

constexpr float kWholeTexture[4] = {0, 0, 1, 1};

// A target's side in whole pixels, from 1 to kMaxSide; one that is no finite number (a matrix
// of NaN in the file) is 1.
int32_t sideOf(double length) {
    // The finite test comes first because casting NaN to an integer is undefined; an infinite
    // length also gives 1. A length of 12.2 gives 13.
    return std::isfinite(length) ? static_cast<int32_t>(std::clamp(std::ceil(length), 1.0, double(AtlasSpriteFilterRenderer::kMaxSide))) : 1;
}

// Draws a whole bitmap at (x, y) into a cleared target, through a shader or as it is.
void drawInto(OpenGLRenderer& renderer, BitmapData& target, BitmapData& source, double x, double y, openfl::display::Shader* shader,
              int32_t blend, bool smooth) {
    // Selects and clears the target before the quad is rendered, so nothing from an earlier pass
    // shows through. Source and target must be different bitmaps, as a texture cannot reliably be
    // sampled while it is drawn into.
    AtlasSpriteFilterRenderer::setRenderer(renderer, target);
    DrawList list;
    list.addQuad(openfl::geom::Matrix(1, 0, 0, 1, x, y), source.width, source.height, kWholeTexture, QuadColor::of(1), source.texture(),
                 float(source.width), float(source.height), shader, blend, smooth, false);
    renderer.render(list);
}

}  // namespace

runtime::Ref<flixel::FlxCamera> AtlasSpriteFilterRenderer::makeFilterCamera() {
    auto camera = runtime::make<flixel::FlxCamera>(0, 0, kCameraSize, kCameraSize, 1);
    camera->bgColor = 0;  // a filled background would be part of the picture
    // Opens the draw list with an identity matrix, so the camera can be drawn on at once.
    camera->beginDraw(openfl::geom::Matrix(), 1);
    return camera;
}

// Crops the camera's draw list to its vertices and renders it to a new bitmap. The bounds are
// written only on success; when null is returned they keep their old values.
runtime::Ref<BitmapData> AtlasSpriteFilterRenderer::graphicstoBitmapData(flixel::FlxCamera& camera, openfl::geom::Rectangle& bounds) {
    // The list is taken before beginDraw starts the camera afresh, which happens even if nothing
    // can be rendered below.
    DrawList moved = camera.drawList();
    camera.beginDraw(openfl::geom::Matrix(), 1);
    OpenGLRenderer* renderer = OpenGLRenderer::get();
    if (!renderer || moved.vertices.empty()) return nullptr;
    float x0 = moved.vertices[0].x, y0 = moved.vertices[0].y, x1 = x0, y1 = y0;
    for (const auto& v : moved.vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // A transparent pixel all round: filter passes that sample past the edge (clamped to
    // it) then read nothing instead of the picture's own border.
    const float left = std::floor(x0) - 1, top = std::floor(y0) - 1;
    // With x from 10.3 to 20.7, left is 9 and the width is ceil(20.7 - 9 + 1) = 13. The vertices
    // are moved but not scaled, so whatever lies beyond kMaxSide is cut off.
    const int32_t w = sideOf(double(x1) - left + 1);
    const int32_t h = sideOf(double(y1) - top + 1);
    for (auto& v : moved.vertices) {
        v.x -= left;
        v.y -= top;
    }
    auto out = BitmapData::createBudgetedTarget(w, h);
    if (!out) {
        LUMEN_LOG("An atlas filter's picture of " + std::to_string(w) + " x " + std::to_string(h) +
                  " is past the budget for pictures held at once: not drawn");
        return nullptr;
    }
    renderer->beginTarget(out.get(), w, h);
    renderer->clear(0);
    renderer->render(moved);
    // Subtracting kOrigin converts the picture's corner from camera coordinates to those of the
    // drawing.
    bounds.setTo(left - kOrigin, top - kOrigin, w, h);
    return out;
}

// Runs every pass of every filter in order, alternating between two targets: a holds the current
// picture and b receives the next. The rectangle supplies only the size of the result; its
// position is not used.
runtime::Ref<BitmapData> AtlasSpriteFilterRenderer::applyFilter(const runtime::Ref<BitmapData>& bitmap, const runtime::Ref<runtime::ArrayObj>& filters,
                                                                const openfl::geom::Rectangle& rect) {
    OpenGLRenderer* renderer = OpenGLRenderer::get();
    if (!bitmap || !filters || filters->items.empty() || !renderer) return bitmap;
    const int32_t w = sideOf(rect.width);
    const int32_t h = sideOf(rect.height);
    auto a = BitmapData::createBudgetedTarget(w, h);
    auto b = BitmapData::createBudgetedTarget(w, h);
    // Past the budget the picture stays as it was drawn, unfiltered.
    if (!a || !b) return bitmap;
    runtime::Ref<BitmapData> c;
    // Centres the picture in the larger area: a width of 100 in a target of 120 starts at x = 10,
    // leaving 10 on each side for a glow or blur to spread into.
    drawInto(*renderer, *a, *bitmap, (w - bitmap->width) * 0.5, (h - bitmap->height) * 0.5, nullptr, openfl::display::BlendMode::NORMAL, false);
    for (const runtime::Dynamic& f : filters->items) {
        auto* filter = f.as<openfl::filters::BitmapFilter>();
        if (!filter) continue;
        // Such a filter needs the picture as it was before its own passes, but a is overwritten by
        // the swaps, so a copy is kept in c. The target is created once and redrawn for each
        // filter that asks for it.
        if (filter->__preserveObject) {
            if (!c) c = BitmapData::createBudgetedTarget(w, h);
            // Gives back the input bitmap, dropping the results of any filters already run.
            if (!c) return bitmap;
            drawInto(*renderer, *c, *a, 0, 0, nullptr, openfl::display::BlendMode::NORMAL, false);
        }
        for (int32_t pass = 0; pass < filter->__numShaderPasses; ++pass) {
            openfl::display::Shader* shader = filter->__initShader(pass, filter->__preserveObject ? c.get() : nullptr);
            if (shader) {
                drawInto(*renderer, *b, *a, 0, 0, shader, filter->__shaderBlendMode, filter->__smooth);
            } else {
                // A pass without a shader draws nothing.
                setRenderer(*renderer, *b);
            }
            // The output becomes the next input. This also follows a pass without a shader, so the
            // picture is then empty for later passes.
            std::swap(a, b);
        }
        filter->__renderDirty = false;
    }
    // After the last swap the newest picture is in a, whatever the number of passes.
    return a;
}

// beginTarget has to come before clear, so that the clear acts on this target and not on the one
// bound before.
void AtlasSpriteFilterRenderer::setRenderer(OpenGLRenderer& renderer, BitmapData& target) {
    renderer.beginTarget(&target, target.width, target.height);
    renderer.clear(0);
}

// Draws the bitmap with the blend mode into a cleared target of its own, so it blends with
// transparency and not with the scene behind it.
runtime::Ref<BitmapData> AtlasSpriteFilterRenderer::applyBlend(int32_t blend, const runtime::Ref<BitmapData>& bitmap) {
    OpenGLRenderer* renderer = OpenGLRenderer::get();
    if (!bitmap || !renderer) return bitmap;
    auto out = BitmapData::createBudgetedTarget(std::max(1, bitmap->width), std::max(1, bitmap->height));
    if (!out) return bitmap;
    drawInto(*renderer, *out, *bitmap, 0, 0, nullptr, blend, false);
    return out;
}

}  // namespace animatlas::display

LUMEN_CLASS(animatlas::display::AtlasSpriteFilterRenderer, "animatlas.display.AtlasSpriteFilterRenderer", void) {
    using animatlas::display::AtlasSpriteFilterRenderer;
    b.constructor<>();
    b.var<&AtlasSpriteFilterRenderer::context>("context");
    // The camera that was drawn on; a rectangle given second receives the picture's place.
    b.method("graphicstoBitmapData", +[](runtime::Object* o, runtime::Args a) {
        auto* camera = a[0].as<flixel::FlxCamera>();
        // The native method takes a reference, so a missing camera has to be stopped here.
        if (!camera) runtime::throwError("Null Object Reference");
        openfl::geom::Rectangle drawn;
        runtime::Ref<openfl::display::BitmapData> bitmap = static_cast<AtlasSpriteFilterRenderer*>(o)->graphicstoBitmapData(*camera, drawn);
        // The rectangle is copied even when no bitmap was made; it then receives the values of a
        // default Rectangle.
        if (auto* bounds = a[1].as<openfl::geom::Rectangle>()) bounds->setTo(drawn.x, drawn.y, drawn.width, drawn.height);
        return runtime::Dynamic(bitmap);
    }, 1, 2, {nullptr});
    b.method("applyFilter", +[](runtime::Object* o, runtime::Args a) {
        // A missing rectangle is replaced by a default one below, whose sides still pass through
        // sideOf and so are at least 1.
        auto* rect = a[2].as<openfl::geom::Rectangle>();
        return runtime::Dynamic(static_cast<AtlasSpriteFilterRenderer*>(o)->applyFilter(
            runtime::fromDynamic<runtime::Ref<openfl::display::BitmapData>>(a[0]), runtime::fromDynamic<runtime::Ref<runtime::ArrayObj>>(a[1]),
            rect ? *rect : openfl::geom::Rectangle()));
    }, 3, 3);
    b.method<&AtlasSpriteFilterRenderer::applyBlend>("applyBlend");
}
