/*
 * Holds the current pose of shared skeleton data and turns it into a list of placed, tinted
 * images. Local bone values and slots are set first, then UpdateWorldTransform derives the world
 * matrices, and DrawItems reads those. A slot stores just an attachment name, which is resolved
 * through the skins when needed and cached per slot.
 */
#include "engine/anim/Skeleton.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// data must not be null. Bones and slots keep pointers into it, which the shared pointer held in
// data_ keeps valid.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, const std::string& skin) : data_(std::move(data)) {
    bones_.resize(data_->Bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->Bones()[i];
    slots_.resize(data_->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->Slots()[i];
    shown_.resize(slots_.size());
    // SetSkin stores the skin when it succeeds, so the fallbacks run only for an empty or unknown
    // name.
    if (skin.empty() || !SetSkin(skin)) {
        skin_ = data_->FindSkin(data_->InitialSkin());
        if (!skin_) skin_ = data_->DefaultSkin();
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) return false;
    // Slots keep their attachment names; ShownIn sees the changed skin pointer and resolves them
    // again.
    skin_ = skin;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        // Mostly it already shows its setup attachment; comparing is cheaper than copying.
        if (s.attachment != s.data->attachment) s.attachment = s.data->attachment;
        s.color = s.data->color;
    }
}

// Call after changing a local bone value or the skeleton's position or scale, since DrawItems uses
// the matrices as they stand.
void Skeleton::UpdateWorldTransform() {
    Affine2 root = Affine2::Trs({x, y}, 0, {scaleX, scaleY});
    // Parents precede their children in the data, so one pass is enough.
    for (Bone& b : bones_) {
        Affine2 local = Affine2::Trs({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        // A bone with a negative parent hangs from the skeleton's own placement, so a scaleX of -1
        // there mirrors the bones below it too.
        b.world = (b.data->parent < 0 ? root : bones_[b.data->parent].world) * local;
    }
}

// The slot must have an attachment name, as it is dereferenced unchecked. The result is a cache
// entry that a later call for the same slot may overwrite.
const Skeleton::Shown& Skeleton::ShownIn(int slot) const {
    const std::string& name = *slots_[slot].attachment;
    Shown& shown = shown_[slot];
    if (shown.valid && shown.skin == skin_ && shown.name == name) return shown;
    shown.valid = true;
    shown.skin = skin_;
    shown.name = name;
    // A failed lookup is cached as null too, so it is not repeated for each pose.
    shown.attachment = nullptr;
    for (const Skin* skin : {skin_, data_->DefaultSkin()}) {
        if (!skin) continue;
        if (const std::optional<AttachmentData>* att = skin->Find(slot, name)) {
            // An entry without a value means "show nothing": the break keeps the default skin from
            // filling in. Only a missing entry falls through to it.
            shown.attachment = att->has_value() ? &**att : nullptr;
            break;
        }
    }
    // Without an attachment `place` keeps its old value, which DrawItems never reads because it
    // skips a null attachment.
    if (const AttachmentData* att = shown.attachment)
        shown.place = Affine2::Trs({att->x, att->y}, att->rotation, {1, 1});
    return shown;
}

const AttachmentData* Skeleton::AttachmentOf(int slot) const {
    return slots_[slot].attachment ? ShownIn(slot).attachment : nullptr;
}

std::vector<SkeletonPart> Skeleton::DrawItems() const {
    std::vector<SkeletonPart> items;
    DrawItems(items);
    return items;
}

void Skeleton::DrawItems(std::vector<SkeletonPart>& out) const {
    out.clear();
    out.reserve(slots_.size());
    // Slot order is the draw order, so items must be appended in this order.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].attachment) continue;
        const Shown& shown = ShownIn(static_cast<int>(i));
        const AttachmentData* att = shown.attachment;
        if (!att) continue;
        SkeletonPart item;
        // The three tints multiply: skeleton alpha 0.5, slot 0.5 and attachment 1 give 0.25.
        item.color = Multiply(Multiply(color, slots_[i].color), att->color);
        if (item.color.a <= 0) continue;
        item.image = att->image;
        // Right to left: the image is placed on its bone first, then carried by the bone's world
        // matrix.
        item.world = bones_[slots_[i].data->bone].world * shown.place;
        item.width = att->width;
        item.height = att->height;
        item.pivot = att->pivot;
        out.push_back(item);
    }
}

}  // namespace engine
