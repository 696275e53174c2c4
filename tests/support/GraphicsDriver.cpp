#include "GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace testsupport {

void keepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            const char *name = info->dlpi_name;
            if (name && (strstr(name, "_dri.so") || strstr(name, "libgallium"))) {
                // Taking a reference with RTLD_NODELETE marks the library as never unloaded.
                if (void *handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            }
            return 0;
        },
        nullptr);
}

}  // namespace testsupport
