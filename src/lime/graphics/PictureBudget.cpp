/*
 * Keeps one atomic total of claimed bytes; tryClaim raises it by compare-and-swap, rechecking the
 * limit after each lost race.
 */
#include "lime/graphics/PictureBudget.h"

namespace lime::graphics {

int64_t PictureBudget::limitBytes = int64_t{1} << 30;
std::atomic<int64_t> PictureBudget::held_ = 0;

bool PictureBudget::tryClaim(int64_t bytes) {
    int64_t held = held_;
    while (held + bytes <= limitBytes)
        if (held_.compare_exchange_weak(held, held + bytes)) return true;
    return false;
}

}  // namespace lime::graphics
