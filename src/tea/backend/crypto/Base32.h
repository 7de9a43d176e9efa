#pragma once
// The base32hex decoder (RFC 4648, capital letters, no padding) of the HScript defines file.
#include "tea/backend/crypto/BaseCode.h"

namespace tea::backend::crypto {

class Base32 : public BaseCode {
    LUMEN_OBJECT(Base32)
    Base32() : BaseCode(CHARS) {}

    // Read when a codec is made: a change affects only later codecs.
    static std::string CHARS;
};

}  // namespace tea::backend::crypto
