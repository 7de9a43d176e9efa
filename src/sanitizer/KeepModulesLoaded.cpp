// Under the leak checker, shared libraries stay loaded for the life of the process: the game's
// sanitizer build and every test program. LibVLC unloads its plugins when its last instance
// goes (a player leaving during a stage's video, a test that shows one), and with them the
// libraries they pulled in (the decoder's dependencies), whose start-up allocations are then
// reported as leaks from an unknown module: the pointers lived in the unloaded library's own
// data. With the libraries kept, those allocations stay reachable, and the check still sees
// every allocation of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
