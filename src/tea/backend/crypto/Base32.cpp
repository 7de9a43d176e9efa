/*
 * Supplies the 32-character alphabet, which makes the inherited decoder take five bits per
 * character, and registers the class for scripts.
 */
#include "tea/backend/crypto/Base32.h"

namespace tea::backend::crypto {

std::string Base32::CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

}  // namespace tea::backend::crypto

LUMEN_CLASS(tea::backend::crypto::Base32, "tea.backend.crypto.Base32", tea::backend::crypto::BaseCode) {
    using tea::backend::crypto::Base32;
    b.constructor<>();
    b.staticVar<&Base32::CHARS>("CHARS");
}
