// A window module of another build, with the same entry. Opening it would run its constructor,
// which ends the program: the program must refuse it before opening it.
#include <cstdlib>

__attribute__((constructor)) static void EndTheProgram() {
    std::_Exit(99);
}

extern "C" int wallbreaker_window_run(const void*, const void*) {
    std::abort();
}
