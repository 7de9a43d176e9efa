#pragma once
// FlxCamera: a view of the world drawn into a rectangle of the game area.
//
// `scroll` is the world point at the view's top-left (at zoom 1); zoom scales the view about
// its centre. A camera can follow a target with a dead zone and a lerp, shake, flash and
// fade, and fills itself with `bgColor` before its content. Each frame, sprites append
// their quads to the cameras they draw on; the game then renders the cameras in list order,
// straight into the game area, or, when the camera has filters, into its own off-screen
// image that the filters process before it is composited.
#include <vector>

#include "flixel/FlxBasic.h"
#include "flixel/FlxObject.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRect.h"
#include "openfl/display/OpenGLRenderer.h"
#include "openfl/geom/ColorTransform.h"
#include "openfl/geom/Matrix.h"

namespace flixel::graphics::frames {
class FlxFrame;
}

namespace flixel {

class FlxCamera : public FlxBasic {
    LUMEN_OBJECT(FlxCamera)
    enum FollowStyle : int32_t { LOCKON = 0, PLATFORMER = 1, TOPDOWN = 2, TOPDOWN_TIGHT = 3, SCREEN_BY_SCREEN = 4, NO_DEAD_ZONE = 5 };

    // Width or height 0 takes the game's.
    FlxCamera(double x = 0, double y = 0, int32_t width = 0, int32_t height = 0, double zoom = 0);
    ~FlxCamera() override;

    // The cameras that objects without their own list draw on.
    static const std::vector<runtime::Ref<FlxCamera>>& defaultCameras();
    static void setDefaultCameras(const std::vector<runtime::Ref<FlxCamera>>* list);
    static double defaultZoom;

    double x = 0, y = 0;
    runtime::Ref<FlxObject> target;
    runtime::Ref<math::FlxPoint> targetOffset;
    runtime::Ref<math::FlxRect> deadzone;
    int32_t style = LOCKON;
    runtime::Ref<math::FlxPoint> followLead;
    int32_t bgColor = 0;
    double angle = 0;
    bool antialiasing = false;
    bool pixelPerfectRender = false;
    bool filtersEnabled = true;
    bool useBgAlphaBlending = false;
    runtime::Dynamic minScrollX, maxScrollX, minScrollY, maxScrollY;

    runtime::Ref<math::FlxPoint> get_scroll() const { return scroll_; }
    const math::FlxPoint& scroll() const { return *scroll_; }
    math::FlxPoint& scroll() { return *scroll_; }
    int32_t get_width() const { return width_; }
    int32_t set_width(int32_t w);
    int32_t get_height() const { return height_; }
    int32_t set_height(int32_t h);
    double get_zoom() const { return zoom_; }
    virtual double set_zoom(double z);
    double get_alpha() const { return alpha_; }
    double set_alpha(double a);
    double get_followLerp() const { return followLerp; }
    virtual double set_followLerp(double v);
    double get_viewMarginX() const;
    double get_viewMarginY() const;
    double get_viewWidth() const { return width_ - 2 * get_viewMarginX(); }
    double get_viewHeight() const { return height_ - 2 * get_viewMarginY(); }
    runtime::Dynamic get_filters() const;
    void setFilters(const runtime::Dynamic& filters);
    const std::vector<runtime::Ref<runtime::Object>>& filterList() const { return filters_; }

    void update(double elapsed) override;
    void destroy() override;
    void updateScroll();
    virtual void updateFollow(double elapsed);
    void updateFlash(double elapsed);
    void updateFade(double elapsed);
    void updateShake(double elapsed);
    void updateFlashSpritePosition() {}
    void bindScrollPos(const runtime::Ref<math::FlxPoint>& scrollPos);
    void follow(const runtime::Ref<FlxObject>& target, int32_t style, double lerp);
    void snapToTarget();
    void focusOn(const runtime::Ref<math::FlxPoint>& point);
    void setScrollBounds(runtime::Dynamic minX, runtime::Dynamic maxX, runtime::Dynamic minY, runtime::Dynamic maxY);
    void setScrollBoundsRect(double x, double y, double width, double height, bool updateWorld);
    void setPosition(double x, double y);
    void setSize(int32_t width, int32_t height);
    void flash(int32_t color, double duration, const runtime::Dynamic& onComplete, bool force);
    void fade(int32_t color, double duration, bool fadeIn, const runtime::Dynamic& onComplete, bool force);
    void shake(double intensity, double duration, const runtime::Dynamic& onComplete, bool force, int32_t axes);
    // The running shake: seconds left (0 when none) and its intensity.
    double shakeTimeLeft() const { return shakeDuration_; }
    double shakeStrength() const { return shakeIntensity_; }
    void stopFX();
    // Covers the camera with a colour this frame (alpha scaled by fxAlpha).
    void fill(int32_t color, bool blendAlpha, double fxAlpha);
    bool containsPoint(double px, double py, double w, double h) const;
    // Whether a rectangle in camera coordinates (before zoom) can be seen.
    bool containsRect(double rx, double ry, double rw, double rh) const;

    // Appends one frame drawn with a matrix (frame pixels to camera coordinates).
    void drawPixels(const graphics::frames::FlxFrame& frame, const openfl::geom::Matrix& matrix, const openfl::geom::ColorTransform& transform,
                    int32_t blend, bool smoothing, openfl::display::Shader* shader);
    // Appends a textured quad of a whole bitmap (filters and composites).
    void drawTexture(openfl::display::BitmapData& bitmap, const openfl::geom::Matrix& matrix, double alpha, int32_t blend, bool smoothing,
                     openfl::display::Shader* shader);

    // Frame rendering, driven by the game: start a new frame's draw list (targetMatrix maps
    // the game area into the render target), then render it.
    void beginDraw(const openfl::geom::Matrix& targetMatrix, double targetScale);
    void render(openfl::display::OpenGLRenderer& renderer, openfl::display::BitmapData* target, int32_t targetW, int32_t targetH);
    const openfl::display::DrawList& drawList() const { return drawList_; }
    // Whether the frame drawn last on this camera showed no picture at all (its background
    // colour and effects aside); false before the first frame is drawn.
    bool showedNothing() const { return picturesDrawn_ == 0; }
    // Renders what was drawn on this camera since `beginDraw` into a new bitmap of the
    // camera's size (readable, top row first) and starts the list afresh: off-screen passes
    // draw on a camera of their own (begun with an identity matrix) and take the picture
    // with this. Null without GL.
    runtime::Ref<openfl::display::BitmapData> renderToBitmap();

    double followLerp = 1;
    runtime::Ref<math::FlxPoint> _scrollTarget;
    runtime::Ref<math::FlxPoint> _point;
    runtime::Ref<math::FlxPoint> _lastTargetPosition;

protected:
    void updateDeadzone();
    // Where the scroll heads for the target: centred on it, or kept in the dead zone.
    void updateScrollTarget();
    bool rendersOffscreen() const { return filtersEnabled && !filters_.empty(); }
    runtime::Ref<math::FlxPoint> scroll_;
    int32_t width_ = 0, height_ = 0;
    double zoom_ = 1;
    double alpha_ = 1;
    std::vector<runtime::Ref<runtime::Object>> filters_;

    // Effects.
    int32_t flashColor_ = 0;
    double flashDuration_ = 0, flashAlpha_ = 0;
    runtime::Dynamic flashComplete_;
    int32_t fadeColor_ = 0;
    double fadeDuration_ = 0, fadeAlpha_ = 0;
    bool fadeIn_ = false;
    runtime::Dynamic fadeComplete_;
    double shakeIntensity_ = 0, shakeDuration_ = 0, shakeX_ = 0, shakeY_ = 0;
    int32_t shakeAxes_ = 0x11;
    runtime::Dynamic shakeComplete_;

    // This frame's draw list and the transforms it was built with.
    openfl::display::DrawList drawList_;
    openfl::geom::Matrix view_;   // camera coordinates to the list's target
    openfl::geom::Matrix post_;   // the camera's rectangle (after zoom) to the list's target
    openfl::geom::Matrix place_;  // the camera's off-screen image to the game's target
    double clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    int32_t picturesDrawn_ = -1;  // pictures in this frame's list that can be seen; -1 before the first frame
    runtime::Ref<openfl::display::BitmapData> canvas_, spare_;
};

}  // namespace flixel
