#pragma once
#include <optional>

#include "flixel/system/FlxAssets/FlxShader.h"

namespace flixel::addons::display {

// A shader built at run time from mod sources (a null or empty source keeps the default
// stage), with typed access to its uniforms by name. A getter of a uniform the shader lacks
// answers null and logs; a setter of one changes nothing.
class FlxRuntimeShader : public flixel::system::FlxAssets::FlxShader {
    LUMEN_OBJECT(FlxRuntimeShader)
    FlxRuntimeShader() = default;
    FlxRuntimeShader(const std::string& fragment, const std::string& vertex) : FlxShader(fragment, vertex) {}

    void setFloat(const std::string& name, double value);
    runtime::Dynamic getFloat(const std::string& name) const;
    void setFloatArray(const std::string& name, const std::vector<double>& value);
    runtime::Dynamic getFloatArray(const std::string& name) const;
    void setInt(const std::string& name, int32_t value);
    runtime::Dynamic getInt(const std::string& name) const;
    void setIntArray(const std::string& name, const std::vector<int32_t>& value);
    runtime::Dynamic getIntArray(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    runtime::Dynamic getBool(const std::string& name) const;
    void setBoolArray(const std::string& name, const std::vector<bool>& value);
    runtime::Dynamic getBoolArray(const std::string& name) const;
    void setSampler2D(const std::string& name, const runtime::Ref<openfl::display::BitmapData>& value);
    runtime::Ref<openfl::display::BitmapData> getSampler2D(const std::string& name) const;
    std::string toString() const;

    // Told the driver's log when a shader a script makes does not compile (it is built at
    // once where there is a GL context), so the game can show it where the player reads.
    static void (*scriptShaderRefused)(const std::string& log);

private:
    openfl::display::ShaderParameter* find(const std::string& name, const char* what) const;
    runtime::Dynamic first(const std::string& name, const char* what) const;
};

}  // namespace flixel::addons::display
