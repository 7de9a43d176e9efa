#pragma once
// Pictures the next screen will need, decoded ahead on worker threads while the current one
// still shows (the menu's fade-out before a song), so the frame that builds that screen only
// uploads them.
//
// A preload is only a cache of the files' bytes: BitmapData::fromFile takes a picture from it
// when a worker decoded that very file and the file's size and time are still those it read;
// otherwise (the file changed or went away, the worker failed, or never got to it) the
// normal load decodes it and reports what it finds, as without a preload. A file asked for
// while a worker decodes it waits for that worker instead of decoding it a second time.
// Workers decode through the same guarded decoder and claim each picture's bytes from
// PictureBudget from its header, before its pixels are allocated; the pixels are
// premultiplied on the worker, ready for the texture; the main thread may upload the ready
// ones a few at a time between frames (`uploadReady`), so the frame that builds the screen
// does not. A taken picture's claim and texture go to its bitmap; `drop` stops the workers
// (each finishes the picture it is on), joins them and gives back the claims and textures
// of the pictures nobody took. What is held ahead never makes a load fail that would pass
// without it: a load refused for the budget lets the untaken pictures go (`letGo`) and tries
// again, and a preload is dropped as soon as a screen other than its own is built
// (`opens`). Workers end by themselves when the
// list is done, so no thread outlives a preload. The files loaded while a preload runs are
// noted, so the caller can name them to the next preload of the same screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace openfl::display {

class PicturePreload {
public:
    struct Picture {
        std::vector<uint32_t> premultiplied;  // ARGB rows from the top, ready for the texture; empty once uploaded
        uint32_t texture = 0;                 // the uploaded texels, in the GL context `context`
        uint64_t context = 0;
        int32_t width = 0;
        int32_t height = 0;
        int64_t claimedBytes = 0;  // of the picture budget, now the taker's
    };

    // Drops an earlier preload, then starts decoding `files` (paths as the loads will name
    // them; repeats and files that are not there are left out) for the screen whose serial
    // is `screen` (FlxState::serial; 0: whichever screen is built next).
    static void start(const std::vector<std::string>& files, uint64_t screen = 0);
    // A screen is being built: a preload for another one is dropped, as nothing will take it.
    static void opens(uint64_t screen);
    // A load found no room in the picture budget: gives back the claims and textures of the
    // pictures decoded and not taken and decodes no more, so the load can be tried again.
    // Whether anything was given back.
    static bool letGo();
    // The picture of `file` decoded ahead and still current; nothing when there is none.
    // Every file asked for while a preload runs is noted, decoded ahead or not.
    static std::optional<Picture> take(const std::string& file);
    // Stops and joins the workers and frees what was not taken; gives the files asked for
    // since the start, in order, each once.
    static std::vector<std::string> drop();
    // On the thread of the current GL context: uploads decoded pictures into textures until
    // `budgetMs` has passed (one at least, when any is waiting).
    static void uploadReady(double budgetMs);
    // Pictures decoded and not taken yet.
    static size_t ready();
};

}  // namespace openfl::display
