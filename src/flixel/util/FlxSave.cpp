#include "flixel/util/FlxSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "flixel/util/FlxSaveFormat.h"
#include "lime/system/ExitDeadline.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace flixel::util {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "LUMENSAVE 1\n";
constexpr int kKeptNames = 100;
constexpr size_t kNoticesKept = 8;

// The ending the n-th kept copy of a damaged save gets: ".bad", ".bad2", ...
std::string keptEnding(int n) { return ".bad" + (n == 1 ? std::string() : std::to_string(n)); }

fs::path dataRoot() {
    if (!FlxSave::root.empty()) return FlxSave::root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return fs::current_path() / "saves";
}

// Each part validated; empty, "." and ".." parts dropped.
std::string cleanPath(const std::string& path) {
    std::string out;
    size_t from = 0;
    while (from <= path.size()) {
        size_t slash = path.find_first_of("/\\", from);
        if (slash == std::string::npos) slash = path.size();
        std::string part = FlxSave::validate(path.substr(from, slash - from));
        if (!part.empty() && part != "." && part != "..") {
            if (!out.empty()) out += '/';
            out += part;
        }
        from = slash + 1;
    }
    return out;
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Names reach the disk only with their folder: the kept name before the rename that follows
// can, and the new save's name before a flush answers.
void syncFolder(const fs::path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace

std::string FlxSave::root;
std::vector<std::string> FlxSave::notices_;

FlxSave::FlxSave() : data(runtime::makeAnon()) {}

void FlxSave::set_data(const runtime::Dynamic& record) {
    if (!record.isAnon())
        runtime::throwError("FlxSave.data takes a record of fields, not " + (record.isNull() ? std::string("null") : runtime::typeName(record)) +
                            ": the save keeps the data it has");
    data = record;
}

std::string FlxSave::validate(const std::string& name) {
    static constexpr std::string_view bad = " ~%&\\;:\"',<>?#";
    std::string out;
    bool inRun = false;
    for (char c : name) {
        if (bad.find(c) != std::string_view::npos) {
            if (!inRun) out += '-';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

std::string FlxSave::damagedNotice(const std::string& startedWith) const {
    // Names the ending the next flush will take, past the copies kept before.
    const std::string target = filePath();
    int n = 1;
    std::error_code ec;
    while (n < kKeptNames && fs::exists(target + keptEnding(n), ec)) ++n;
    return "Your save data could not be read (" + target + "): " + startedWith + ", and the damaged file is kept beside it with \"" +
           keptEnding(n) + "\" added to its name.";
}

std::string FlxSave::filePath() const {
    fs::path p = dataRoot();
    if (!path_.empty()) p /= path_;
    return (p / (name_ + ".sav")).string();
}

bool FlxSave::bind(const std::string& name, const std::optional<std::string>& path) {
    std::string clean = validate(name);
    for (char& c : clean)
        if (c == '/') c = '-';
    if (clean.empty() || clean == "." || clean == "..") {
        LUMEN_LOG("A save slot needs a name");
        return false;
    }
    name_ = clean;
    path_ = cleanPath(path.value_or(""));
    bound_ = true;
    damaged_ = false;
    data = runtime::makeAnon();

    std::ifstream in(filePath(), std::ios::binary);
    if (!in) return true;  // nothing stored yet
    std::stringstream buf;
    buf << in.rdbuf();
    std::string text = buf.str();
    try {
        if (text.compare(0, kHeader.size(), kHeader) != 0) throw FlxSaveFormat::FormatError("not a save file");
        runtime::Dynamic loaded = FlxSaveFormat::read(std::string_view(text).substr(kHeader.size()));
        if (!loaded.isAnon()) throw FlxSaveFormat::FormatError("the stored data is not a record");
        data = loaded;
    } catch (const FlxSaveFormat::Refused& e) {  // not damage: the slot stays unread and unbound
        LUMEN_LOG("Save " + filePath() + " not read: " + e.what());
        bound_ = false;
        return false;
    } catch (const std::exception& e) {  // whatever goes wrong, a save that does not read is damage
        LUMEN_LOG("Save " + filePath() + " is damaged (" + e.what() + "); starting with empty data");
        damaged_ = !text.empty();
    }
    return true;
}

bool FlxSave::flush(int32_t) {
    if (!bound_) {
        LUMEN_LOG("Cannot flush a save slot that is not bound");
        return false;
    }
    if (!data.isAnon()) {  // only a record reads back as save data
        LUMEN_LOG("Save " + filePath() + " not written: its data is " + runtime::typeName(data) + ", not a record");
        return false;
    }
    const lime::system::ExitDeadline::Hold whole;
    FlxSaveFormat::Written written;
    try {
        written = FlxSaveFormat::write(data);
    } catch (const FlxSaveFormat::Refused& e) {
        LUMEN_LOG("Save " + filePath() + " not written: its data is " + e.what());
        return false;
    } catch (const std::bad_alloc&) {
        LUMEN_LOG("Save " + filePath() + " not written: there is not enough memory to write its data");
        return false;
    }
    if (written.leftOutCount > 0) {
        const std::string notice = leftOutNotice(written);
        LUMEN_LOG(notice);
        // A script that flushes every frame leaves one notice, not one a frame.
        if (notices_.size() < kNoticesKept && std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) notices_.push_back(notice);
    }
    fs::path target = filePath();
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // Temporaries left by a process that died mid-flush go first.
    std::string stale = target.filename().string() + ".tmp";
    for (const fs::directory_entry& e : fs::directory_iterator(target.parent_path(), ec))
        if (e.path().filename().string().rfind(stale, 0) == 0) fs::remove(e.path(), ec);
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // One sync: the new file's bytes are on the disk before its name replaces the old one's,
    // so whatever the moment of a crash, the slot holds the old save or the new one whole.
    bool ok = fd >= 0 && writeAll(fd, std::string(kHeader)) && writeAll(fd, written.text) && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok && damaged_ && !keepDamaged()) {
        fs::remove(temp, ec);
        return false;
    }
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        LUMEN_LOG("Save " + target.string() + " not written: " + std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

std::vector<std::string> FlxSave::takeNotices() { return std::exchange(notices_, {}); }

std::string FlxSave::leftOutNotice(const FlxSaveFormat::Written& written) const {
    std::string named;
    for (const std::string& each : written.leftOut) named += (named.empty() ? "data" : "; data") + each;
    if (written.leftOutCount > written.leftOut.size()) named += "; and " + std::to_string(written.leftOutCount - written.leftOut.size()) + " more";
    return "The save \"" + name_ + "\" could not keep all of its data (" + named + "): those are left out, null in their place, and the rest is saved.";
}

bool FlxSave::keepDamaged() {
    const std::string target = filePath();
    for (int n = 1; n <= kKeptNames; ++n) {
        const std::string kept = target + keptEnding(n);
        // A second name for the same file: the slot keeps its file until the rename replaces
        // it, and an existing name is never taken over.
        const bool linked = ::link(target.c_str(), kept.c_str()) == 0;
        if (linked || errno == ENOENT) {  // no file any more: nothing to keep
            if (linked) {
                syncFolder(fs::path(target).parent_path());
                LUMEN_LOG("The damaged save " + target + " is kept as " + kept);
            }
            damaged_ = false;
            return true;
        }
        if (errno != EEXIST) break;
    }
    LUMEN_LOG("Save " + target + " not written: the damaged file could not be kept (" + std::strerror(errno) + ")");
    return false;
}

bool FlxSave::erase() {
    data = runtime::makeAnon();
    if (!bound_ || (damaged_ && !keepDamaged())) return false;
    std::error_code ec;
    fs::remove(filePath(), ec);
    return !ec;
}

void FlxSave::close() {
    if (bound_) flush(0);
    bound_ = false;
}

void FlxSave::destroy() {
    bound_ = false;
    data = nullptr;
    markDestroyed();
}

}  // namespace flixel::util

LUMEN_CLASS(flixel::util::FlxSave, "flixel.util.FlxSave", void) {
    using flixel::util::FlxSave;
    b.constructor<>();
    b.property<&FlxSave::get_data, &FlxSave::set_data>("data");
    b.property<&FlxSave::get_name>("name");
    b.property<&FlxSave::get_path>("path");
    b.property<&FlxSave::get_isBound>("isBound");
    b.method<&FlxSave::bind>("bind", {nullptr});
    b.method<&FlxSave::flush>("flush", {0});
    b.method<&FlxSave::erase>("erase");
    b.method<&FlxSave::close>("close");
    b.method<&FlxSave::destroy>("destroy");
    b.staticMethod<&FlxSave::validate>("validate");
}
