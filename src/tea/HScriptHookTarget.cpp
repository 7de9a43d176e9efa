#include "tea/HScriptHookTarget.h"

namespace tea {

runtime::Ref<runtime::MapObj> HScriptHookTarget::global = runtime::makeMap(runtime::MapObj::Flavor::String);
std::function<runtime::Ref<HScriptHookTarget>(const std::string& path)> HScriptHookTarget::starter;

}  // namespace tea
