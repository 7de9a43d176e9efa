#pragma once
#include "openfl/display/BitmapData.h"
#include "openfl/display/BlendMode.h"
#include "openfl/display/Shader.h"
#include "runtime/ClassBuilder.h"

namespace openfl::filters {

// A filter that cameras, the game and atlas symbols apply to what they drew. A filter that
// runs on the GPU is a chain of shader passes: pass i draws the previous pass's output (the
// image, for pass 0) through `__initShader(i, ...)` into a fresh buffer. Filters that keep
// the object get the unfiltered image as `source` in every pass.
class BitmapFilter : public runtime::Object {
    LUMEN_OBJECT(BitmapFilter)
    // Extra pixels the filter needs around the image on each side (scripts also reach them
    // with "__" before the name).
    int32_t leftExtension = 0, rightExtension = 0, topExtension = 0, bottomExtension = 0;
    int32_t __numShaderPasses = 0;
    bool __preserveObject = false;
    // Whether the filter needs a second buffer, for scripts that ask: our passes always draw
    // into fresh buffers, so the renderer need not read it.
    bool __needSecondBitmapData = false;
    // Set when a setting changed since the filter was last applied; the renderer clears it.
    bool __renderDirty = true;
    bool __smooth = true;
    int32_t __shaderBlendMode = openfl::display::BlendMode::NORMAL;

    // The shader of one pass with its parameters written, or null to skip the pass.
    virtual openfl::display::Shader* __initShader(int32_t pass, openfl::display::BitmapData* source);
    // The picture of a filter that has no shader passes: its source, unchanged.
    runtime::Ref<openfl::display::BitmapData> __applyFilter(const runtime::Ref<openfl::display::BitmapData>& target,
                                                            const runtime::Ref<openfl::display::BitmapData>& source, const runtime::Dynamic& sourceRect,
                                                            const runtime::Dynamic& destPoint);
};

}  // namespace openfl::filters
