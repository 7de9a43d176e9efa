// A mod's shader text (".frag", then ".vert" after the first NUL byte) through what our code
// does before GL: building a runtime shader reads its uniforms, the dialect's pragmas and
// version line are expanded, and every uniform found is set and read back by name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "flixel/addons/display/FlxRuntimeShader.h"
#include "openfl/display/Shader.h"
#include "openfl/display/ShaderParameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\0');
    const std::string fragment = text.substr(0, cut);
    const std::string vertex = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    openfl::display::Shader::expandFragment(fragment);
    openfl::display::Shader::expandVertex(vertex);
    auto shader = runtime::make<flixel::addons::display::FlxRuntimeShader>(fragment, vertex);
    for (const auto& field : shader->get_data()->fields()) {
        const std::string name = field.name.str();
        shader->setFloat(name, 0.5);
        shader->getFloat(name);
        shader->setFloatArray(name, {1, 2, 3, 4, 5});
        shader->getFloatArray(name);
        shader->setInt(name, 3);
        shader->getInt(name);
        shader->setIntArray(name, {1, 2});
        shader->getIntArray(name);
        shader->setBool(name, true);
        shader->getBool(name);
        shader->setBoolArray(name, {true, false, true});
        shader->getBoolArray(name);
        shader->getSampler2D(name);
    }
    shader->set_glFragmentSource(vertex);
    shader->toString();
    return 0;
}
