#pragma once
// One thing placed on a keyframe: a piece of the sprite map (named by `bitmap`) or an
// instance of another symbol (`symbol`), with the matrix that places it in the keyframe.
// The element owns its parameters and its matrix; the keyframe that holds it is `_parent`
// (not counted). `fromJSON` is the one reader of an element record of an atlas file.
#include <optional>
#include <string>

#include "animatlas/animate/SymbolParameters.h"
#include "flixel/math/FlxMatrix.h"

namespace animatlas::animate {

class FlxKeyFrame;

class FlxElement final : public runtime::Object {
    LUMEN_OBJECT(FlxElement)
    explicit FlxElement(std::optional<std::string> bitmap = std::nullopt, runtime::Ref<SymbolParameters> symbol = nullptr,
                        runtime::Ref<flixel::math::FlxMatrix> matrix = nullptr);
    ~FlxElement() override;

    FlxKeyFrame* _parent = nullptr;
    runtime::Ref<SymbolParameters> symbol;
    std::optional<std::string> bitmap;
    runtime::Ref<flixel::math::FlxMatrix> matrix;

    std::optional<std::string> get_bitmap() const { return bitmap; }
    std::optional<std::string> set_bitmap(std::optional<std::string> value);
    runtime::Ref<flixel::math::FlxMatrix> get_matrix() const { return matrix; }
    runtime::Ref<flixel::math::FlxMatrix> set_matrix(runtime::Ref<flixel::math::FlxMatrix> value);
    void destroy();
    std::string toString() const;

    // An element record of an atlas file (or a stage-instance record, which has the same SI).
    static runtime::Ref<FlxElement> fromJSON(const runtime::Dynamic& element);
};

}  // namespace animatlas::animate
