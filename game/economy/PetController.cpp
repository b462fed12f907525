/*
 * Registers the pet templates and moves a pet after its target. Update chooses between idling and
 * following, while the listener added in Start reports the end of an idle loop through isComplete.
 * That flag is the link between the two: following starts only once it is set, and coming close
 * clears it.
 */
#include "game/economy/PetController.h"

#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "game/harvest/AutoSorting.h"

namespace game {

std::string PetController::TemplatePath(int id) { return "Pet/Pet_" + std::to_string(id); }

void PetController::RegisterTemplates(engine::Engine& engine) {
    // The id is captured by value, so each template keeps its own number after the loop ends.
    for (int id = 0; id < 3; ++id)
        engine.templates().Register(TemplatePath(id), [id](engine::GameObject& root) {
            auto* figure = root.AddComponent<engine::SkeletonAnimation>();
            figure->skeletonPath = "SkeletonPet/Pet_" + std::to_string(id);
            figure->initialAnimation = "Idle";
            figure->sortingLayer = AutoSorting::kLayer;
            figure->sortingOrder = AutoSorting::kOrder;
            root.AddComponent<AutoSorting>();
            auto* pet = root.AddComponent<PetController>();
            pet->skeletonPet = figure;
        });
}

void PetController::Start() {
    auto* figure = skeletonPet.Get();
    if (!figure) return;
    engine::Handle<PetController> self(this);
    figure->AddCompleteListener([self](engine::TrackEntry& entry) {
        if (auto* p = self.Get(); p && entry.Name() == "Idle") p->isComplete = true;
    });
}

void PetController::SetAnim(const std::string& nameAnim, bool loop, float timeScale) {
    auto* figure = skeletonPet.Get();
    // A running animation also keeps its time scale, as the new one is applied only on a change.
    if (!figure || figure->CurrentAnimationName() == nameAnim) return;
    if (auto* entry = figure->SetAnimation(0, nameAnim, loop)) entry->timeScale = timeScale;
}

void PetController::Update() {
    auto* player = posPlayer.Get();
    if (!player) return;
    engine::Vec3 me = transform().position();
    engine::Vec3 target = player->position();
    distance = (target.xy() - me.xy()).Length();
    // Clearing the flag on each near frame discards loops that ended while the pet was close. Once
    // past 2.5 units it waits for the next loop end, then runs until it is within range again.
    if (distance <= distanceMAX || !isComplete) {
        isComplete = false;
        SetAnim("Idle", true, 1.5f);
        return;
    }
    // Heads for a point beside the player, while the distance check and the facing use the
    // player's own position.
    engine::Vec3 goal = target + pointAdd;
    engine::Vec2 dir = (goal.xy() - me.xy()).Normalized();
    // Scaled by the frame time: at speed 4.5, a 0.02 s frame moves it 0.09 units.
    transform().SetPosition(me + engine::Vec3(dir * (speed * engine().time().deltaTime)));
    if (auto* figure = skeletonPet.Get()) figure->SetScaleX(me.x < target.x ? 1.f : -1.f);
    SetAnim("Move", true, 1.2f);
}

}  // namespace game
