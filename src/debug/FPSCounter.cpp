/*
 * Measures the frame rate from time stamps kept for the last second and shows it with the memory
 * use. Each frame the hook adds a stamp, drops old ones, takes the number left as the rate and
 * then calls updateText, which by default rebuilds the text and its colour. Scripts reach the same
 * fields through the registration at the end.
 */
#include "debug/FPSCounter.h"

#include <cmath>

#include "flixel/FlxG.h"
#include "lime/system/System.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"

namespace debug {

FPSCounter::FPSCounter(double x, double y, int32_t color) : FlxText(x, y, 0, "FPS: ", 14) {
    set_font("_sans");
    // Forces full opacity, so a plain 0x00FF00 becomes 0xFF00FF00.
    set_color(static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(color)));
    scrollFactor().set(0, 0);
    updateText = runtime::Dynamic(runtime::makeFunction([this](runtime::Args) {
        defaultUpdateText();
        return runtime::Dynamic();
    }, 0));
}

void FPSCounter::__enterFrame(double deltaTime) {
    if (deltaTimeout > 1000) {
        deltaTimeout = 0;
        return;
    }
    double now = lime::system::System::getTimer();
    if (now <= 0) now = 0;
    // The newest stamp is never older than the cut-off, so trimming stops there at the latest and
    // front() never meets an empty vector.
    times.push_back(now);
    while (times.front() < now - 1000) times.erase(times.begin());
    int32_t count = static_cast<int32_t>(times.size());
    int32_t rate = flixel::FlxG::get_updateFramerate();
    currentFPS = count < rate ? count : rate;
    runtime::call(updateText, {});
    deltaTimeout += deltaTime;
}

void FPSCounter::defaultUpdateText() {
    set_text("FPS: " + std::to_string(currentFPS) + "\nMemory: " + formatBytes(get_memoryMegas()));
    set_color(static_cast<int32_t>(0xFFFFFFFF));
    // At a draw rate of 60, 29 turns red and 30 stays white.
    if (currentFPS < flixel::FlxG::get_drawFramerate() * 0.5) set_color(static_cast<int32_t>(0xFFFF0000));
}

double FPSCounter::get_memoryMegas() const {
    // The counter is an unsigned 32-bit byte count, as the figure always was.
    return static_cast<double>(static_cast<uint32_t>(static_cast<uint64_t>(lime::system::System::get_processMemory())));
}

std::string FPSCounter::formatBytes(double bytes) {
    static const char* const units[] = {"Bytes", "kB", "MB", "GB", "TB", "PB"};
    size_t unit = 0;
    while (bytes >= 1024 && unit + 1 < std::size(units)) {
        bytes /= 1024;
        ++unit;
    }
    // Rounds to two decimals: 1536 bytes give 1.5kB.
    double rounded = std::floor(bytes * 100 + 0.5) / 100;
    return runtime::formatFloat(rounded) + units[unit];
}

}  // namespace debug

LUMEN_CLASS(debug::FPSCounter, "debug.FPSCounter", flixel::text::FlxText) {
    using debug::FPSCounter;
    b.constructor<double, double, int32_t>({10.0, 10.0, 0});
    b.var<&FPSCounter::currentFPS>("currentFPS");
    b.property<&FPSCounter::get_memoryMegas>("memoryMegas");
    b.var<&FPSCounter::times>("times");
    b.var<&FPSCounter::deltaTimeout>("deltaTimeout");
    b.var<&FPSCounter::updateText>("updateText");
    b.method<&FPSCounter::__enterFrame>("__enterFrame");
    b.method<&FPSCounter::get_memoryMegas>("get_memoryMegas");
}
