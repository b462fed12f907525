#include "app/AppSetup.h"

#include <cstdio>

#include "engine/core/BuildInfo.h"

namespace app {
int Run(int, char**) {
    std::printf("orchardine %s\n", engine::build::kVersion);
    return 0;
}
}  // namespace app
