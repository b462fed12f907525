#pragma once

// Where a line of text may be broken: after spaces in most languages, between any two CJK characters
// except before closing punctuation, and between Thai words as libthai's dictionary finds them (Thai
// writes no spaces between words).

#include <mutex>
#include <string>
#include <vector>

struct _ThBrk;

namespace engine {

class LineBreaker {
  public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // One flag per code point: true where a new line may start. Index 0 is always false.
    std::vector<bool> Opportunities(const std::u32string& text);
    // Where libthai puts word boundaries inside the Thai runs of `text` (indices into `text`).
    std::vector<size_t> ThaiWordBreaks(const std::u32string& text);
    // True where a line can be cut as a last resort: anywhere but before a combining mark.
    static bool IsClusterStart(const std::u32string& text, size_t i);

  private:
    // The dictionary takes a while to read and most runs never lay out Thai text (headless runs
    // never lay out any), so it is read the first time a Thai run needs breaking.
    _ThBrk* Thai();

    std::once_flag thaiLoaded_;
    _ThBrk* thai_ = nullptr;
};

}  // namespace engine
