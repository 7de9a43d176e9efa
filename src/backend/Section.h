#pragma once
// The typed description of one chart section, for scripts; charts themselves keep their
// sections as parsed objects.
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class Section : public runtime::Object {
    LUMEN_OBJECT(Section)

    Section() = default;  // every field empty, as the class key of a data file creates it
    explicit Section(double sectionBeats);

    runtime::Ref<runtime::ArrayObj> sectionNotes;
    double sectionBeats = 0;
    bool gfSection = false;
    bool mustHitSection = false;
};

}  // namespace backend
