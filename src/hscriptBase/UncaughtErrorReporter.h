#pragma once
// Told about an error that escaped a script function the game called back (a timer, a
// tween, a signal): no script code is there to catch it, and the game that called must not be
// ended by it. The interpreter asks its script host (Interp::script) for one; an interpreter
// without one throws the error to the caller as any other.
#include <exception>
#include <string>

namespace hscriptBase {

class UncaughtErrorReporter {
public:
    // function: the script function's name, empty for an unnamed one.
    virtual void reportUncaught(const std::string& function, const std::exception& error) = 0;

protected:
    ~UncaughtErrorReporter() = default;
};

}  // namespace hscriptBase
