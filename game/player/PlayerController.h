#pragma once

// The player's hub: the storage it carries (three quest slots and a load in capacity points,
// drawn as the storage bar), the "full" state that puts the blades away, and the hand-overs of what
// it carries. Every area it walks into goes to the action its tag is registered with, which gets the
// scene's context; the map's places and the screen are looked up there, never copied in.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/timing/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/HandOverLedger.h"
#include "game/ui/PopupTemplates.h"

namespace game {

class ArrowDirection;
class BladeController;
class FarmerShop;
class IGameplayScreen;
class ImageFlicker;

class PlayerController : public engine::Component {
  public:
    static constexpr float kTriggerGuardSeconds = 2.5f;
    // The stage win's celebration, before the interstitial and the reload.
    static constexpr float kWinMomentSeconds = 1.8f;
    static constexpr int kWinGems = 3;

    // Set on creation for this folder's own parts; elsewhere the player is the context's.
    static inline engine::Handle<PlayerController> Instance;

    std::vector<std::string> fruit;
    std::vector<std::string> animal;
    std::string wood;
    std::string coin;
    std::string textPrice = PopupTemplates::kTextPrice;
    std::string textPriceI = PopupTemplates::kTextPriceI;
    std::string textFull = PopupTemplates::kTextFull;
    std::string textCompleteQuest = PopupTemplates::kTextCompleteQuest;
    std::string textUnlockFeature = PopupTemplates::kTextUnlockFeature;
    engine::Handle<engine::GameObject> effInfinityCapacity;
    std::string tutorialChat;
    engine::Handle<ArrowDirection> arrowDirection;
    engine::Handle<engine::Image> imgKho;
    engine::Handle<ImageFlicker> imgFlickerFull;
    engine::Handle<BladeController> bladeCon;
    engine::Handle<engine::Text> textKho;
    float percentCoinIncrease = 0;
    int capacityUpgrade = 0;
    engine::Handle<engine::Transform> posText;
    engine::Vec3 posShop;
    int totalCoin = 0;
    int count = 0;
    int totalWood = 0;
    int totalCoinIncrease = 0;
    std::array<int, 3> idFruit{0, 0, 0};
    float maxPointFruit = 0;
    engine::Handle<engine::GameObject> col;
    bool isTrigger = false;
    bool isAddCoin = false;
    bool isBayCoin = false;
    bool isFull = false;
    bool isInfinite = false;
    engine::Handle<engine::GameObject> chatTutorial;
    // The player's area reach. Both of the player's circles report an area they touch; a contact
    // counts once while the area stays within this circle.
    engine::Handle<engine::CircleCollider> contactTrigger;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetMaxCapacity();
    void SetSlideBar();
    void SlideKho();
    void InfiniteCapacity();
    void Endcapacity();
    void ShowBlade();
    void CheckBlade();
    void CheckDropBooster(engine::Vec3 pos);
    void ShowQuestionAds(int gemBase);
    void SetPosText(engine::Transform& text);
    void EndTutorialThuHoach();
    // The factory's sale: its coins fly from the map's factory to the player and are credited at the
    // first landing.
    void DropCoinFacetory(int _totalCoin);
    // The hand-overs to the hired farmer standing in `col`: the whole load sold through the
    // selling farmer, or what the quest rows need credited through the quest farmer.
    void OpenFarmerShop();
    void OpenFarmerQuest();

    // "load / capacity", the capacity in its shortest form (100, 112.5).
    static std::string StorageText(int load, float capacity);

    // The player's own areas: the sale at the sell area, the delivery at the quest board, the exit
    // and its stand-in.
    void SellAtShop(engine::GameObject& area);
    void DeliveryQuest(engine::GameObject& board);
    void WinMap();
    void ShowTextCompleteQuest();
    // The rising text naming the stage index `level` that opens a locked feature.
    void ShowTextUnlockFeature(int level);
    // All the carried wood (GameManager::totalWood, taken now) hops out and flies into `into`;
    // `landed` runs at every landing while the player lives. False when no piece could be made.
    bool HandOverWood(engine::Transform& into, std::function<void()> landed);

  private:
    static constexpr float kTextSpread = 0.4f;
    static constexpr float kBonusTextSpread = 0.9f;
    static constexpr int kPiecesPerSlot = 8;
    static constexpr int kWoodPieces = 5;
    static constexpr int kCoins = 6;
    static constexpr float kCoinTextStep = 0.18f;

    // One sale's coins: what the first landing credits and shows.
    struct SaleCoins {
        HandOverLedger::Id settlement = 0;
        int coins = 0;
        int bonus = 0;
        // Its first piece has landed: each sale's own flag, as hand-overs overlap.
        std::shared_ptr<bool> coinsFlying = std::make_shared<bool>(false);
    };

    void ShowTextFull();
    void Dispatch(engine::GameObject& other);
    // Prices and empties every carried slot and flies its pieces into `into`; with a farmer, his
    // walk starts at the first landing.
    void SellLoad(engine::Transform& into, engine::Handle<FarmerShop> farmer);
    void Sell();
    void CheckTriggerQuest(engine::Transform& col, int _type);
    // The template of a produce id's flying piece, or null.
    const std::string* PieceOf(int produceId) const;
    // A piece of `path` hops out of the player; `landed` gets it when the hop ends. False when the
    // template could not be made.
    bool HopOut(const std::string& path, std::function<void(engine::Handle<engine::GameObject>)> landed);
    engine::Routine FlyInto(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> target,
                            std::function<void()> landed);
    engine::Routine FlyToShop(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> shop,
                              SaleCoins sale);
    engine::Routine FlyToShopFarmer(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> farmer,
                                    SaleCoins sale, engine::Handle<FarmerShop> walker);
    // One delivery: its settlement, and whether its first piece has landed (hand-overs overlap, so
    // each keeps its own flag).
    struct Delivery {
        HandOverLedger::Id settlement = 0;
        std::shared_ptr<bool> landed = std::make_shared<bool>(false);
    };
    engine::Routine FlyToQuest(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> quest,
                               int _type, Delivery delivery);
    // The first landing of a delivery: the quest farmer's walk, then the board's redraw.
    void QuestLanded(engine::Transform& quest, int _type, Delivery delivery);
    engine::Routine FlyToBride(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> bridge,
                               std::function<void()> landed);
    engine::Routine CoinFly(SaleCoins sale);
    engine::Routine CoinFlyFactory(SaleCoins sale);
    void FlyCoin(engine::Vec3 from, SaleCoins sale, bool withBonus);
    void CoinLanded(SaleCoins sale, bool withBonus);
    struct CoinJitter {
        std::array<engine::Vec2, kCoins> coins;
        std::array<engine::Vec2, kCoins> bonus;
    };
    engine::Routine CoinTexts(SaleCoins sale, bool withBonus, CoinJitter jitter);
    engine::Routine AfterTrigger();
    void CheckWin();
    engine::Routine WinMoment();
    void Win();
    void LoadSceneGameplay();
    void CheckTutorial();
    void SetActiveTutorialChat(bool isActive, int type);
    // Tutorial step 2 asks for a sale of what is carried or, with nothing left, for a harvest of
    // what the board still wants first. Run every frame of that step; it acts when the ask changes.
    void GuideTutorialSale();
    // The last step: the arrow goes to the exit when the quests have opened it, else away.
    void FinishTutorial();
    static bool CarriesProduce();
    void ShowArrow(bool shown);
    // A rising text from the template at a random offset of up to `spread` around the player.
    engine::GameObject* RisingText(const std::string& path, float spread);
    // A rising text from the template at a world point.
    engine::GameObject* RisingText(const std::string& path, engine::Vec3 at);
    // The scene's screen, or null.
    static IGameplayScreen* Screen();
    bool AlreadyTouching(engine::Collider& other);

    std::vector<engine::Handle<engine::Collider>> touching_;
    bool isWinning_ = false;
    // What the sale step asks for now (-1: not worked out yet), whether its load is what the board
    // left, and the point on the field it sends the player to.
    int saleAsk_ = -1;
    bool saleOfRest_ = false;
    engine::Handle<engine::GameObject> fieldMarker_;
};

}  // namespace game
