/*
 * Interns picture paths: the first ImageRef made from a path adds a Record to one process-wide
 * table, and later ones for that path point at the same Record. The table's mutex covers lookup
 * and insertion; path, id and svg do not change after that, so the accessors read them without
 * locking.
 */
#include "engine/render/ImageRef.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

#include "engine/render/ImageInfo.h"

namespace engine {

struct ImageRef::Record {
    std::string path;
    std::uint32_t id = 0;
    bool svg = false;
    mutable std::once_flag nativeOnce;
    mutable Vec2 native;
};

namespace {
struct Registry {
    std::mutex mutex;
    // Records live as long as the process: a path names the same picture for every engine.
    std::unordered_map<std::string, std::unique_ptr<ImageRef::Record>> byPath;
};

Registry& TheRegistry() {
    // Allocated and not deleted, so an ImageRef used during static destruction still finds its
    // Record.
    static Registry* r = new Registry;
    return *r;
}

const std::string& EmptyPath() {
    static const std::string empty;
    return empty;
}
}  // namespace

ImageRef::ImageRef(const std::string& path) {
    if (path.empty()) return;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.byPath[path];
    if (!slot) {
        slot = std::make_unique<Record>();
        slot->path = path;
        // The new slot is already counted in size(), so ids start at 1 and 0 stays free for no
        // picture.
        slot->id = static_cast<std::uint32_t>(r.byPath.size());
        slot->svg = ImageInfo::IsSvg(path);
    }
    record_ = slot.get();
}

ImageRef::ImageRef(const char* path) : ImageRef(std::string(path ? path : "")) {}

const std::string& ImageRef::str() const { return record_ ? record_->path : EmptyPath(); }

std::uint32_t ImageRef::id() const { return record_ ? record_->id : 0; }

bool ImageRef::IsSvg() const { return record_ && record_->svg; }

Vec2 ImageRef::NativeSize() const {
    if (!record_) return {};
    // The file is read outside the registry's lock, so other paths can be looked up meanwhile.
    std::call_once(record_->nativeOnce, [r = record_] { r->native = ImageInfo::NativeSize(r->path); });
    return record_->native;
}

std::ostream& operator<<(std::ostream& out, const ImageRef& image) { return out << image.str(); }

}  // namespace engine
