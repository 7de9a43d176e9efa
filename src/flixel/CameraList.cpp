/*
 * Wraps a vector of cameras once in shared constant storage, so copying a list copies only a
 * pointer, and reading an unset list yields one static empty vector.
 */
#include "flixel/CameraList.h"

#include "flixel/FlxCamera.h"

namespace flixel {

CameraList::CameraList(std::vector<runtime::Ref<FlxCamera>> cameras)
    : items_(std::make_shared<const std::vector<runtime::Ref<FlxCamera>>>(std::move(cameras))) {}

CameraList::CameraList(std::initializer_list<runtime::Ref<FlxCamera>> cameras)
    : CameraList(std::vector<runtime::Ref<FlxCamera>>(cameras)) {}

const std::vector<runtime::Ref<FlxCamera>>& CameraList::items() const {
    static const std::vector<runtime::Ref<FlxCamera>> none;
    return items_ ? *items_ : none;
}

}  // namespace flixel
