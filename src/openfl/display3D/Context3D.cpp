/*
 * Makes textures for one GL context, identified by the id the object was constructed with.
 */
#include "openfl/display3D/Context3D.h"

#include "lime/ui/Window.h"

namespace openfl::display3D {

runtime::Ref<textures::RectangleTexture> Context3D::createRectangleTexture(int32_t width, int32_t height, const std::string& format,
                                                                           bool) {
    // The id comparison catches an object kept by its holder after the window's context was
    // replaced: it then gets null, not a texture in the wrong context.
    if (format != "bgra" || width < 1 || height < 1 || contextId_ != lime::ui::Window::contextId()) return nullptr;
    return runtime::make<textures::RectangleTexture>(width, height);
}

}  // namespace openfl::display3D

LUMEN_CLASS(openfl::display3D::Context3D, "openfl.display3D.Context3D", void) {
    using openfl::display3D::Context3D;
    b.method<&Context3D::createRectangleTexture>("createRectangleTexture");
}
