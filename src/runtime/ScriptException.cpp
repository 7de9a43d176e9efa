/*
 * Turns thrown values into exceptions whose text is ready beforehand.
 */
#include "runtime/ScriptException.h"

#include "runtime/Values.h"

namespace runtime {

// text_ is made from value_, so value_ must stay declared first.
ScriptException::ScriptException(Dynamic value) : value_(std::move(value)), text_(toString(value_)) {}

void throwError(std::string message) { throw ScriptException(Dynamic(std::move(message))); }

}  // namespace runtime
