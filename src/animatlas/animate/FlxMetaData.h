#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace animatlas::animate {

// The name and frame rate of an atlas's main animation.
class FlxMetaData : public runtime::Object {
    LUMEN_OBJECT(FlxMetaData)
    explicit FlxMetaData(std::optional<std::string> name = std::nullopt, double frameRate = 0) : name(std::move(name)), frameRate(frameRate) {}

    std::optional<std::string> name;
    double frameRate = 0;  // frames per second

    void destroy() {
        name = std::nullopt;
        frameRate = 0;
    }
};

}  // namespace animatlas::animate
