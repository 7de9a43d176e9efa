/*
 * Checks the decoder by text in and bytes out: "C5H66" is five digits of 5 bits, 25 in all, of
 * which 24 make "abc".
 */
#include "tea/backend/crypto/Base32.h"

#include <gtest/gtest.h>

using tea::backend::crypto::Base32;

TEST(Base32, DecodesBase32HexWithoutPaddingAndRefusesAnythingElseItReads) {
    EXPECT_EQ(Base32().decodeString("C5H66"), "abc");
    EXPECT_EQ(Base32().decodeString(""), "");
    EXPECT_EQ(Base32().decodeString("z"), "");  // one character completes no byte and is never read
    // Lower case, padding, a line break and W, one past the last digit V, each throw.
    for (const char* bad : {"c5h66", "C5H6=", "C5\n66", "C5H6W"}) EXPECT_THROW(Base32().decodeString(bad), std::exception) << bad;
    EXPECT_THROW(tea::backend::crypto::BaseCode("abc"), std::exception);
}
