#pragma once
// Counted values free themselves when their last reference goes, except a ring: containers
// that hold each other (an array holding itself, two objects referring to each other).
// Readers that can build rings from a file (object references, back-references) use these
// to free what they built but hand no one; a ring they return belongs to the caller.
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

// Every container reachable from root, each once, root first: arrays, maps (keys and
// values), anonymous objects, enum values (their arguments) and objects of registered
// classes (their readable fields).
std::vector<Dynamic> containersReachable(const Dynamic& root);

// Drops what one container holds, which breaks every ring through it: an array's items,
// a map's entries, an anonymous object's fields, a registered object's writable fields.
void emptyContainer(const Dynamic& container);

// Empties every container reachable from root: for the owner of a value that may hold rings,
// when it is done with all of it.
void emptyReachable(const Dynamic& root);

}  // namespace runtime
