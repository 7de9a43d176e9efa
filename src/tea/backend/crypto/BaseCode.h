#pragma once
// A decoder of base-2^n text: every character of the alphabet carries nbits bits, most
// significant first, with no padding.
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace tea::backend::crypto {

class BaseCode : public runtime::Object {
    LUMEN_OBJECT(BaseCode)
    // Throws "BaseCode : base length must be a power of two." for any other alphabet.
    explicit BaseCode(const std::string& base);

    std::string base;
    int32_t nbits = 0;
    std::vector<int32_t> tbl;  // empty until the first decode

    // Throws "BaseCode : invalid encoded char" at a read character outside the alphabet.
    std::string decodeBytes(const std::string& bytes);
    std::string decodeString(const std::string& text) { return decodeBytes(text); }
    void initTable();
};

}  // namespace tea::backend::crypto
