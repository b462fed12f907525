/*
 * Turns a time into a pose by sampling each timeline's keys and writing the results into the
 * skeleton's bones and slots. Lookup is a binary search, so key lists must be sorted by time.
 * World transforms are not refreshed here, and event keys are not read.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace engine {
namespace {

float Mix(float a, float b, float t) { return Lerp(a, b, t); }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }

template <typename T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) return T{};
    // Once both ends are clamped, time lies strictly between the first and last key, so the search
    // below finds a key that has another before it.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    const Keyframe<T>& k0 = *(next - 1);
    const Keyframe<T>& k1 = *next;
    float span = k1.time - k0.time;
    float t = span > 0 ? (time - k0.time) / span : 1.0f;
    switch (k0.curve) {
        case Curve::Stepped:
            return k0.value;
        case Curve::Smooth:
            // Eases in and out: t = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0, 0.5 and 1 stay
            // put.
            t = t * t * (3 - 2 * t);
            break;
        case Curve::Linear:
            break;
    }
    return Mix(k0.value, k1.value, t);
}

}  // namespace

float Animation::Sample(const std::vector<Keyframe<float>>& keys, float time) { return SampleKeys(keys, time); }
Vec2 Animation::Sample(const std::vector<Keyframe<Vec2>>& keys, float time) { return SampleKeys(keys, time); }
Color Animation::Sample(const std::vector<Keyframe<Color>>& keys, float time) { return SampleKeys(keys, time); }

void Animation::Apply(Skeleton& skeleton, float time) const {
    for (const BoneTimeline& tl : bones) {
        Bone& bone = skeleton.Bones()[tl.bone];
        const BoneData& setup = *bone.data;
        // Starts from the setup value, not the bone's current one, so repeated calls do not
        // accumulate.
        if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, time);
        if (!tl.translate.empty()) {
            Vec2 v = Sample(tl.translate, time);
            bone.x = setup.x + v.x;
            bone.y = setup.y + v.y;
        }
        if (!tl.scale.empty()) {
            Vec2 v = Sample(tl.scale, time);
            bone.scaleX = setup.scaleX * v.x;
            bone.scaleY = setup.scaleY * v.y;
        }
    }
    for (const SlotTimeline& tl : slots) {
        Slot& slot = skeleton.Slots()[tl.slot];
        if (!tl.color.empty()) slot.color = Sample(tl.color, time);
        if (!tl.attachment.empty()) {
            // Names switch without blending: with keys at 0.5 and 1.0, time 1.0 already takes the
            // second.
            auto next = std::upper_bound(tl.attachment.begin(), tl.attachment.end(), time,
                                         [](float t, const AttachmentKey& k) { return t < k.time; });
            // Before the first switch the slot keeps what it had.
            if (next != tl.attachment.begin()) slot.attachment = (next - 1)->name;
        }
    }
}

}  // namespace engine
