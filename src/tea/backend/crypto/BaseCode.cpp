/*
 * Turns text over a power-of-two alphabet back into bytes. The constructor derives the bits per
 * character from the alphabet's length, the first decode builds the reverse lookup table, and
 * later decodes reuse it. After a change to base, initTable must be called again for the table to
 * follow.
 */
#include "tea/backend/crypto/BaseCode.h"

#include "runtime/ScriptException.h"

namespace tea::backend::crypto {

BaseCode::BaseCode(const std::string& base) : base(base) {
    // Finds the smallest n that covers the alphabet: 32 characters give 5, while 33 give 6 and
    // fail the equality test. Starting at 1 also rejects empty and one-character alphabets.
    int32_t n = 1;
    while ((size_t(1) << n) < base.size()) ++n;
    if (n > 8 || (size_t(1) << n) != base.size()) runtime::throwError("BaseCode : base length must be a power of two.");
    nbits = n;
}

void BaseCode::initTable() {
    tbl.assign(256, -1);
    for (size_t i = 0; i < base.size(); ++i) tbl[static_cast<unsigned char>(base[i])] = static_cast<int32_t>(i);
}

std::string BaseCode::decodeBytes(const std::string& bytes) {
    if (tbl.empty()) initTable();
    // Leftover bits are dropped: 3 characters of 5 bits make 15 bits, hence one byte, and the
    // third character is neither read nor checked.
    const size_t size = bytes.size() * static_cast<size_t>(nbits) / 8;
    std::string out(size, '\0');
    uint32_t buffer = 0;
    int32_t count = 0;
    size_t pin = 0;
    for (size_t i = 0; i < size; ++i) {
        while (count < 8) {
            const int32_t value = tbl[static_cast<unsigned char>(bytes[pin++])];
            if (value == -1) runtime::throwError("BaseCode : invalid encoded char");
            buffer = (buffer << nbits) | static_cast<uint32_t>(value);
            count += nbits;
        }
        count -= 8;
        out[i] = static_cast<char>((buffer >> count) & 0xFF);
    }
    return out;
}

}  // namespace tea::backend::crypto

LUMEN_CLASS(tea::backend::crypto::BaseCode, "tea.backend.crypto.BaseCode", void) {
    using tea::backend::crypto::BaseCode;
    b.constructor<std::string>();
    b.var<&BaseCode::base>("base");
    b.var<&BaseCode::nbits>("nbits");
    b.property("tbl", +[](runtime::Object* o) {
        const std::vector<int32_t>& table = static_cast<BaseCode*>(o)->tbl;
        return table.empty() ? runtime::Dynamic() : runtime::toDynamic(table);  // null before the first decode
    }, +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<BaseCode*>(o)->tbl = runtime::fromDynamic<std::vector<int32_t>>(v); });
    b.method<&BaseCode::decodeBytes>("decodeBytes");
    b.method<&BaseCode::decodeString>("decodeString");
    b.method<&BaseCode::initTable>("initTable");
}
