/*
 * Runs a harvest target from hit to regrowth. A hit lowers the hit points at once, but the outcome
 * is decided after the flash, when a routine finds them at zero and releases the pieces. Each
 * piece hops out, rests, then jumps to the player, and the stock counters rise on its arrival.
 * Meanwhile the target loses its collider and fades; types below kFirstWood come back after a
 * cooldown. A boss closes the targets for its stay, so both regrowth and the boss's end have to
 * agree before the collider opens.
 */
#include "game/harvest/FruitController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/timing/Tweens.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/Observer.h"
#include "game/core/Saturating.h"
#include "game/player/PieceFlight.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
// Adding and removing an observer must use the same name, since the removal passes no function to
// recognise it by.
constexpr const char* kOnBossAppear = "BossAppearHandler";
constexpr const char* kOnBossDestroyed = "DestroyBossFishHandler";
}  // namespace

void FruitController::OnCreate() {
    trans = &transform();
    SetPlayer();
}

void FruitController::Start() {
    AddObserver();
    if (auto* s = spriteFruit.Get()) {
        engine::Vec3 p = s->transform().position();
        // The far point of the shake, 0.1 to the right of where the sprite rests, not the resting
        // place itself.
        pos = {p.x + 0.1f, p.y, 0};
    }
    crrHp = hp;
}

// The registered handlers capture this object's raw pointer, so they must be gone before it is.
void FruitController::OnDestroy() { RemoveObserver(); }

// Finds which of the player's three fruit slots this type fills; FlyToPlayer later uses that index
// to credit the stock. Wood has its own counter and skips the search, and a type in no slot leaves
// idPos and pointFruit as they were.
void FruitController::SetPlayer() {
    if (typeFruit >= kFirstWood) return;
    auto* player = GameplayContext::CurrentPlayer();
    if (!player) return;
    for (int p = 0; p < 3; ++p) {
        if (player->idFruit[p] != typeFruit) continue;
        idPos = p;
        if (const DataPriceFruit* price = DataGame::PriceOf(typeFruit)) pointFruit = price->pointFruit;
        return;
    }
}

void FruitController::AddObserver() {
    Observer& bus = Observer::Instance();
    bus.AddObserver(TopicName::bossAppear,
                    Observer::Callback(this, kOnBossAppear, [this](const std::any& d) { BossAppearHandler(d); }));
    bus.AddObserver(TopicName::onDestroyBoss, Observer::Callback(this, kOnBossDestroyed, [this](const std::any& d) {
                        DestroyBossFishHandler(d);
                    }));
    subscribed_ = true;
}

void FruitController::RemoveObserver() {
    // Covers a target destroyed before Start, which has nothing registered.
    if (!subscribed_) return;
    subscribed_ = false;
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(TopicName::bossAppear, Observer::Callback(this, kOnBossAppear, nullptr));
    bus.RemoveObserver(TopicName::onDestroyBoss, Observer::Callback(this, kOnBossDestroyed, nullptr));
}

void FruitController::BossAppearHandler(const std::any&) {
    // Remembered because a target may finish regrowing while the boss is there; OpenBox then
    // leaves the collider off.
    isBossDisappear = false;
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    SetSortingOrder(-6);
    SetSortingLayerName("Default");
}

void FruitController::DestroyBossFishHandler(const std::any&) {
    isBossDisappear = true;
    // The order and the layer below equal AutoSorting's kOrder and kLayer, so depth again decides
    // what draws in front.
    SetSortingOrder(6);
    SetSortingLayerName("Platform");
    // A harvested target waits for its regrowth instead.
    if (crrHp > 0)
        if (auto* box = boxCollider.Get()) box->SetEnabled(true);
}

// The sorting setters act on the first child's sprite and do nothing if there is no child or it
// has no SpriteRenderer.
engine::Drawable* FruitController::SortingRenderer() {
    engine::Transform& t = transform();
    if (t.childCount() == 0) return nullptr;
    return t.GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

void FruitController::SetSortingOrder(int value) {
    if (auto* r = SortingRenderer()) r->sortingOrder = value;
}

void FruitController::SetSortingLayerName(const std::string& value) {
    if (auto* r = SortingRenderer()) r->sortingLayer = value;
}

int FruitController::Damage(bool isMaxCap) {
    return Damage(isMaxCap, GameManager::levelUpgradeBlade.empty() ? 0 : GameManager::levelUpgradeBlade[0]);
}

// Evolution adds 1.5 and the sum is rounded up: evolution 0 deals 1, evolution 1 deals ceil(2.5) =
// 3, evolution 2 deals 4. Max power adds 2 before the rounding, so evolution 1 then deals
// ceil(4.5) = 5.
int FruitController::Damage(bool isMaxCap, int evolution) {
    return Saturating::Truncate(std::ceil((isMaxCap ? 2.0f : 0.0f) + 1.0f + 1.5f * static_cast<float>(evolution)));
}

// The white sprite stays until CompleteShake has waited out kFlashSeconds and puts the normal one
// back.
void FruitController::Flash() {
    if (auto* s = spriteFruit.Get()) s->sprite = spriteWhite;
}

// Two yoyo loops of 0.1 s each: out to pos, then back to where the move began.
void FruitController::Shake() {
    if (auto* s = spriteFruit.Get())
        // The shake keeps the depth the target is drawn at.
        engine::Tweens::Move(s->transform(), {pos.x, pos.y, s->transform().position().z}, 0.1f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void FruitController::Thuhoach(engine::Transform& player, bool isMaxCap) {
    crrHp -= static_cast<float>(Damage(isMaxCap));
    Flash();
    StartRoutine(CompleteShake(&player));
    Shake();
    if (auto* p = GameplayContext::CurrentPlayer()) p->EndTutorialThuHoach();
}

void FruitController::ThuhoachNow(engine::Transform& player) {
    // Fells a target of up to 10000 hit points in one blow, through the same CompleteShake path as
    // an ordinary hit.
    crrHp -= 10000;
    Flash();
    Shake();
    StartRoutine(CompleteShake(&player));
}

engine::Routine FruitController::CompleteShake(engine::Handle<engine::Transform> player) {
    co_await engine::Wait{kFlashSeconds};
    if (auto* s = spriteFruit.Get()) s->sprite = spriteNormal;
    // Each hit starts its own routine, so two quick hits can both wake to find no hit points left.
    // The flag lets the first one release the produce and turns the others away.
    if (crrHp > 0 || isThuHoach) co_return;
    isThuHoach = true;
    if (typeFruit < kFirstWood) {
        for (int i = 0; i < numberFruit; ++i) {
            InstanceFruit(player, false);
            // Points count at release, while the stock rises as each piece arrives.
            Saturating::AddTo(GameManager::totalPointFruit, pointFruit);
        }
        if (auto* p = GameplayContext::CurrentPlayer()) {
            // Comes after the loop, when the total holds the points of all the pieces.
            p->SetSlideBar();
            p->CheckDropBooster(transform().position());
        }
    } else {
        for (int i = 0; i < numberFruit; ++i) InstanceFruit(player, true);
    }
    FruitThuHoach();
}

void FruitController::HopOut(std::function<void(engine::Handle<engine::GameObject>)> onLanded) {
    engine::Random& rnd = engine().random();
    int side = rnd.Range(0, 2);
    engine::Vec3 at = transform().position();
    float rotation = rnd.Range(0.0f, 360.0f);
    // Pieces land at least 0.4 to one side: from a target at x 5, between 5.4 and 6 or between 4
    // and 4.6.
    float dx = side == 1 ? rnd.Range(0.4f, 1.0f) : rnd.Range(-1.0f, -0.4f);
    float dy = rnd.Range(-0.6f, 0.4f);
    PieceFlight::HopOut(engine(), fruitTemplate, at, rotation, {at.x + dx, at.y + dy, 0}, 3, kHopSeconds,
                        std::move(onLanded));
}

void FruitController::JumpInto(engine::Handle<engine::GameObject> fruit, engine::Handle<engine::Transform> player,
                               std::function<void()> onArrived) {
    PieceFlight::JumpInto(fruit, player, 3, kFlySeconds, [onArrived = std::move(onArrived)] {
        if (auto* a = AudioController::Instance()) a->SoundAddItem();
        onArrived();
    });
}

void FruitController::InstanceFruit(engine::Handle<engine::Transform> player, bool isTree) {
    // The target may be destroyed while a piece is in the air. The handle then resolves to null,
    // no flight to the player starts and nothing is added to the stock.
    engine::Handle<FruitController> self = this;
    HopOut([self, player, isTree](engine::Handle<engine::GameObject> item) {
        if (auto* me = self.Get()) me->StartRoutine(me->FlyToPlayer(item, player, isTree));
    });
}

engine::Routine FruitController::FlyToPlayer(engine::Handle<engine::GameObject> fruit,
                                             engine::Handle<engine::Transform> player, bool isTree) {
    co_await engine::Wait{kRestSeconds};
    // Copied so that the arrival callback does not need the target, which may be gone by then.
    int slot = idPos;
    JumpInto(fruit, player, [isTree, slot] {
        if (isTree)
            Saturating::AddTo(GameManager::totalWood, 1);
        else if (slot >= 0 && slot < static_cast<int>(GameManager::totalFruit.size()))
            Saturating::AddTo(GameManager::totalFruit[slot], 1);
    });
}

void FruitController::FruitThuHoach() {
    // Closed before the fade, so the vanishing target is out of the ring's reach.
    if (auto* box = boxCollider.Get()) box->SetEnabled(false);
    if (auto* s = spriteFruit.Get()) {
        // The tween reads and writes through a handle, since the renderer can be destroyed during
        // the fade.
        engine::Handle<engine::SpriteRenderer> h = s;
        engine::Tweens::ToColor([h] { return h ? h->color : engine::Color::White(); },
                                [h](engine::Color c) {
                                    if (auto* r = h.Get()) r->color = c;
                                },
                                engine::Color::Clear(), kFadeSeconds, h)
            .SetEase(engine::Ease::Linear);
    }
    // Wood types start no regrowth here.
    if (typeFruit < kFirstWood) StartRoutine(BackToCay());
}

engine::Routine FruitController::BackToCay() {
    co_await engine::Wait{timeCooldown};
    auto* s = spriteFruit.Get();
    // With no sprite to fade in, the target reopens as soon as the cooldown ends.
    if (!s) {
        OpenBox();
        co_return;
    }
    engine::Handle<engine::SpriteRenderer> h = s;
    engine::Handle<FruitController> self = this;
    engine::Tweens::ToColor([h] { return h ? h->color : engine::Color::White(); },
                            [h](engine::Color c) {
                                if (auto* r = h.Get()) r->color = c;
                            },
                            engine::Color::White(), kFadeSeconds, h)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // Reopens at the end of the fade, so a half-visible target cannot be struck.
            if (auto* me = self.Get()) me->OpenBox();
        });
}

// Hit points are restored even while a boss keeps the collider off. DestroyBossFishHandler then
// sees crrHp above 0 and opens it; a target still waiting for regrowth is opened here instead.
void FruitController::OpenBox() {
    isThuHoach = false;
    if (isBossDisappear)
        if (auto* box = boxCollider.Get()) box->SetEnabled(true);
    crrHp = hp;
}

}  // namespace game
