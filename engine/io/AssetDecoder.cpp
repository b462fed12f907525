#include "engine/io/AssetDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstdlib>

namespace engine {

std::string AssetDecoder::ImageProblem(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return std::string("cannot be decoded: ") + IMG_GetError();
    bool empty = surface->w <= 0 || surface->h <= 0;
    SDL_FreeSurface(surface);
    return empty ? "decodes to an empty picture" : "";
}

std::string AssetDecoder::SoundProblem(const std::filesystem::path& file) {
    // A mixer opened here is closed again, and leaves the driver choice as it was for play.
    bool ownMixer = false, ownAudio = false;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            // The driver a run was told to use, else the silent one, for this check only.
            bool chosen = std::getenv("SDL_AUDIODRIVER") != nullptr;
            if (!chosen) setenv("SDL_AUDIODRIVER", "dummy", 1);
            ownAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            if (!chosen) unsetenv("SDL_AUDIODRIVER");
        }
        Mix_Init(MIX_INIT_OGG);
        ownMixer = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!ownMixer) {
            std::string why = Mix_GetError();
            Mix_Quit();
            if (ownAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return "cannot be checked: no mixer opens (" + why + ")";
        }
    }
    std::string problem;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        if (chunk->alen == 0) problem = "decodes to no sound";
        Mix_FreeChunk(chunk);
    } else {
        problem = std::string("cannot be decoded: ") + Mix_GetError();
    }
    if (ownMixer) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (ownAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return problem;
}

}  // namespace engine
