/*
 * Keeps rendered texts in a list ordered by last use, with a map from key to list position and a
 * running byte total. Insert and SetLimits end in Trim, which drops entries from the back.
 */
#include "engine/i18n/TextCache.h"

namespace engine {

std::shared_ptr<const RenderedText> TextCache::Find(const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // Moves the node without copying it, so the iterator held in the index stays valid.
    order.splice(order.begin(), order, it->second);
    return it->second->value;
}

void TextCache::Insert(const std::string& key, std::shared_ptr<const RenderedText> value, size_t size) {
    if (auto it = index.find(key); it != index.end()) {
        bytes -= it->second->bytes;
        order.erase(it->second);
        index.erase(it);
    }
    order.push_front({key, std::move(value), size});
    index[key] = order.begin();
    bytes += size;
    Trim();
}

void TextCache::SetLimits(size_t entries, size_t byteLimit) {
    maxEntries = entries;
    maxBytes = byteLimit;
    Trim();
}

void TextCache::Clear() {
    order.clear();
    index.clear();
    bytes = 0;
}

void TextCache::Trim() {
    // The newest entry stays even when it alone is over the byte limit: it is about to be drawn.
    while (order.size() > 1 && (order.size() > maxEntries || bytes > maxBytes)) {
        bytes -= order.back().bytes;
        // Has to precede pop_back, because the key is read from that node.
        index.erase(order.back().key);
        order.pop_back();
    }
    // An entry limit of zero turns caching off, the newest entry included.
    if (maxEntries == 0) Clear();
}

}  // namespace engine
