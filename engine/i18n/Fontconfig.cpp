/*
 * Starts fontconfig on the first call and returns that one result, success or failure, ever after.
 */
#include "engine/i18n/Fontconfig.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace engine {

bool EnsureFontconfig() {
    static const bool ready = [] {
        bool ok = FcInit();
        if (ok) std::atexit(FcFini);
        return ok;
    }();
    return ready;
}

}  // namespace engine
