/*
 * Builds the object trees of the two offer panels. Each builder adds the panel's component, lays a
 * board with title, amounts and buttons, then gives the component pointers to the texts and images
 * it has to write and binds the buttons to its methods. Amounts and advert captions are built as
 * empty strings, so they show nothing until the panel fills them.
 */
#include "game/offers/OffersTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TuningRegistry.h"
#include "game/offers/OffersTuning.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Buttons sit just above the strip the banner advert covers.
constexpr float kButtonY = -56;
constexpr Vec2 kWatchSize{480, 104};

// Pointers to the parts of the row that change with the reward; the shine and the arrow stay fixed
// and are not kept.
struct Amounts {
    Text *before, *after;
    Image *left, *right;
};

// The reward as it is and as the advert makes it, an arrow between, the larger one in its shine.
Amounts BeforeAfter(GameObject* board, const std::string& icon) {
    // The shine and the right icon share the point (130, 45), so the 230 wide shine surrounds the
    // 110 wide icon.
    Amounts a{};
    PanelKit::Picture(board, "Shine", PanelKit::kMiddle, {130, 45}, {230, 230}, "art/offers/shine.svg");
    a.left = PanelKit::Picture(board, "IconBefore", PanelKit::kMiddle, {-330, 45}, {100, 100}, icon);
    a.before = PanelKit::FitText(board, "Before", kCentre, {-190, 45}, {170, 80}, "", 60);
    PanelKit::Picture(board, "Arrow", PanelKit::kMiddle, {0, 45}, {100, 82}, "art/offers/arrow.svg");
    a.right = PanelKit::Picture(board, "IconAfter", PanelKit::kMiddle, {130, 45}, {110, 110}, icon);
    a.after = PanelKit::FitText(board, "After", kCentre, {300, 45}, {200, 84}, "", 66);
    return a;
}

// The advert button: its icon and a caption the panel writes.
Button* WatchButton(GameObject* board, Vec2 pos, Text** caption) {
    // The caption is 480 - 150 = 330 wide and shifted 35 to the right, which leaves the left end
    // to the icon at -240 + 60 = -180.
    Button* b = PanelKit::ArtButton(board, "Watch", kCentre, pos, kWatchSize, "art/ui/kit/price_ad.svg", "");
    GameObject* o = &b->gameObject();
    PanelKit::Picture(o, "Icon", PanelKit::kMiddle, {-kWatchSize.x / 2 + 60, 5}, {62, 62}, "art/ui/icon_ad_video.svg");
    *caption = PanelKit::FitText(o, "Caption", kCentre, {35, 5}, {kWatchSize.x - 150, 58}, "", 48, PanelKit::kOnButton);
    return b;
}
}  // namespace

void OffersTemplates::BuildWatchGem(GameObject& root) {
    auto* offer = root.AddComponent<SystemWatchGem>();
    // The values are fetched while the panel is being built, so offers.json has to be loaded
    // before this runs.
    offer->tuning = Tuning<OffersTuning>();
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kOfferY);
    PanelKit::Title(board, "Offer/Bonus_Gem");
    KitPanel::Bind(PanelKit::CloseButton(board), offer, &SystemWatchGem::OnclickClose);
    Amounts a = BeforeAfter(board, "art/ui/icon_gem.svg");
    offer->textBeforeAfter = {a.before, a.after};
    // WatchButton fills this pointer, so it can be passed on to the offer only after that call.
    Text* caption = nullptr;
    KitPanel::Bind(WatchButton(board, {0, kButtonY}, &caption), offer, &SystemWatchGem::OnclickWatchVideo);
    offer->textGem = caption;
}

void OffersTemplates::BuildRewardBoss(GameObject& root) {
    auto* offer = root.AddComponent<SystemWatchReward>();
    offer->tuning = Tuning<OffersTuning>();
    offer->spriteCoin = "art/ui/icon_coin.svg";
    offer->spriteGem = "art/ui/icon_gem.svg";
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kOfferY);
    offer->title = PanelKit::Title(board, "General/REWARD BONUS");
    // The chest until the reward's kind is known.
    Amounts a = BeforeAfter(board, "art/offers/chest.svg");
    // The boss offer keeps the icons as well as the texts, because its reward may be of different
    // kinds, while the gem offer's icon is fixed.
    offer->textBefore = a.before;
    offer->textAfter = a.after;
    offer->rewardImageLeft = a.left;
    offer->rewardImageRight = a.right;
    Text* evolve = nullptr;
    Button* watch = WatchButton(board, {170, kButtonY}, &evolve);
    KitPanel::Bind(watch, offer, &SystemWatchReward::OnclickWatchVideo);
    offer->btnWatchAds = watch;
    offer->textEvolve = evolve;
    // The bot finds this button by its object name, OffersBotSkill::kDeclineButton. Renaming it
    // here alone would leave the bot with nothing to press on this offer.
    Button* lose = PanelKit::ArtButton(board, "LoseIt", kCentre, {-300, kButtonY}, {300, 104},
                                       "art/ui/kit/price_coin.svg", "", PanelKit::kOnButton);
    KitPanel::Bind(lose, offer, &SystemWatchReward::OnclickClose);
    // The panel has no close button: taking the plain reward is how one backs out.
    lose->gameObject().AddComponent<FocusHint>()->cancel = true;
    offer->txtLoseIt =
        PanelKit::FitText(&lose->gameObject(), "Caption", kCentre, {0, 5}, {250, 56}, "", 46, PanelKit::kOnButton);
}

}  // namespace game
