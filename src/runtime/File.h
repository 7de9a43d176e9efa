#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// sys.io.File for scripts: whole-file text reads and writes. Failures throw with the path.
class File : public Object {
    LUMEN_OBJECT(File)
    static std::string getContent(const std::string& path);
    // Replaces the file's contents (creating it).
    static void saveContent(const std::string& path, const std::string& content);
    // The file's bytes, held as a String.
    static std::string getBytes(const std::string& path);

private:
    File() = default;
};

}  // namespace runtime
