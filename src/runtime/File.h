#pragma once
#include <optional>
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// sys.io.File for scripts: whole-file text reads and writes. Failures throw with the path.
class File : public Object {
    LUMEN_OBJECT(File)
    static std::string getContent(const std::string& path);
    // Replaces the file's contents (creating it).
    static void saveContent(const std::string& path, const std::string& content);
    // Writes the whole text beside the file first and renames it over the file, so a failed
    // write leaves the old file as it was. Returns what went wrong, or nothing.
    static std::optional<std::string> replaceWhole(const std::string& path, const std::string& text);
    // The file's bytes, held as a String.
    static std::string getBytes(const std::string& path);

private:
    File() = default;
};

}  // namespace runtime
