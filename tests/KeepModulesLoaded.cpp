// Under the leak checker, shared libraries stay loaded for the life of every test process.
// LibVLC unloads its plugins when its last instance goes, and with them the libraries they
// pulled in (the decoder's dependencies), whose start-up allocations are then reported as
// leaks from an unknown module: the pointers lived in the unloaded library's own data. Any
// test that shows a video (a stage's, a cutscene's) meets this. With the libraries kept,
// those allocations stay reachable, and the check still sees every allocation of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
