#pragma once

// The finished pictures of UI texts (glyphs and any baked rim), shared by every text that shows the
// same string in the same style: the six popups of a sale rasterise and bake their "+16" once, and
// the renderer makes one texture for them. A few recent pictures are kept after their last text
// lets go, for the next popup of the same amount. In a frame that may show pictures late, making new
// pictures stops once making them has taken kFrameBudgetMs: the texts left over keep their old picture
// (or show nothing yet) and are made in the next frames, so a panel full of new texts opens without
// a long frame. A best fit's search for its size is spread over frames the same way.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace engine {

struct TextPicture {
    TextPicture(SDL_Surface* surface, std::uint64_t id, int pixelSize, int rim)
        : surface(surface), id(id), pixelSize(pixelSize), rim(rim) {}
    ~TextPicture();
    TextPicture(const TextPicture&) = delete;
    TextPicture& operator=(const TextPicture&) = delete;

    SDL_Surface* surface;  // may be null: nothing to draw
    std::uint64_t id;      // names the pixels for the renderer's texture cache
    int pixelSize;         // the font size it was rasterised at, after any best fit
    int rim;               // pixels the baked rim adds on each side
};

class TextPictureCache {
  public:
    static constexpr size_t kKept = 96;
    static constexpr double kFrameBudgetMs = 0.5;

    // Starts a frame's drawing; with spread, new pictures are held to the frame's budget.
    void StartFrame(bool spread);
    // Whether a new picture may be made now: always, unless the frame's budget is spent (the first
    // of a frame always may).
    bool MayMake() const { return !spread_ || spentMs_ < kFrameBudgetMs; }
    // Notes the time making a picture took, for the budget.
    void Made(double ms) { spentMs_ += ms; }

    std::shared_ptr<const TextPicture> Find(const std::string& key);
    void Insert(const std::string& key, std::shared_ptr<const TextPicture> picture);
    void Clear();
    size_t size() const { return index_.size(); }

  private:
    struct Entry {
        std::string key;
        std::shared_ptr<const TextPicture> picture;
    };
    bool spread_ = false;
    double spentMs_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
