/*
 * Builds the hiring panel under a given root and hands its parts to a SystemDelivery component.
 * Both ways of hiring are built, the paid pair and the free button, each in a group of its own.
 * SetDelivery later shows one group and swaps the picture and text for the farmer asked about, so
 * what is set here for the selling farmer is only a start.
 */
#include "game/delivery/DeliveryPanelTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/SystemDelivery.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

// The row of buttons, clear of the banner at the board's foot.
constexpr float kButtonsY = -40;
}  // namespace

void DeliveryPanelTemplate::Build(GameObject& root, const DeliveryTuning& tuning) {
    auto* p = root.AddComponent<SystemDelivery>();
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kShortY);
    // Filling the struct also sets the panel's priceGem, which is a reference into it.
    p->tuning = tuning;
    // Indexed by idDelivery, so the selling farmer's picture has to come first.
    p->spriteDelivery = {kPictureSell, kPictureQuest};
    PanelKit::Title(board, "Delivery/Title");
    KitPanel::Bind(PanelKit::CloseButton(board), p, &SystemDelivery::OnclickClose);

    GameObject* frame = ui::MakeRect(board, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {-340, 30}, {250, 250});
    ui::AddImage(frame, "art/ui/kit/icon_frame.svg")->raycastTarget = false;
    GameObject* figure = ui::MakeRect(frame, "Farmer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {230, 230});
    auto* picture = ui::AddImage(figure, kPictureSell);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    p->imageDelivery = picture;
    p->textDelivery = PanelKit::Label(board, "Text", {0.5f, 0.5f}, {160, 75}, {640, 120}, "Upgrade/Delivery_0", 46);

    // The two groups share one row: the paid buttons stand at 10 and 310, and the free one at 160,
    // midway between them. They would overlap if both groups were shown.
    GameObject* paid = ui::MakeFull(board, "Paid");
    PriceButton* video = PanelKit::Price(paid, "VideoHire", {0.5f, 0.5f}, {10, kButtonsY}, PanelKit::kPriceSize,
                                         PriceButton::Currency::Advert);
    KitPanel::Bind(video->button.Get(), p, &SystemDelivery::OnclickWatchVideo);
    PriceButton* gem = PanelKit::Price(paid, "GemHire", {0.5f, 0.5f}, {310, kButtonsY}, PanelKit::kPriceSize,
                                       PriceButton::Currency::Gem);
    gem->Set(PriceButton::Currency::Gem, tuning.priceGem);
    KitPanel::Bind(gem->button.Get(), p, &SystemDelivery::OnclickUseGem);
    p->textPriceGem = gem;
    GameObject* free = ui::MakeFull(board, "FreeGroup");
    KitPanel::Bind(PanelKit::ArtButton(free, "FreeHire", {0.5f, 0.5f}, {160, kButtonsY}, {340, 110},
                                       "art/ui/kit/price_coin.svg", "General/Free", PanelKit::kOnButton),
                   p, &SystemDelivery::OnclickUse);
    // SetDelivery goes by this order: index 0 is shown once the free hire is used, index 1 until
    // then.
    p->buttonAll = {paid, free};
}

}  // namespace game
