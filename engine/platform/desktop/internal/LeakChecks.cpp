/*
 * Walks the loaded modules in a sanitizer build and pins those whose path has a dri directory, so
 * their leaks keep a name the suppression list can match.
 */
#include "engine/platform/desktop/internal/LeakChecks.h"

#include "engine/core/Sanitizers.h"

#if WB_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libGLX\nleak:libGL.so\nleak:libEGL\nleak:libLLVM\n"
           "leak:libX11\nleak:libxcb\nleak:libdbus\nleak:libSDL2\nleak:libasound\nleak:libpulse\n"
           "leak:libfontconfig\n";
}

namespace engine::gl {

void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing new and only reaches a module already present;
            // RTLD_NODELETE then keeps it mapped after its last dlclose.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero lets the walk go on to the next module.
            return 0;
        },
        nullptr);
}

}  // namespace engine::gl

#else

namespace engine::gl {

void KeepGlDriverLoaded() {}

}  // namespace engine::gl

#endif
