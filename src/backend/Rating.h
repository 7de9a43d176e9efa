#pragma once
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

// One grade of hit timing with its window (from the settings), weight, score and counter.
class Rating : public runtime::Object {
    LUMEN_OBJECT(Rating)
    explicit Rating(std::string name);

    std::string name;
    std::string image;
    std::optional<double> hitWindow;  // none: never chosen by its window
    double ratingMod = 1;
    int32_t score = 350;
    bool noteSplash = true;
    int32_t hits = 0;

    // A new list of "sick", "good", "bad" and "shit".
    static runtime::Ref<runtime::ArrayObj> loadDefault();
};

}  // namespace backend
