// SDL unloads the EGL and Mesa libraries when its video subsystem stops. What
// those drivers leave allocated is then reported against an unknown module,
// which no suppression can name; keeping the libraries loaded for the whole
// test run lets the driver suppressions in scripts/lsan.supp match.
#include <dlfcn.h>

namespace {

struct PinnedDrivers {
    PinnedDrivers() {
        const char* libraries[] = {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1",
                                   "libGLX_mesa.so.0", "libgallium_dri.so", "swrast_dri.so",
                                   // Mesa's loader opens the DRI driver by its full path.
                                   "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                   "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"};
        for (const char* library : libraries) dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
};

const PinnedDrivers kPinnedDrivers;

}  // namespace
