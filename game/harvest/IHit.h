#pragma once

// What every harvest target offers the blade ring and the skin skill: a blade hit, an instant
// harvest, and the strength the ring has to match to cut it without strain.

namespace engine {
class Transform;
}

namespace game {

class IHit {
  public:
    virtual ~IHit() = default;
    // One blade hit. player: where the produce flies to; isMaxCap: the ring is in max-power mode.
    virtual void Thuhoach(engine::Transform& player, bool isMaxCap) = 0;
    // Harvest at once, whatever the hit points left.
    virtual void ThuhoachNow(engine::Transform& player) = 0;
    virtual int Strength() const = 0;
};

}  // namespace game
