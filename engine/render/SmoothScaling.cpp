#include "engine/render/SmoothScaling.h"

#include <SDL.h>

namespace engine {

SmoothScaling::SmoothScaling() {
    // The hint is read as each texture is made.
    if (const char* p = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)) {
        previous_ = p;
        hadPrevious_ = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SmoothScaling::~SmoothScaling() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, hadPrevious_ ? previous_.c_str() : nullptr);
}

}  // namespace engine
