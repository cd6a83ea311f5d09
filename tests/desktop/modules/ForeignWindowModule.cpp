// A window module of another build: the same entries, another stamp. The program must refuse it
// before calling in.
#include <cstdlib>

extern "C" const char* wallbreaker_window_stamp() {
    return "0.0.0/another-build";
}

extern "C" int wallbreaker_window_run(const void*, const void*) {
    std::abort();
}
