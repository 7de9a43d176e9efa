/*
 * Registers the key-value iterator class by name, without script members.
 */
#include "runtime/StringKeyValueIterator.h"

LUMEN_CLASS(runtime::StringKeyValueIterator, "haxe.iterators.StringKeyValueIterator", void) {}
