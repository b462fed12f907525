#pragma once

// The tutorial's speech bubble by the farmer, with the step's text in the player's language. It
// hangs over his head, or under his feet while the place the arrow shows lies ahead above him, so
// it never stands between him and where he is sent; and it fades where it would hide what it asks
// him to read or cut.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ImageRef.h"

namespace engine {
class Engine;
class Image;
class RectTransform;
class Text;
struct Rect;
}  // namespace engine

namespace game {

class TutorialChat : public engine::Component {
  public:
    static constexpr const char* kTemplate = "UIGameplay/tutorialChat";
    engine::Handle<engine::Text> textChat;
    // The bubble's picture; with the text it fades while the bubble stands over the quest board (or
    // over a bed while it asks for a harvest), so what it sends the player to stays readable.
    engine::Handle<engine::Image> back;
    // The produce the step asks for, at the bubble's right end; hidden unless a step shows one.
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::RectTransform> content, label, iconRect;
    // Where the bubble's object stands over the farmer, and under him on the other side.
    static constexpr float kHead = 3;
    static constexpr float kFeet = -1.9f;
    // The bubble's extent around its object, world units: left and right, towards the farmer and
    // away from him.
    static constexpr float kHalfWidth = 2.8f;
    static constexpr float kBelow = 0.5f;
    static constexpr float kAbove = 1.7f;
    static constexpr float kFadedAlpha = 0.15f;
    static constexpr float kFadeShare = 0.3f;
    // The arrow's target this far above the farmer puts the bubble under him; back over his head
    // once the target is no higher than kBackRise (the gap keeps it from flapping).
    static constexpr float kFlipRise = 2;
    static constexpr float kBackRise = 0.5f;

    void LateUpdate() override;

    void SetTextHarvest();
    void SetTextDeliveryQuest();
    void SetTextDeliveryShop();
    void SetTextHarvestAgain();
    void SetTextSellHarvest();
    // Shows that picture at the bubble's end; an empty one hides it.
    void ShowIcon(const engine::ImageRef& picture);

    // Under the farmer's feet rather than over his head.
    void SetBelow(bool below);
    bool below() const { return below_; }
    // The bubble's world rectangle.
    engine::Rect Area() const;

    static void RegisterTemplate(engine::Engine& engine);

  private:
    void SetTerm(const char* term, bool asksToCut);
    void Layout();
    bool below_ = false;
    bool asksToCut_ = false;
};

}  // namespace game
