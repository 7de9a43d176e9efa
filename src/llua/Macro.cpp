/*
 * Registers the memberless class under the script name llua.Macro.
 */
#include "llua/Macro.h"

LUMEN_CLASS(llua::Macro, "llua.Macro", void) {}
