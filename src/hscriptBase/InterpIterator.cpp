/*
 * Registers the integer range with the runtime under its script name, exposing its bounds and
 * stepping methods.
 */
#include "hscriptBase/InterpIterator.h"

LUMEN_CLASS(hscriptBase::InterpIterator, "hscriptBase.InterpIterator", void) {
    b.var<&hscriptBase::InterpIterator::min>("min");
    b.var<&hscriptBase::InterpIterator::max>("max");
    b.method<&hscriptBase::InterpIterator::hasNext>("hasNext");
    b.method<&hscriptBase::InterpIterator::next>("next");
}
