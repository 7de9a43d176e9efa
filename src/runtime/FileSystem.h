#pragma once
#include <optional>
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace runtime {

// sys.FileSystem for scripts. Queries answer false or null for what does not exist;
// changes that fail throw with the path.
class FileSystem : public Object {
    LUMEN_OBJECT(FileSystem)
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // The entry names, sorted, without "." and "..".
    static Ref<ArrayObj> readDirectory(const std::string& path);
    // Creates the directory and any missing parents; an existing directory is fine.
    static void createDirectory(const std::string& path);
    static void deleteFile(const std::string& path);
    // Only an empty directory.
    static void deleteDirectory(const std::string& path);
    // The path made absolute against the working directory, without resolving links.
    static std::string absolutePath(const std::string& path);
    // The canonical path of an existing file, links resolved; null when it does not exist.
    static std::optional<std::string> fullPath(const std::string& path);
    // {size, mtime}: the size in bytes and the modification time as a Date.
    static Dynamic stat(const std::string& path);

private:
    FileSystem() = default;
};

}  // namespace runtime
