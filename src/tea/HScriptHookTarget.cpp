/*
 * Answers a hook from the record that `call` builds, so a derived host needs no `callHook` of its
 * own.
 */
#include "tea/HScriptHookTarget.h"

#include "runtime/Access.h"
#include "runtime/Values.h"

namespace tea {

namespace {

// A null record gives null here, so the reads below need no check.
runtime::Dynamic fieldOf(const runtime::Dynamic& record, const char* name) {
    runtime::Dynamic out;
    if (!record.isNull()) runtime::tryGetField(record, name, out);
    return out;
}

}  // namespace

HScriptHookTarget::HookAnswer HScriptHookTarget::callHook(const runtime::HookName& hook, const runtime::Ref<runtime::ArrayObj>& args) {
    if (!exists(hook.text)) return {};
    const runtime::Dynamic record = call(hook.text, args);
    if (runtime::isTrue(fieldOf(record, "succeeded"))) return {HookAnswer::Outcome::Returned, fieldOf(record, "returnValue")};
    const auto* exceptions = fieldOf(record, "exceptions").as<runtime::ArrayObj>();
    // With errors [first, second] the answer carries the first; an empty or absent list gives
    // null.
    return {HookAnswer::Outcome::Failed, exceptions && !exceptions->items.empty() ? exceptions->items[0] : runtime::Dynamic()};
}

}  // namespace tea
