#include "game/delivery/DeliveryPanelTemplate.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/delivery/SystemDelivery.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vec2 kPanelSize{1040, 520};

Image* Picture(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* img = ui::AddImage(o, sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& term, float fontSize,
            Color color) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* t = ui::AddText(o, "", fontSize, color);
    if (!term.empty()) o->AddComponent<LocalizedText>()->term = term;
    return t;
}

Text* HireButton(GameObject* parent, const std::string& name, float x, const std::string& back, const std::string& icon,
                 const std::string& term, std::function<void()> click) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -140}, {290, 130});
    ui::AddImage(o, back);
    ui::AddButton(o)->onClick = std::move(click);
    Picture(o, "Icon", {-85, 4}, {80, 80}, icon);
    return Label(o, "Text", {40, 4}, {190, 110}, term, 46, kWhite);
}
}  // namespace

void DeliveryPanelTemplate::Build(GameObject& root, const DeliveryTuning& tuning) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = kPanelSize;
    ui::AddImage(&root, "art/ui/panel.svg");
    auto* p = root.AddComponent<SystemDelivery>();
    Handle<SystemDelivery> panel(p);
    p->rectTrans = rect;
    p->priceGem = tuning.priceGem;
    p->spriteDelivery = {kPictureSell, kPictureQuest};

    GameObject* self = &root;
    GameObject* figure = ui::MakeRect(self, "Farmer", {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, 10}, {300, 300});
    auto* picture = ui::AddImage(figure, "");
    picture->raycastTarget = false;
    p->imageDelivery = picture;
    Text* text = Label(self, "Text", {160, 90}, {600, 200}, "", 46, kInk);
    p->textDelivery = text;

    GameObject* paid = ui::MakeFull(self, "Paid");
    HireButton(paid, "VideoHire", 10, "art/ui/button_yellow.svg", "art/ui/icon_ad_video.svg", "General/Free", [panel] {
        if (auto* s = panel.Get()) s->OnclickWatchVideo();
    });
    p->textPriceGem = HireButton(paid, "GemHire", 320, "art/ui/button_blue.svg", "art/ui/icon_gem.svg", "", [panel] {
        if (auto* s = panel.Get()) s->OnclickUseGem();
    });
    GameObject* free = ui::MakeFull(self, "FreeGroup");
    HireButton(free, "FreeHire", 160, "art/ui/button_green.svg", "art/ui/icon_check.svg", "General/Free", [panel] {
        if (auto* s = panel.Get()) s->OnclickUse();
    });
    p->buttonAll = {paid, free};

    GameObject* close = ui::MakeRect(self, "Close", {1, 1}, {1, 1}, {-70, -70}, {110, 110});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    ui::AddButton(close)->onClick = [panel] {
        if (auto* s = panel.Get()) s->OnclickClose();
    };
    Picture(close, "Icon", {0, 2}, {64, 64}, "art/ui/icon_close.svg");
}

}  // namespace game
