#include "lime/graphics/PictureBudget.h"

namespace lime::graphics {

int64_t PictureBudget::limitBytes = int64_t{1} << 30;
int64_t PictureBudget::held_ = 0;

}  // namespace lime::graphics
