#pragma once

// Builds the panel that hires a delivery farmer (its template at SystemDelivery::kPath).

namespace engine {
class GameObject;
}

namespace game {

struct DeliveryTuning;

class DeliveryPanelTemplate {
  public:
    static constexpr const char* kPictureSell = "art/delivery/farmer_sell.svg";
    static constexpr const char* kPictureQuest = "art/delivery/farmer_quest.svg";

    static void Build(engine::GameObject& root, const DeliveryTuning& tuning);
};

}  // namespace game
