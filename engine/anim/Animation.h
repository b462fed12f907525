#pragma once

// One named animation of a skeleton: keyed bone rotation, translation and scale (relative to the
// bone's setup pose), slot colours and attachment switches, and named events.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;

// How a key eases toward the next one.
enum class Curve { Linear, Stepped, Smooth };

template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
    Curve curve = Curve::Linear;
};

struct BoneTimeline {
    int bone = -1;
    std::vector<Keyframe<float>> rotate;    // degrees added to the setup rotation
    std::vector<Keyframe<Vec2>> translate;  // added to the setup position
    std::vector<Keyframe<Vec2>> scale;      // multiplies the setup scale
};

struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // empty hides the slot
};

struct SlotTimeline {
    int slot = -1;
    std::vector<Keyframe<Color>> color;  // replaces the setup colour
    std::vector<AttachmentKey> attachment;
};

struct EventKey {
    float time = 0;
    std::string name;
};

class Animation {
  public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time

    // Poses the skeleton at `time` (seconds into the animation) on top of what it holds: keyed
    // bones and slots are overwritten, the rest is left alone.
    void Apply(Skeleton& skeleton, float time) const;

    static float Sample(const std::vector<Keyframe<float>>& keys, float time);
    static Vec2 Sample(const std::vector<Keyframe<Vec2>>& keys, float time);
    static Color Sample(const std::vector<Keyframe<Color>>& keys, float time);
};

}  // namespace engine
