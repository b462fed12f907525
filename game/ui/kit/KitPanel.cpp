/*
 * Plays the button sound through AudioController, or nothing without one.
 */
#include "game/ui/kit/KitPanel.h"

#include "game/services/AudioController.h"

namespace game {

void KitPanel::AudioBtnAll() {
    if (auto* audio = AudioController::Instance()) audio->SoundBtnAll();
}

}  // namespace game
