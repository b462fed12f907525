#pragma once

// Makes a pet trail the farmer: it idles while close, and once the farmer has moved off it lets
// its idle loop end and then hurries after him.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class PetController : public engine::Component {
  public:
    float speed = 4.5f;
    float distanceMAX = 2.5f;
    engine::Vec3 pointAdd{1.2f, 0.6f, 0};
    engine::Handle<engine::SkeletonAnimation> skeletonPet;
    engine::Handle<engine::Transform> posPlayer;
    float distance = 0;
    bool isComplete = false;

    void Start() override;
    void Update() override;
    void SetAnim(const std::string& nameAnim, bool loop, float timeScale);

    // The pet templates "Pet/Pet_0" to "Pet/Pet_2".
    static void RegisterTemplates(engine::Engine& engine);
    static std::string TemplatePath(int id);
};

}  // namespace game
