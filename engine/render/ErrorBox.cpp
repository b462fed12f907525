/*
 * Shows an SDL error box with no parent window, unless SDL_VIDEODRIVER names one of two drivers
 * without a screen.
 */
#include "engine/render/ErrorBox.h"

#include <SDL.h>

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
