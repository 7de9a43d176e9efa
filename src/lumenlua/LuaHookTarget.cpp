/*
 * Defines the starter callback, which takes a path and begins empty.
 */
#include "lumenlua/LuaHookTarget.h"

namespace lumenlua {

std::function<void(const std::string& path)> LuaHookTarget::starter;

}  // namespace lumenlua
