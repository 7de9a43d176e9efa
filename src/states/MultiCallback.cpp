/*
 * Counts named one-shot functions and runs a final callback when the outstanding count falls to
 * zero. add() registers a one-shot under a fresh id and raises the count; calling that one-shot
 * reaches fire(), which moves its id from `unfired` to `fired` and lowers the count. The
 * registration at the end gives scripts the same class.
 */
#include "states/MultiCallback.h"

#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"

namespace states {

MultiCallback::MultiCallback(runtime::Dynamic callback, std::optional<std::string> logId)
    : callback(std::move(callback)), logId(std::move(logId)) {}

runtime::Dynamic MultiCallback::add(const std::optional<std::string>& id) {
    // The running number keeps ids apart when names repeat: two adds of "a" on a new group give
    // "0:a" and "1:a".
    std::string fullId = std::to_string(length) + ":" + id.value_or("untitled");
    ++length;
    ++numRemaining;
    // A one-shot keeps its group alive, so calling it late is safe; the pair stops holding
    // each other once it has fired and left `unfired`.
    runtime::Ref<MultiCallback> group(this);
    runtime::Dynamic oneShot(runtime::makeFunction([group, fullId](runtime::Args) {
        group->fire(fullId);
        return runtime::Dynamic();
    }, 0));
    unfired->set(runtime::Dynamic(fullId), oneShot);
    return oneShot;
}

void MultiCallback::fire(const std::string& id) {
    runtime::Dynamic key(id);
    if (!unfired->exists(key)) {
        log("already fired " + id);
        return;
    }
    // Keep the one-shot (and with it this call's closure) alive until the call returns.
    runtime::Dynamic self = unfired->get(key);
    // Taken out and counted before the callback runs, so calling the same one-shot again from
    // inside the callback only logs.
    unfired->remove(key);
    fired->items.emplace_back(id);
    --numRemaining;
    log("fired " + id + ", " + std::to_string(numRemaining) + " remaining");
    // Zero can be reached more than once: add one, fire it, add another, fire that, and the
    // callback has run twice.
    if (numRemaining == 0) {
        log("all callbacks fired");
        runtime::call(callback, {});
    }
}

void MultiCallback::log(const std::string& msg) {
    if (logId) LUMEN_LOG(*logId + ": " + msg);
}

runtime::Ref<runtime::ArrayObj> MultiCallback::getFired() const { return runtime::makeArray(fired->items); }

runtime::Ref<runtime::ArrayObj> MultiCallback::getUnfired() const {
    auto ids = runtime::makeArray();
    for (const runtime::Dynamic& key : unfired->keys()) ids->items.push_back(key);
    return ids;
}

}  // namespace states

LUMEN_CLASS(states::MultiCallback, "states.MultiCallback", void) {
    using states::MultiCallback;
    b.constructor<runtime::Dynamic, std::optional<std::string>>({nullptr});
    b.var<&MultiCallback::callback>("callback");
    b.var<&MultiCallback::logId>("logId");
    b.var<&MultiCallback::length>("length");
    b.var<&MultiCallback::numRemaining>("numRemaining");
    b.var<&MultiCallback::unfired>("unfired");
    b.var<&MultiCallback::fired>("fired");
    b.method<&MultiCallback::add>("add", {nullptr});
    b.method<&MultiCallback::log>("log");
    b.method<&MultiCallback::getFired>("getFired");
    b.method<&MultiCallback::getUnfired>("getUnfired");
}
