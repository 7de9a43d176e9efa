#pragma once
// The cameras an object draws on, in storage that copies share: a group hands its list to
// every member it takes in (each hit's pop-ups join the HUD's group) without making a copy
// for each. A list never changes once made; setting an object's cameras gives it a new one,
// so a list shared with others is never changed under them.
#include <initializer_list>
#include <memory>
#include <vector>

#include "runtime/Object.h"

namespace flixel {

class FlxCamera;

class CameraList {
public:
    CameraList() = default;
    CameraList(std::vector<runtime::Ref<FlxCamera>> cameras);
    CameraList(std::initializer_list<runtime::Ref<FlxCamera>> cameras);

    // Empty for a list never set.
    const std::vector<runtime::Ref<FlxCamera>>& items() const;

private:
    std::shared_ptr<const std::vector<runtime::Ref<FlxCamera>>> items_;
};

}  // namespace flixel
