// The order in which a flush reaches the disk, seen from the calls it makes: the new file's
// bytes are synced before its name replaces the old one's, and the folder is synced after the
// rename, so a crash right after a flush that answered true cannot lose the new name.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flixel/util/FlxSave.h"
#include "runtime/AnonObj.h"

namespace fs = std::filesystem;

namespace {

bool gRecording = false;
std::vector<std::string> gCalls;

std::string pathOf(int fd) {
    std::error_code ec;
    const fs::path target = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    return ec ? std::string("?") : target.filename().string();
}

}  // namespace

// Every call in the program passes through these to the C library's own.
extern "C" int fsync(int fd) {
    static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (gRecording) gCalls.push_back("sync " + pathOf(fd));
    return real(fd);
}
extern "C" int rename(const char* from, const char* to) {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (gRecording) gCalls.push_back("rename to " + fs::path(to).filename().string());
    return real(from, to);
}

TEST(FlxSaveSync, TheFolderIsSyncedAfterTheRename) {
    const fs::path dir = fs::temp_directory_path() / ("lumen-sync-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    flixel::util::FlxSave::root = dir.string();
    flixel::util::FlxSave save;
    ASSERT_TRUE(save.bind("synced", std::nullopt));
    save.data.anonPtr()->set("noteOffset", 37);
    gCalls.clear();
    gRecording = true;
    const bool flushed = save.flush(0);
    gRecording = false;
    EXPECT_TRUE(flushed);
    const std::vector<std::string> expected = {"sync synced.sav.tmp" + std::to_string(::getpid()), "rename to synced.sav", "sync " + dir.filename().string()};
    EXPECT_EQ(gCalls, expected);
    flixel::util::FlxSave::root.clear();
    fs::remove_all(dir);
}
