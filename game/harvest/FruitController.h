#pragma once

// A crop or a tree the blades can cut. Each hit lowers its hit points and shakes it; when none are
// left its produce pops out, then leaps to the player, and the target fades away. Crops regrow after
// a cooldown, trees stay gone. As long as a boss is about, nothing can be cut and every target is
// sorted behind the rest.

#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Routine.h"
#include "game/core/ProduceId.h"
#include "game/harvest/IHit.h"

namespace engine {
class Drawable;
class GameObject;
}  // namespace engine

namespace game {

class FruitController : public engine::Component, public IHit {
  public:
    static constexpr int kFirstAnimal = ProduceId::kFirstAnimal;
    static constexpr int kFirstWood = ProduceId::kFirstTree;
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr float kHopSeconds = 0.4f;
    static constexpr float kRestSeconds = 0.75f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    int idPos = 0;
    int pointFruit = 0;
    int typeFruit = 0;
    int numberFruit = 1;
    float hp = 1;
    float timeCooldown = 8;
    // No boss is on the field; shared by every target.
    static inline bool isBossDisappear = true;
    float crrHp = 0;
    int strength = 0;
    engine::Sprite spriteNormal;
    engine::Sprite spriteWhite;
    // Template path of the produce piece that flies to the player.
    std::string fruitTemplate;
    engine::Handle<engine::SpriteRenderer> spriteFruit;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::Transform> trans;
    // Where the shake swings to.
    engine::Vec3 pos;
    bool isThuHoach = false;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void Thuhoach(engine::Transform& player, bool isMaxCap) override;
    void ThuhoachNow(engine::Transform& player) override;
    int Strength() const override { return strength; }

    void SetSortingOrder(int value);
    void SetSortingLayerName(const std::string& value);

    void SetPlayer();
    void AddObserver();
    void RemoveObserver();
    void BossAppearHandler(const std::any& data);
    void DestroyBossFishHandler(const std::any& data);
    void InstanceFruit(engine::Handle<engine::Transform> player, bool isTree);
    engine::Routine FlyToPlayer(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> player,
                                bool isTree);
    void FruitThuHoach();
    virtual engine::Routine BackToCay();
    virtual void OpenBox();
    engine::Routine CompleteShake(engine::Handle<engine::Transform> player);

    // Blade damage of one hit at the current evolution level: ceil(1 + 1.5 E), +2 at max power.
    static int Damage(bool isMaxCap);
    // The same at evolution level `evolution` (what an evolution would bring).
    static int Damage(bool isMaxCap, int evolution);

  protected:
    // The renderer the boss topics move to the back: the first child's sprite renderer.
    virtual engine::Drawable* SortingRenderer();
    // One produce piece hopping out beside the target; onLanded runs when the hop ends.
    void HopOut(std::function<void(engine::Handle<engine::GameObject>)> onLanded);
    // The piece becomes the player's child and jumps into it; onArrived runs as it lands.
    void JumpInto(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> player,
                  std::function<void()> onArrived);
    void Flash();
    void Shake();

  private:
    bool subscribed_ = false;
};

}  // namespace game
