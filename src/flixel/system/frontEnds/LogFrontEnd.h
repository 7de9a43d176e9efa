#pragma once
#include <set>
#include <string>

#include "runtime/ClassBuilder.h"

namespace flixel::system::frontEnds {

// FlxG.log: the framework's debug log, printed to standard output. `warn` and `error` print
// a given text once.
class LogFrontEnd : public runtime::Object {
    LUMEN_OBJECT(LogFrontEnd)
    void add(const runtime::Dynamic& data);
    void warn(const runtime::Dynamic& data);
    void error(const runtime::Dynamic& data);
    void notice(const runtime::Dynamic& data);
    // Every text may print once more: for a test that makes many on purpose, so the tests
    // after it still see theirs.
    void forgetShown() { shown_.clear(); }
    bool redirectTraces = false;

private:
    void once(const char* kind, const runtime::Dynamic& data);
    std::set<std::string> shown_;
};

}  // namespace flixel::system::frontEnds
