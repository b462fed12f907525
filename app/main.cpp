#include <cstdio>
#include <cstdlib>

#include "app/AppSetup.h"

int main(int argc, char** argv) {
    const int rc = app::Run(argc, argv);
#ifdef __EMSCRIPTEN__
    return rc;
#else
    // Everything is saved and closed by now. What exit would still do is the libraries' own
    // teardown (the GL driver probed at start-up among them): a wait for the player, no data.
    std::fflush(nullptr);
    std::_Exit(rc);
#endif
}
