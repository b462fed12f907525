#pragma once

// fontconfig, started once for the whole program. FcFini is registered before the first look-up, so
// it runs after every font object made later is gone and leak checkers stay quiet.

namespace engine {

bool EnsureFontconfig();

}  // namespace engine
