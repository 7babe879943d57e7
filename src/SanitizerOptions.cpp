// The sanitizers' options for every sanitized program of the build (the game, the tests, the tools, the
// fuzzers), so that a test, the game it starts, the soak and a run by hand all check the same way. Linked
// only into sanitized builds; an option in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still overrides its
// default here.
//
// intercept_tls_get_addr=0: with it, LeakSanitizer's tracer follows every block of dynamic thread-local
// storage that glibc hands out, and on some glibc releases (2.36-9+deb12u15) it crashes reading one whose
// start falls on a particular offset, depending on how long the paths of the run are. Leak detection stays
// on; only those blocks are not scanned for pointers.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0:abort_on_error=1";
}

const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// The D-Bus library keeps a buffer it allocated when SDL's video starts on a real display until the process
// ends: the library's, not the game's.
const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

}
