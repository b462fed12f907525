#include "game/factory/FactoryFeature.h"

#include "engine/core/GameObject.h"
#include "game/factory/FactoryPanelTemplate.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/player/PlayerController.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void FactoryFeature::Register() {
    Feature f;
    f.name = "factory";
    f.areas = {{"Factory", [](PlayerController& p, engine::GameObject&) { p.TriggerFactory(); }}};
    f.panels = {{SystemFactory::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { FactoryPanelTemplate::Build(root, FactoryTuning::Load()); },
                 [](IGameplayScreen& screen) { screen.ShowUIFactory(); }}};
    f.tuning = {{{"factory.json"}, [](const std::filesystem::path& dir) { FactoryTuning::LoadFrom(dir); }}};
    Features::Add(std::move(f));
}

}  // namespace game
