/*
 * Creates the shared metadata map during static initialisation, so it starts empty rather than
 * null, and registers it.
 */
#include "lime/app/Application.h"

#include "runtime/ClassBuilder.h"

namespace lime::app {

runtime::Ref<runtime::MapObj> Application::meta = runtime::makeMap(runtime::MapObj::Flavor::String);

}  // namespace lime::app

LUMEN_CLASS(lime::app::Application, "lime.app.Application", void) {
    b.staticVar<&lime::app::Application::meta>("meta");
}
