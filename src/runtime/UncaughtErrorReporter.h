#pragma once
// Told about an error that escaped a script function the game called back (a timer, a
// tween, a signal): no script code is there to catch it, and the game that called must not be
// ended by it. Both script hosts ask their script for one: an HScript interpreter its
// Interp::script, a Lua state the reporter it was given (llua::LuaState::reportTo). Without
// one, HScript throws the error to the caller as any other and Lua logs it.
#include <exception>
#include <string>

namespace runtime {

class UncaughtErrorReporter {
public:
    // function: the script function's name, empty for an unnamed one.
    virtual void reportUncaught(const std::string& function, const std::exception& error) = 0;

protected:
    ~UncaughtErrorReporter() = default;
};

}  // namespace runtime
