#pragma once
// A display node that draws one bitmap at its place and scale (smoothed or not). It holds
// its bitmap data; the bitmap data may be one that shows a texture filled elsewhere.
#include <string>

#include "openfl/display/BitmapData.h"
#include "openfl/display/DisplayObject.h"

namespace openfl::display {

class Bitmap : public DisplayObject {
    LUMEN_OBJECT(Bitmap)
    // pixelSnapping: "never", "always" or "auto" (whole pixels while unscaled).
    explicit Bitmap(runtime::Ref<BitmapData> bitmapData = nullptr, std::string pixelSnapping = "auto", bool smoothing = false)
        : bitmapData(std::move(bitmapData)), pixelSnapping(std::move(pixelSnapping)), smoothing(smoothing) {}

    runtime::Ref<BitmapData> bitmapData;
    std::string pixelSnapping;
    bool smoothing;

    void render(DrawList& list, const geom::Matrix& toTarget) override;

protected:
    double contentWidth() const override { return bitmapData ? bitmapData->width : 0; }
    double contentHeight() const override { return bitmapData ? bitmapData->height : 0; }
};

}  // namespace openfl::display
