/*
 * Holds pictures in a list ordered by last use, with a map from key to list position for quick
 * look-up.
 */
#include "engine/ui/TextPictureCache.h"

#include <SDL.h>

namespace engine {

TextPicture::~TextPicture() {
    if (surface) SDL_FreeSurface(surface);
}

void TextPictureCache::StartFrame(bool spread) {
    spread_ = spread;
    spentMs_ = 0;
}

std::shared_ptr<const TextPicture> TextPictureCache::Find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing moves the node itself, so the iterator in index_ stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->picture;
}

void TextPictureCache::Insert(const std::string& key, std::shared_ptr<const TextPicture> picture) {
    if (auto it = index_.find(key); it != index_.end()) {
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.push_front({key, std::move(picture)});
    index_[key] = order_.begin();
    while (order_.size() > kKept) {
        // The map goes first, as the key lives in the entry. A Text still holding the picture
        // keeps it alive.
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

void TextPictureCache::Clear() {
    order_.clear();
    index_.clear();
}

}  // namespace engine
