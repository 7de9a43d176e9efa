#pragma once
// One entry of a drop-down: the identifier reported when it is picked and the text shown.
#include <string>

#include "runtime/ClassBuilder.h"

namespace flixel::addons::ui {

class StrNameLabel : public runtime::Object {
    LUMEN_OBJECT(StrNameLabel)
    explicit StrNameLabel(std::string name = "", std::string label = "") : name(std::move(name)), label(std::move(label)) {}

    std::string name;
    std::string label;
};

}  // namespace flixel::addons::ui
