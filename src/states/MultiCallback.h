#pragma once
// A counter of named one-shot callbacks: each one-shot counts once, however often it is
// called, and the final callback runs whenever the last outstanding one has fired.
#include <string>
#include <vector>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace states {

class MultiCallback : public runtime::Object {
    LUMEN_OBJECT(MultiCallback)
    explicit MultiCallback(runtime::Dynamic callback, std::optional<std::string> logId = std::nullopt);

    runtime::Dynamic callback;
    std::optional<std::string> logId;  // none: the group writes no log lines
    int32_t length = 0;                // one-shots added so far; also the next id's number
    int32_t numRemaining = 0;
    runtime::Ref<runtime::MapObj> unfired = runtime::makeMap(runtime::MapObj::Flavor::String);  // id -> one-shot
    runtime::Ref<runtime::ArrayObj> fired = runtime::makeArray();                              // ids in firing order

    // A new one-shot, its id "<length>:<id>" ("untitled" when none is given).
    runtime::Dynamic add(const std::optional<std::string>& id = std::nullopt);
    void log(const std::string& msg);
    runtime::Ref<runtime::ArrayObj> getFired() const;
    runtime::Ref<runtime::ArrayObj> getUnfired() const;

private:
    void fire(const std::string& id);
};

}  // namespace states
