#pragma once
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace lime::app {

// The running application's identity: the metadata entries the entry writes at start
// ("company", "file", "name", "version", ...), read by key elsewhere.
class Application : public runtime::Object {
    LUMEN_OBJECT(Application)
    static runtime::Ref<runtime::MapObj> meta;
};

}  // namespace lime::app
