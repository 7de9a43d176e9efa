#pragma once
// Room for only so many more bytes of pictures, for one test: the picture budget is set just
// above what the game holds now, and put back at the end.
#include <cstdint>

#include "lime/graphics/PictureBudget.h"

namespace support {

class PictureRoom {
public:
    explicit PictureRoom(int64_t bytes) : saved_(lime::graphics::PictureBudget::limitBytes) {
        lime::graphics::PictureBudget::limitBytes = lime::graphics::PictureBudget::heldBytes() + bytes;
    }
    ~PictureRoom() { lime::graphics::PictureBudget::limitBytes = saved_; }
    PictureRoom(const PictureRoom&) = delete;
    PictureRoom& operator=(const PictureRoom&) = delete;

private:
    int64_t saved_;
};

}  // namespace support
