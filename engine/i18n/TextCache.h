#pragma once

// A least-recently-used store of rendered strings, bounded both by count and by pixel bytes, so a UI
// that redraws the same labels every frame rasterises each one once.

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct RenderedText;

class TextCache {
  public:
    TextCache(size_t maxEntries, size_t maxBytes) : maxEntries(maxEntries), maxBytes(maxBytes) {}

    std::shared_ptr<const RenderedText> Find(const std::string& key);
    void Insert(const std::string& key, std::shared_ptr<const RenderedText> value, size_t bytes);
    void SetLimits(size_t entries, size_t bytes);
    void Clear();

    size_t Size() const { return index.size(); }
    size_t Bytes() const { return bytes; }

  private:
    struct Entry {
        std::string key;
        std::shared_ptr<const RenderedText> value;
        size_t bytes;
    };
    void Trim();

    size_t maxEntries, maxBytes;
    size_t bytes = 0;
    std::list<Entry> order;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
};

}  // namespace engine
