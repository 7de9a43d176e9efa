// The sanitizers' settings for every program of ours built with them: the game and each test
// program. The leak checker keeps its own record of each thread's dynamically allocated
// thread-locals, and in these programs that record is now and then found overwritten when it
// scans at exit: a bogus range that crashes its tracer, failing a test that passed. So it
// scans no thread-local storage. What the system's loader and the sound server's client then seem to
// lose is held there by them; our own objects are reachable from the heap and the globals.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

// A report ends the process with a code of its own, so that a test of a game that ends with
// code 1 (a lost display) still tells a sanitizer's verdict from the game's.
extern "C" const char* __asan_default_options() { return "exitcode=86"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=86"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_map_object_deps\n"
           "leak:_dl_resize_dtv\n"
           "leak:_dlerror_run\n"
           "leak:add_to_global_resize\n"
           "leak:libpulse.so\n"
           // The session bus client SDL opens loses a buffer of its own when the window is
           // destroyed under the game.
           "leak:libdbus-1.so\n"
           // So do the video library's plugins of what they set up for a video that is left
           // playing when the game ends.
           "leak:/vlc/plugins/\n";
}
#endif
