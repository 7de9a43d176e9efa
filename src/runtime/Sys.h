#pragma once
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace runtime {

// Sys for scripts: clocks, the environment, the program's arguments and console output.
// There is deliberately no way to run a shell command.
class Sys : public Object {
    LUMEN_OBJECT(Sys)
    // Seconds since 1970-01-01 UTC, with a fraction.
    static double time();
    // Processor seconds this process has used.
    static double cpuTime();
    static std::optional<std::string> getEnv(const std::string& name);
    // The command-line arguments after the program name.
    static Ref<ArrayObj> args();
    static std::string systemName();
    static void print(const Dynamic& v);
    static void println(const Dynamic& v);
    // Blocks for the given seconds (nothing for zero, negative or NaN); a sleep longer than
    // the script's call has left fails at once with the time-up error.
    static void sleep(double seconds);
    // The working directory, ending in "/".
    static std::string getCwd();
    // Ends the game with this exit status through its normal quit path, as Lua's os.exit
    // does: the game shuts down in order once the frame is over, and the script carries on
    // until then.
    static void exit(int32_t code);

private:
    Sys() = default;
};

}  // namespace runtime
