#pragma once
// A named save slot: `data` is an anonymous object whose fields (any value kinds, nested
// maps, arrays and records included) are written by flush() and read back by bind().
//
// Files live at <root>/<path>/<name>.sav, where root is the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share) unless FlxSave::root is set (tests point it at a
// temporary folder). Names and path parts pass through validate(); "." and ".." parts are
// dropped, so a slot never leaves the root. A flush writes the whole file to a temporary
// beside it, syncs it, renames it over the old one and syncs the folder: a crash at any moment
// leaves either the old or the new save, and a flush that answered true left the new one. A
// file that cannot be read binds as empty data with one log line and stays on disk untouched;
// the flush or erase that would replace it first keeps it beside the slot as <name>.sav.bad
// (.bad2, .bad3, ... when that exists: a kept file is never overwritten), so whatever it still
// holds can be recovered by hand. What the data holds that a save cannot keep (a function, a
// destroyed object, a value nested too deeply) is saved as null and named in one notice,
// logged and kept for the game to show; the rest is saved.
#include <optional>
#include <string>
#include <vector>

#include "flixel/util/FlxSaveFormat.h"
#include "runtime/ClassBuilder.h"

namespace flixel::util {

class FlxSave : public runtime::Object {
    LUMEN_OBJECT(FlxSave)
    FlxSave();

    // Always a record: scripts set it through set_data, which refuses anything else.
    runtime::Dynamic data;
    const runtime::Dynamic& get_data() const { return data; }
    // Throws a script error, and keeps the data, for a value that is not a record (null, a
    // number, a text, an array, a map, a game object): no such value reads back as save data,
    // and every screen reads the settings from its fields.
    void set_data(const runtime::Dynamic& record);

    // Binds the slot and loads what was stored under that name and path. False when the
    // name is empty after validation, or when the call came with too little stack left to
    // read the file (the slot then stays unbound, and its file untouched).
    bool bind(const std::string& name, const std::optional<std::string>& path);
    // Writes the data; false (with a log line) when the slot is not bound, the data is not a
    // record, larger than FlxSaveFormat::kMaxBytes or nested deeper than the stack left allows,
    // or the write failed. A text held in many places is written once.
    bool flush(int32_t minFileSize);
    // Empties the data and deletes the stored file.
    bool erase();
    // Flushes and unbinds.
    void close();
    void destroy();

    std::string get_name() const { return name_; }
    std::string get_path() const { return path_; }
    bool get_isBound() const { return bound_; }
    std::string filePath() const;
    // The bound file did not read: the data started empty, and the next flush or erase
    // keeps the file beside the slot before it replaces it.
    bool damaged() const { return damaged_; }
    // What the player reads about a damaged file; `startedWith` says what the game used instead.
    std::string damagedNotice(const std::string& startedWith) const;

    // The framework's name check: every run of the characters ~%&\;:"',<>?# and blanks
    // becomes one "-".
    static std::string validate(const std::string& name);
    // Where slots are kept; empty means the user's data folder.
    static std::string root;
    // The notices of what flushes could not keep since the last call, each once, for the
    // game to show the player.
    static std::vector<std::string> takeNotices();

private:
    std::string leftOutNotice(const FlxSaveFormat::Written& written) const;
    static std::vector<std::string> notices_;
    // Keeps the damaged file at a free .bad name; false (with a log line) when it could not.
    bool keepDamaged();

    std::string name_;
    std::string path_;
    bool bound_ = false;
    bool damaged_ = false;  // the bound file did not read and has not been kept yet
};

}  // namespace flixel::util
