#pragma once
// The GL drivers and system libraries that SDL loads at run time hold allocations they never free, and SDL
// unloads them again on quit, after which a leak report cannot say whose the allocations were. Pinning every
// loaded library keeps them loaded to the end, so that the leak checker's suppressions can name them.

#include <dlfcn.h>
#include <link.h>

namespace desktop::testing_support {

inline void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace desktop::testing_support
