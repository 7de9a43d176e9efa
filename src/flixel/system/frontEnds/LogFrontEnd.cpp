/*
 * Turns script values into text and prints them as lines on standard output. Plain and notice
 * messages print on each call, while warnings and errors pass through once(), which remembers what
 * it has shown.
 */
#include "flixel/system/frontEnds/LogFrontEnd.h"

#include <cstdio>

#include "runtime/Values.h"

namespace flixel::system::frontEnds {

void LogFrontEnd::add(const runtime::Dynamic& data) { std::printf("%s\n", runtime::toString(data).c_str()); }
void LogFrontEnd::notice(const runtime::Dynamic& data) { std::printf("[notice] %s\n", runtime::toString(data).c_str()); }

void LogFrontEnd::once(const char* kind, const runtime::Dynamic& data) {
    const std::string text = runtime::toString(data);
    // The key joins kind and text, so the same text can still appear once as a warning and once as
    // an error.
    if (!shown_.insert(std::string(kind) + text).second) return;
    std::printf("[%s] %s\n", kind, text.c_str());
    // Flushed at once, so the message is not left in the buffer if the program dies.
    std::fflush(stdout);
}

void LogFrontEnd::warn(const runtime::Dynamic& data) { once("warning", data); }
void LogFrontEnd::error(const runtime::Dynamic& data) { once("error", data); }

}  // namespace flixel::system::frontEnds

LUMEN_CLASS(flixel::system::frontEnds::LogFrontEnd, "flixel.system.frontEnds.LogFrontEnd", void) {
    using flixel::system::frontEnds::LogFrontEnd;
    b.var<&LogFrontEnd::redirectTraces>("redirectTraces");
    b.method<&LogFrontEnd::add>("add");
    b.method<&LogFrontEnd::warn>("warn");
    b.method<&LogFrontEnd::error>("error");
    b.method<&LogFrontEnd::notice>("notice");
}
