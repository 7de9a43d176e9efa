#pragma once
// The sprite that plays an animation atlas. It owns its controller (`anim`), which holds
// the symbol tree and plays the current symbol, and draws that symbol's tree every frame:
// matrices and colour transforms multiply down the tree, every piece of the sprite map is
// one draw call on each camera, and symbols cached as bitmaps or keyframes with filters
// are drawn off-screen once, filtered on the GPU and then drawn as one picture until the
// model marks them dirty. What the played symbol drew at a frame is kept (DrawnLimbs), so a
// frame met again is drawn from that list until something in the tree is written.
//
// After an atlas is loaded the sprite's `origin` is the stage instance's transformation
// point itself, not a copy.
#include <optional>
#include <string>
#include <vector>

#include "animatlas/animate/FlxAnim.h"
#include "animatlas/data/AtlasLimits.h"
#include "animatlas/display/AtlasSpriteFilterRenderer.h"
#include "animatlas/display/DrawnLimbs.h"
#include "flixel/FlxSprite.h"
#include "openfl/display/DisplayObjectContainer.h"
#include "openfl/geom/Rectangle.h"

namespace animatlas {

class AtlasSprite : public flixel::FlxSprite {
    LUMEN_OBJECT(AtlasSprite)
    using Cameras = std::vector<runtime::Ref<flixel::FlxCamera>>;
    using Frame = runtime::Ref<flixel::graphics::frames::FlxFrame>;

    explicit AtlasSprite(double x = 0, double y = 0, std::optional<std::string> path = std::nullopt, const runtime::Dynamic& settings = {});
    ~AtlasSprite() override;

    runtime::Ref<animate::FlxAnim> anim;
    runtime::Ref<openfl::geom::Rectangle> rect;
    runtime::Dynamic _symbols;
    bool showPivot = false;
    Frame _pivot;
    Frame _indicator;
    runtime::Ref<display::AtlasSpriteFilterRenderer> renderer;
    runtime::Ref<flixel::FlxCamera> filterCamera;
    bool pressed = false;
    runtime::Ref<flixel::math::FlxMatrix> _mat;
    // A display node of the sprite's own, free for scripts: the sprite draws through its cameras.
    runtime::Ref<openfl::display::DisplayObjectContainer> _sprite;

    // Share another object's points: the sprite then moves, scales and pivots with them.
    void shareScrollFactor(runtime::Ref<flixel::math::FlxPoint> p) { if (p) scrollFactor_ = std::move(p); }
    void shareScale(runtime::Ref<flixel::math::FlxPoint> p) { if (p) scale_ = std::move(p); }
    void shareOffset(runtime::Ref<flixel::math::FlxPoint> p) { if (p) offset_ = std::move(p); }
    void shareOrigin(runtime::Ref<flixel::math::FlxPoint> p) { if (p) origin_ = std::move(p); }

    void setTheSettings(const runtime::Dynamic& settings);
    void loadAtlas(const std::string& path);
    runtime::Dynamic atlasSetting(const std::string& path);
    void loadAtlasEx(const runtime::Dynamic& graphic, const runtime::Dynamic& spriteMap = {}, const runtime::Dynamic& animation = {});
    static std::string _removeBOM(const std::string& text);
    void updateAnimation(double elapsed) override;
    void destroy() override;
    void draw() override;

    // A filter pass draws a symbol's content off-screen: `instance` is the symbol instance
    // whose cached picture is being made (none for a keyframe's filters).
    struct FilterPass {
        const animate::FlxElement* instance = nullptr;
    };
    void parseElement(animate::FlxElement* instance, int32_t frame, const openfl::geom::Matrix& m, const openfl::geom::ColorTransform& colorFilter,
                      bool topLevel, const FilterPass* filterPass, const Cameras& cameras, int32_t depth = 0);
    void drawLimb(const flixel::graphics::frames::FlxFrame* limb, const openfl::geom::Matrix& matrix, const openfl::geom::ColorTransform* colorTransform,
                  bool filterin, const Cameras& cameras);
    bool limbOnScreen(const flixel::graphics::frames::FlxFrame& limb, const openfl::geom::Matrix& m, flixel::FlxCamera* camera);
    // Turns what was drawn on a filter camera into the target frame's picture, placed by the matrix.
    void renderFilter(flixel::FlxCamera& camera, const runtime::Ref<runtime::ArrayObj>& filters, flixel::graphics::frames::FlxFrame& target,
                      flixel::math::FlxMatrix& matrix, display::AtlasSpriteFilterRenderer& filterRenderer);
    // The bitmap run through the filters; bounds grows by their margins.
    runtime::Ref<openfl::display::BitmapData> applyFilter(display::AtlasSpriteFilterRenderer& filterRenderer,
                                                          const runtime::Ref<openfl::display::BitmapData>& bitmap,
                                                          const runtime::Ref<runtime::ArrayObj>& filters, openfl::geom::Rectangle& bounds);
    int32_t setButtonFrames(int32_t frame);
    void setButtonPack(const std::string& button, const runtime::Dynamic& callbacks, const runtime::Dynamic& sound);

    static constexpr int32_t kMaxDepth = data::AtlasLimits::kMaxDepth;

private:
    // Points the sprite's origin at the stage instance's transformation point.
    void takeOrigin();
    static Frame blankFrame();
    static Frame markerFrame(const char* path, const char* key);
    // A symbol's layers at frame `f`, placed by `matrix` and coloured by `colour`; at the top
    // of a walk from the kept frame when there is one.
    void drawSymbol(animate::FlxSymbol& symbol, int32_t f, const openfl::geom::Matrix& matrix, const openfl::geom::ColorTransform& colour,
                    bool topLevel, const FilterPass* filterPass, const Cameras& cameras, int32_t depth);
    void drawLayers(animate::FlxSymbol& symbol, int32_t f, const openfl::geom::Matrix& matrix, const openfl::geom::ColorTransform& colour,
                    bool topLevel, const FilterPass* filterPass, const Cameras& cameras, int32_t depth);
    void drawKept(const display::DrawnLimbs::Frame& kept, const openfl::geom::Matrix& matrix, const openfl::geom::ColorTransform& colour,
                  const Cameras& cameras);
    // While a frame is recorded: what it cannot keep refuses it, and what it reads is watched.
    bool refuseRecording();
    static void watchEffect(effects::FlxColorEffect* effect, const openfl::geom::ColorTransform* transform);
    openfl::geom::Matrix flip_;
    display::DrawnLimbs drawn_;
    display::DrawnLimbs::Frame* recording_ = nullptr;  // the frame the walk records instead of drawing
    openfl::geom::Matrix placed_;                      // a kept piece's matrix on screen, made again for each piece
    openfl::geom::ColorTransform tint_;                // and its colour
    // What the last draw covered on screen.
    double boundsX0_ = 0, boundsY0_ = 0, boundsX1_ = 0, boundsY1_ = 0;
    bool boundsEmpty_ = true;
};

}  // namespace animatlas
