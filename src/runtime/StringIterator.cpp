/*
 * Registers the iterator class under its script name, without members.
 */
#include "runtime/StringIterator.h"

LUMEN_CLASS(runtime::StringIterator, "haxe.iterators.StringIterator", void) {}
