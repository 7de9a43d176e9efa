#pragma once
// FlxSprite: an object drawn from one frame of a frame collection, with its own transform
// (scale and angle around `origin`, `offset` from its position, flips), colour (`color`
// tint, `alpha`, `colorTransform`), blend mode, shader and clip rectangle.
//
// The sprite refers to its graphic (counted in the graphic's `useCount`) and shows frames
// of it; it owns its animation controller. `color` and `alpha` write `colorTransform`, so
// set them through their setters; the draw reads the transform as it stands.
#include "flixel/FlxObject.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"
#include "flixel/math/FlxMatrix.h"
#include "openfl/display/Shader.h"
#include "openfl/geom/ColorTransform.h"

namespace flixel {

class FlxSprite : public FlxObject {
    LUMEN_OBJECT(FlxSprite)
    FlxSprite(double x = 0, double y = 0, const runtime::Dynamic& simpleGraphic = nullptr);
    ~FlxSprite() override;

    static bool defaultAntialiasing;

    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    bool antialiasing = defaultAntialiasing;
    // Positive: the sprite's rotation is baked into its frames (never used here; kept as a field).
    double bakedRotationAngle = 0;
    bool dirty = true;
    bool useColorTransform = false;
    runtime::Ref<openfl::display::Shader> shader;

    runtime::Ref<math::FlxPoint> get_offset() const { return offset_; }
    runtime::Ref<math::FlxPoint> get_origin() const { return origin_; }
    runtime::Ref<math::FlxPoint> get_scale() const { return scale_; }
    math::FlxPoint& offset() { return *offset_; }
    math::FlxPoint& origin() { return *origin_; }
    math::FlxPoint& scale() { return *scale_; }

    double get_alpha() const { return alpha_; }
    virtual double set_alpha(double a);
    int32_t get_color() const { return static_cast<int32_t>(color_); }
    virtual int32_t set_color(int32_t c);
    bool get_flipX() const { return flipX_; }
    virtual bool set_flipX(bool v) { return flipX_ = v; }
    bool get_flipY() const { return flipY_; }
    virtual bool set_flipY(bool v) { return flipY_ = v; }
    runtime::Ref<openfl::geom::ColorTransform> get_colorTransform() const { return colorTransform_; }
    runtime::Ref<openfl::geom::ColorTransform> set_colorTransform(runtime::Ref<openfl::geom::ColorTransform> t);
    runtime::Dynamic get_blend() const { return blend_; }
    runtime::Dynamic set_blend(const runtime::Dynamic& b);
    int32_t blendMode() const { return blend_; }
    void setBlendMode(int32_t mode) { blend_ = mode; }
    runtime::Ref<math::FlxRect> get_clipRect() const { return clipRect_; }
    virtual runtime::Ref<math::FlxRect> set_clipRect(runtime::Ref<math::FlxRect> rect);

    runtime::Ref<animation::FlxAnimationController> get_animation() const { return animation_; }
    // Installs another controller (the game's own), which takes over this sprite.
    runtime::Ref<animation::FlxAnimationController> set_animation(runtime::Ref<animation::FlxAnimationController> controller);
    animation::FlxAnimationController& animation() { return *animation_; }

    runtime::Ref<graphics::FlxGraphic> get_graphic() const { return graphic_; }
    runtime::Ref<graphics::FlxGraphic> set_graphic(runtime::Ref<graphics::FlxGraphic> g);
    runtime::Ref<graphics::frames::FlxFramesCollection> get_frames() const { return frames_; }
    virtual runtime::Ref<graphics::frames::FlxFramesCollection> set_frames(runtime::Ref<graphics::frames::FlxFramesCollection> frames);
    graphics::frames::FlxFramesCollection* framesCollection() const { return frames_.get(); }
    runtime::Ref<graphics::frames::FlxFrame> get_frame() const { return frame_; }
    runtime::Ref<graphics::frames::FlxFrame> set_frame(runtime::Ref<graphics::frames::FlxFrame> f);
    int32_t get_numFrames() const { return frames_ ? frames_->get_numFrames() : 0; }
    runtime::Ref<openfl::display::BitmapData> get_pixels() const { return graphic_ ? graphic_->get_bitmap() : nullptr; }
    runtime::Ref<openfl::display::BitmapData> set_pixels(runtime::Ref<openfl::display::BitmapData> pixels);
    // Shows frame `index` of the frame collection (called by the animation controller).
    void applyFrameIndex(int32_t index);

    // Loads an image (a graphic, a bitmap or a file path); animated cuts it in tiles.
    runtime::Ref<FlxSprite> loadGraphic(const runtime::Dynamic& graphic, bool animated, int32_t frameWidth, int32_t frameHeight, bool unique,
                                        const std::string& key);
    runtime::Ref<FlxSprite> makeGraphic(int32_t width, int32_t height, int32_t color, bool unique, const std::string& key);
    runtime::Ref<FlxSprite> loadGraphicFromSprite(const runtime::Ref<FlxSprite>& sprite);
    // Scales to the size (0 keeps the aspect ratio from the other side).
    void setGraphicSize(double width, double height);
    virtual void updateHitbox();
    void centerOffsets(bool adjustPosition);
    void centerOrigin();
    void resetSizeFromFrame();
    void resetFrameSize();
    void resetHelpers();
    runtime::Ref<math::FlxPoint> getGraphicMidpoint(runtime::Ref<math::FlxPoint> point) const;
    void setColorTransform(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao);
    bool isSimpleRender() const;
    bool checkFlipX() const;
    bool checkFlipY() const;
    // Pixel of the current frame at a screen point, or null (for `getPixelColor`).
    runtime::Dynamic getPixelAt(double worldX, double worldY);
    void stamp(const runtime::Ref<FlxSprite>& brush, int32_t x, int32_t y);

    void update(double elapsed) override;
    // Advances the animation; called once a frame by update.
    virtual void updateAnimation(double elapsed);
    // From the animation controller: its current animation, or a field of it the sprite
    // keeps, changed. Harmless at any time: it reads them again.
    void animationChanged();
    void draw() override;
    void destroy() override;
    void fetchParts(int depth) const override;
    bool isOnScreen(runtime::Ref<FlxCamera> camera) override;

    // Draws the current frame on one camera with the sprite's transform.
    void drawOn(FlxCamera& camera);
    // The bounds the current frame covers on screen for a camera (for culling and scripts).
    void screenBounds(FlxCamera& camera, double& x0, double& y0, double& x1, double& y1);

protected:
    void load(const runtime::Dynamic& graphic, bool animated, int32_t frameWidth, int32_t frameHeight, bool unique, const std::string& key);
    void updateColorTransform();
    void refreshFrame();
    void buildMatrix(FlxCamera& camera, openfl::geom::Matrix& m);
    // The sprite's own steps on a frame's matrix: about the origin, scaled, then turned by
    // the angle (unless the rotation is baked into the frames).
    void scaleAndRotateAboutOrigin(openfl::geom::Matrix& m);
    runtime::Ref<math::FlxPoint> offset_, origin_, scale_;
    runtime::Ref<animation::FlxAnimationController> animation_;
    runtime::Ref<graphics::FlxGraphic> graphic_;
    runtime::Ref<graphics::frames::FlxFramesCollection> frames_;
    runtime::Ref<graphics::frames::FlxFrame> frame_;      // the frame as shown (clipped)
    runtime::Ref<graphics::frames::FlxFrame> baseFrame_;  // the frame before clipping
    runtime::Ref<openfl::geom::ColorTransform> colorTransform_;
    runtime::Ref<math::FlxRect> clipRect_;
    openfl::geom::Matrix drawMatrix_;  // drawOn's scratch, kept so a draw builds no object
    double alpha_ = 1;
    uint32_t color_ = 0xFFFFFFFF;
    bool flipX_ = false, flipY_ = false;
    int32_t blend_ = 10;  // BlendMode::NORMAL
    double trigAngle_ = 0, sin_ = 0, cos_ = 1;
    // What a frame needs of the current animation, kept here: a note's animation is an
    // object of its own, and reading thousands of them each frame is a cache miss each.
    // Valid while the controller is this sprite's own and tells it of every change
    // (animationChanged); otherwise the frame reads the animation itself.
    bool animationKept_ = false;
    bool animFlipX_ = false, animFlipY_ = false;
    bool animationStill_ = false;  // the controller's update would change nothing
};

}  // namespace flixel
