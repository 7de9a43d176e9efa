#pragma once
// The text form of compiled bytecode, one instruction a line with its operands and line
// number, nested functions after their parent: for reading what the compiler made of a script.
#include <string>

#include "hscriptBase/Bytecode.h"

namespace hscriptBase {

class BytecodeDumper {
public:
    static std::string dump(const Proto& proto);
};

}  // namespace hscriptBase
