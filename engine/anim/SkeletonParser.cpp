/*
 * Turns a JSON skeleton file, and the files it extends, into one SkeletonData. LoadInto follows
 * the extends chain down to its base by recursion, so the base is applied first and each extending
 * file then changes the same data object. Apply reads bones, slots, skins and animations in that
 * order, since the later sections look up the earlier ones by name and store list indices. Those
 * indices hold because known bones and slots are overwritten in place and new ones are only
 * appended. Bad input is reported with Fail or SkeletonDataError, and the code after a Fail counts
 * on it not returning.
 */
#include "engine/anim/SkeletonParser.h"

#include <algorithm>
#include <fstream>

#include "engine/anim/SkeletonDataError.h"
#include "engine/io/AssetPaths.h"

namespace engine {
namespace {

// A key without a "curve" is linear; any string other than the three known ones is an error rather
// than a fallback.
Curve ReadCurve(const AnimJsonReader& key) {
    if (!key.Has("curve")) return Curve::Linear;
    AnimJsonReader c = key.Field("curve");
    std::string s = c.String();
    if (s == "linear") return Curve::Linear;
    if (s == "stepped") return Curve::Stepped;
    if (s == "smooth") return Curve::Smooth;
    c.Fail("\"linear\", \"stepped\" or \"smooth\"");
}

// Times must not run backwards and must lie inside the animation.
float ReadKeyTime(const AnimJsonReader& key, float previous, float duration) {
    AnimJsonReader t = key.Field("time");
    float time = t.Number();
    if (time < 0 || time > duration) t.Fail("a time between 0 and the duration " + std::to_string(duration));
    // Equal times pass, so two keys may share a moment: after a key at 0.5, another at 0.5 is
    // accepted and one at 0.4 is refused.
    if (time < previous) t.Fail("a time not before the previous key's");
    return time;
}

// readValue is handed the whole key object, not one field, so each kind of timeline can pick its
// own field names and fallbacks.
template <typename T, typename ReadValue>
std::vector<Keyframe<T>> ReadKeys(const AnimJsonReader& list, float duration, ReadValue readValue) {
    std::vector<Keyframe<T>> keys;
    float previous = 0;
    for (size_t i = 0; i < list.Size(); ++i) {
        AnimJsonReader k = list.Index(i);
        k.ExpectObject();
        Keyframe<T> key;
        // previous takes the time just read, which makes the next key's check compare with this
        // one. It starts at 0, the lowest time allowed, so the first key is held only to the
        // range.
        key.time = previous = ReadKeyTime(k, previous, duration);
        key.value = readValue(k);
        key.curve = ReadCurve(k);
        keys.push_back(key);
    }
    return keys;
}

// A JSON null becomes nullopt, meaning no attachment, while a string is kept as it is, even when
// empty.
std::optional<std::string> ReadOptionalName(const AnimJsonReader& r) {
    if (r.IsNull()) return std::nullopt;
    return r.String();
}

// What is wrong with a resource path as a name of a file in skeletons/, or "".
std::string ResourceProblem(const std::filesystem::path& assetsDir, const std::string& resource) {
    // The check against the skeletons folder runs only when the path itself has no problem, so the
    // first problem found is the one reported.
    std::string problem = AssetPaths::PathProblem(resource);
    return problem.empty() ? AssetPaths::PathProblemUnder(assetsDir / "skeletons", resource + ".json") : problem;
}

}  // namespace

// "SkeletonFarmer/Human_7" becomes skeletons/SkeletonFarmer/Human_7.json under the assets folder.
// The path is only put together here; LoadInto checks it with ResourceProblem before opening
// anything.
std::filesystem::path SkeletonParser::FileOf(const std::string& resourcePath) const {
    return assetsDir_ / "skeletons" / (resourcePath + ".json");
}

void SkeletonParser::LoadInto(SkeletonData& data, const std::string& resourcePath) {
    std::filesystem::path path = FileOf(resourcePath);
    std::string file = path.string();
    if (std::string problem = ResourceProblem(assetsDir_, resourcePath); !problem.empty())
        throw SkeletonDataError(assetsDir_.string() + "/skeletons: the resource path \"" + resourcePath +
                                "\" is not a plain path: " + problem);
    // chain_ holds the files whose loads are still under way. If A extends B and B extends A, it
    // holds A and B when A comes up again, and the load stops here instead of recursing forever.
    if (std::find(chain_.begin(), chain_.end(), resourcePath) != chain_.end())
        throw SkeletonDataError(file + ": extends: \"" + resourcePath + "\" extends itself through its chain");
    // Loading always starts from empty data (an extending file applies itself after its base), so
    // a file loaded before is its result as it stands.
    if (auto it = loaded_.find(resourcePath); it != loaded_.end()) {
        // This is a copy, so the file that extends this one can apply its changes without altering
        // the stored rig.
        data = it->second;
        return;
    }

    std::ifstream in(path);
    if (!in) throw SkeletonDataError(file + ": cannot open the skeleton file");
    nlohmann::json doc;
    try {
        // The library's parse errors are rethrown as SkeletonDataError with the file's name, so
        // callers have one error type to handle.
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw SkeletonDataError(file + ": not valid JSON: " + e.what());
    }

    AnimJsonReader root(doc, file);
    root.ExpectObject();
    // Pushed only once the file has opened and parsed, directly before the guard that pops it, so
    // an earlier throw leaves the chain as it was.
    chain_.push_back(resourcePath);
    // Off the chain however this load ends: a parser may go on to other files after a bad one.
    struct PopChain {
        std::vector<std::string>& chain;
        // Popping the last entry removes the right one, because nested LoadInto calls have already
        // popped theirs when this runs.
        ~PopChain() { chain.pop_back(); }
    } popChain{chain_};
    if (root.Has("extends")) {
        AnimJsonReader base = root.Field("extends");
        std::string basePath = base.String();
        // The recursive call would refuse a bad path too, but checking here lets the message point
        // at the "extends" field of the file that names it.
        if (std::string problem = ResourceProblem(assetsDir_, basePath); !problem.empty())
            base.Fail("the resource path of a skeleton file (" + problem + ")");
        if (!std::filesystem::is_regular_file(FileOf(basePath)))
            base.Fail("the resource path of a skeleton file (there is no " + FileOf(basePath).string() + ")");
        // Fills data with the finished base before this file is applied. For C extending B
        // extending A, the order of Apply calls is A, B, C.
        LoadInto(data, basePath);
    }
    Apply(data, doc, file);
    // Each outer load overwrites the name its base set, so the path first asked for is the one
    // that remains.
    data.name_ = resourcePath;
    // Stored only after Apply has finished, so a file that failed is not kept. The stored copy
    // already includes everything from its base.
    if (keepLoaded_) loaded_.emplace(resourcePath, data);
}

void SkeletonParser::Apply(SkeletonData& data, const nlohmann::json& doc, const std::string& file) {
    AnimJsonReader root(doc, file);
    root.ExpectObject();
    if (root.Has("bones")) ReadBones(data, root.Field("bones"));
    // Tested on the merged data, not on this document: an extending file may leave out "bones"
    // when its base supplied them.
    if (data.bones_.empty()) root.Fail("a \"bones\" list with at least a root bone");
    if (root.Has("slots")) ReadSlots(data, root.Field("slots"));
    if (root.Has("skins")) ReadSkins(data, root.Field("skins"));
    // Added after ReadSkins so that a default skin the file does define is not doubled. From here
    // on the data has one, even if empty.
    if (!data.DefaultSkin()) data.skins_.push_back(Skin{"default", {}});
    if (root.Has("animations")) ReadAnimations(data, root.Field("animations"));
    // Read last, so it can name a skin from this file or from its base. Without the field, the
    // base's initial skin stays.
    if (root.Has("skin")) {
        AnimJsonReader skin = root.Field("skin");
        data.initialSkin_ = skin.String();
        if (!data.FindSkin(data.initialSkin_)) skin.Fail("the name of a skin of this skeleton");
    }
}

void SkeletonParser::ReadBones(SkeletonData& data, const AnimJsonReader& bones) {
    for (size_t i = 0; i < bones.Size(); ++i) {
        AnimJsonReader b = bones.Index(i);
        b.ExpectObject();
        std::string name = b.Field("name").String();
        int existing = data.FindBone(name);
        // Work on a copy of the known bone or on a fresh one, and use its present values as
        // fallbacks below. If the base has x 10 and y 5 and this file lists only x 12, the bone
        // ends at 12, 5.
        BoneData bone = existing >= 0 ? data.bones_[existing] : BoneData{};
        bone.name = name;
        if (b.Has("parent")) {
            AnimJsonReader p = b.Field("parent");
            // A new bone is not in the list yet, so naming itself as parent finds nothing and
            // fails. The same goes for a parent on the very first bone.
            bone.parent = data.FindBone(p.String());
            // Parents come first, so world transforms can be computed in list order.
            if (bone.parent < 0 || bone.parent == existing) p.Fail("the name of a bone listed before this one");
            // Repeating the same parent is allowed. Changing it is not, as it could put a parent
            // after its child in the list.
            if (existing >= 0 && bone.parent != data.bones_[existing].parent)
                p.Fail("the bone's own parent (an extending file cannot move a bone)");
        } else if (existing < 0 && !data.bones_.empty()) {
            // A known bone without "parent" keeps the one it has, so this concerns new bones only.
            b.Fail("a \"parent\": only the first bone is the root");
        }
        bone.x = b.Number("x", bone.x);
        bone.y = b.Number("y", bone.y);
        bone.rotation = b.Number("rotation", bone.rotation);
        bone.scaleX = b.Number("scaleX", bone.scaleX);
        bone.scaleY = b.Number("scaleY", bone.scaleY);
        bone.length = b.Number("length", bone.length);
        // Overwriting in place keeps the bone's index, which child bones, slots and timelines
        // refer to.
        if (existing >= 0)
            data.bones_[existing] = bone;
        else
            data.bones_.push_back(bone);
    }
}

void SkeletonParser::ReadSlots(SkeletonData& data, const AnimJsonReader& slots) {
    for (size_t i = 0; i < slots.Size(); ++i) {
        AnimJsonReader s = slots.Index(i);
        s.ExpectObject();
        std::string name = s.Field("name").String();
        int existing = data.FindSlot(name);
        SlotData slot = existing >= 0 ? data.slots_[existing] : SlotData{};
        slot.name = name;
        // A new slot must name its bone; a known one may leave the field out and stay where it is.
        if (s.Has("bone") || existing < 0) {
            AnimJsonReader bone = s.Field("bone");
            slot.bone = data.FindBone(bone.String());
            if (slot.bone < 0) bone.Fail("the name of a bone");
        }
        // A missing field keeps the attachment the slot has, while an explicit null removes it.
        if (s.Has("attachment")) slot.attachment = ReadOptionalName(s.Field("attachment"));
        slot.color = s.ColorValue("color", slot.color);
        if (existing >= 0)
            data.slots_[existing] = slot;
        else
            data.slots_.push_back(slot);
    }
}

void SkeletonParser::ReadSkins(SkeletonData& data, const AnimJsonReader& skins) {
    skins.ExpectObject();
    // The default skin first, so other skins in the same file can take its fields.
    std::vector<std::string> names;
    // items() goes through the keys in sorted order, which would put a skin called "armor" ahead
    // of "default".
    if (skins.Has("default")) names.push_back("default");
    for (const auto& [name, value] : skins.Value().items())
        if (name != "default") names.push_back(name);

    for (const std::string& skinName : names) {
        AnimJsonReader skinJson = skins.Field(skinName);
        skinJson.ExpectObject();
        auto found =
            std::find_if(data.skins_.begin(), data.skins_.end(), [&](const Skin& s) { return s.name == skinName; });
        if (found == data.skins_.end()) found = data.skins_.insert(data.skins_.end(), Skin{skinName, {}});
        // Inserting may have moved the list, so the pointer is taken afterwards. It stays valid
        // because no skin is added while this one is read.
        Skin* skin = &*found;
        for (const auto& [slotName, slotValue] : skinJson.Value().items()) {
            AnimJsonReader slotJson = skinJson.Field(slotName);
            int slot = data.FindSlot(slotName);
            if (slot < 0) slotJson.Fail("a slot name as key (no slot \"" + slotName + "\")");
            slotJson.ExpectObject();
            for (const auto& [attName, attValue] : slotJson.Value().items()) {
                AnimJsonReader a = slotJson.Field(attName);
                if (a.IsNull()) {
                    // An entry holding nullopt is not the same as no entry: it records that this
                    // skin has nothing under that name, replacing what a base file gave.
                    skin->attachments[{slot, attName}] = std::nullopt;
                    continue;
                }
                a.ExpectObject();
                // Unlisted fields come from this skin's earlier entry, else from the default skin's.
                const std::optional<AttachmentData>* base = skin->Find(slot, attName);
                // Find gives a null pointer for no entry and an empty optional for a null one;
                // both fall through to the default skin.
                if ((!base || !*base) && data.DefaultSkin()) base = data.DefaultSkin()->Find(slot, attName);
                // Copied by value, since base may point at the very entry that is replaced below.
                // With a default of 40 by 60, an entry listing only width 50 becomes 50 by 60.
                AttachmentData att = base && *base ? **base : AttachmentData{};
                // The image is required only when there is no earlier entry to take it from.
                if (!(base && *base) || a.Has("image")) att.image = a.Field("image").String();
                if (att.image.empty()) a.Field("image").Fail("an image path");
                if (a.Has("image"))
                    if (std::string problem = AssetPaths::PathProblemUnder(assetsDir_, att.image.str());
                        !problem.empty())
                        a.Field("image").Fail("an image path inside the assets folder (" + problem + ")");
                att.x = a.Number("x", att.x);
                att.y = a.Number("y", att.y);
                att.rotation = a.Number("rotation", att.rotation);
                att.width = a.Number("width", att.width);
                att.height = a.Number("height", att.height);
                att.pivot = a.Pair("pivot", att.pivot);
                att.color = a.ColorValue("color", att.color);
                // Checked after the fallbacks, so an inherited size is held to the same rule as a
                // listed one.
                if (att.width <= 0 || att.height <= 0) a.Fail("a positive width and height");
                skin->attachments[{slot, attName}] = att;
            }
        }
    }
}

void SkeletonParser::ReadAnimations(SkeletonData& data, const AnimJsonReader& animations) {
    animations.ExpectObject();
    for (const auto& item : animations.Value().items()) {
        const std::string& name = item.key();
        Animation anim = ReadAnimation(data, name, animations.Field(name));
        // An animation of a known name is replaced whole, in its old position; its timelines are
        // not merged with the base's.
        auto it = std::find_if(data.animations_.begin(), data.animations_.end(),
                               [&](const Animation& a) { return a.name == name; });
        if (it != data.animations_.end())
            *it = std::move(anim);
        else
            data.animations_.push_back(std::move(anim));
    }
}

Animation SkeletonParser::ReadAnimation(const SkeletonData& data, const std::string& name, const AnimJsonReader& r) {
    r.ExpectObject();
    Animation anim;
    anim.name = name;
    // The duration comes first because the time of every key below is checked against it.
    AnimJsonReader dur = r.Field("duration");
    anim.duration = dur.Number();
    if (anim.duration <= 0) dur.Fail("a duration above 0 seconds");

    if (r.Has("bones")) {
        AnimJsonReader bones = r.Field("bones");
        bones.ExpectObject();
        for (const auto& [boneName, v] : bones.Value().items()) {
            AnimJsonReader b = bones.Field(boneName);
            b.ExpectObject();
            BoneTimeline tl;
            tl.bone = data.FindBone(boneName);
            if (tl.bone < 0) b.Fail("a bone name as key (no bone \"" + boneName + "\")");
            // The fallback is the value that changes nothing on an axis left out: 0 for translate,
            // 1 for scale. A key with only x 10 reads as (10, 0) in translate and (10, 1) in
            // scale.
            auto readXY = [](float fallback) {
                return [fallback](const AnimJsonReader& k) {
                    return Vec2{k.Number("x", fallback), k.Number("y", fallback)};
                };
            };
            if (b.Has("rotate"))
                tl.rotate = ReadKeys<float>(b.Field("rotate"), anim.duration,
                                            [](const AnimJsonReader& k) { return k.Field("value").Number(); });
            if (b.Has("translate")) tl.translate = ReadKeys<Vec2>(b.Field("translate"), anim.duration, readXY(0));
            if (b.Has("scale")) tl.scale = ReadKeys<Vec2>(b.Field("scale"), anim.duration, readXY(1));
            anim.bones.push_back(std::move(tl));
        }
    }
    if (r.Has("slots")) {
        AnimJsonReader slots = r.Field("slots");
        slots.ExpectObject();
        for (const auto& [slotName, v] : slots.Value().items()) {
            AnimJsonReader s = slots.Field(slotName);
            s.ExpectObject();
            SlotTimeline tl;
            tl.slot = data.FindSlot(slotName);
            if (tl.slot < 0) s.Fail("a slot name as key (no slot \"" + slotName + "\")");
            if (s.Has("color"))
                tl.color = ReadKeys<Color>(s.Field("color"), anim.duration,
                                           [](const AnimJsonReader& k) { return k.Field("color").ColorValue(); });
            // Attachment keys switch at once and have no curve, so they are read here instead of
            // through ReadKeys, with the same time rules. A null name means no attachment from
            // that key on.
            if (s.Has("attachment")) {
                AnimJsonReader list = s.Field("attachment");
                float previous = 0;
                for (size_t i = 0; i < list.Size(); ++i) {
                    AnimJsonReader k = list.Index(i);
                    k.ExpectObject();
                    AttachmentKey key;
                    key.time = previous = ReadKeyTime(k, previous, anim.duration);
                    key.name = ReadOptionalName(k.Field("name"));
                    tl.attachment.push_back(key);
                }
            }
            anim.slots.push_back(std::move(tl));
        }
    }
    if (r.Has("events")) {
        AnimJsonReader events = r.Field("events");
        for (size_t i = 0; i < events.Size(); ++i) {
            AnimJsonReader e = events.Index(i);
            e.ExpectObject();
            EventKey key;
            AnimJsonReader t = e.Field("time");
            key.time = t.Number();
            // Unlike timeline keys, events may be listed in any order, so only the range is
            // checked.
            if (key.time < 0 || key.time > anim.duration) t.Fail("a time between 0 and the duration");
            key.name = e.Field("name").String();
            anim.events.push_back(key);
        }
        // The stable sort keeps events of the same time in file order: times 0.6, 0.2, 0.2 become
        // the two at 0.2 as listed, then 0.6.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    }
    return anim;
}

}  // namespace engine
