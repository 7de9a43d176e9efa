#pragma once
// The one confinement rule for paths that outside data can name (chart fields, stage and
// week names, the mod list, note types, skins, settings): such a path must stay inside the
// game's assets/ or mods/ tree. A path is allowed when it is relative, starts with "assets/"
// or "mods/", and holds no ".." part (with "/" or "\" as separator), no ":" (drive letters,
// library prefixes, alternate streams) and no NUL, and is no longer than the system takes a
// path (a name of a file's text longer than that names nothing, and is never walked or
// resolved: its copies would cost its size each time). Every loader tests and reads files
// through these functions, so a refused path is simply a file that does not exist. Those
// functions also resolve links first: what the path finally names must lie inside the
// assets/ or mods/ folder (each as it resolves).
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class SafePath {
public:
    static constexpr size_t kMaxPathBytes = PATH_MAX;

    // The lexical rule, for paths that are not on disk yet.
    static bool allowed(std::string_view path);
    // The lexical rule, and the path with its links resolved stays inside the trees.
    static bool confined(std::string_view path);
    // Existence tests and reads; all answer "nothing there" for a refused path. A file is
    // only a regular file, and reads are by runtime::RegularFile's rule: a pipe, a device or
    // a folder is nothing to read.
    static bool exists(std::string_view path);
    static bool isFile(std::string_view path);
    static bool isDirectory(std::string_view path);
    static std::optional<std::string> readText(std::string_view path);
    // Entry names of a folder, in the order the file system lists them.
    static std::vector<std::string> list(std::string_view dir);
};

}  // namespace backend
