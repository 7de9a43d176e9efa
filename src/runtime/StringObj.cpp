#include "runtime/StringObj.h"

#include "runtime/ClassBuilder.h"

LUMEN_CLASS(runtime::StringObj, "String", void) {
    b.property("length", +[](runtime::Object* o) -> runtime::Dynamic {
        return static_cast<int32_t>(static_cast<runtime::StringObj*>(o)->text.size());
    }, nullptr);
}
