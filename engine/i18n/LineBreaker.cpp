/*
 * Marks where lines may break by combining two passes over the text. Opportunities first applies
 * rules to each pair of neighbouring characters, then adds the word boundaries that ThaiWordBreaks
 * gets from libthai. The dictionary handle is loaded once per LineBreaker and freed with it.
 */
#include "engine/i18n/LineBreaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "engine/core/Log.h"
#include "engine/i18n/Script.h"

namespace engine {

LineBreaker::LineBreaker() = default;

LineBreaker::~LineBreaker() {
    if (thai_) th_brk_delete(thai_);
}

_ThBrk* LineBreaker::Thai() {
    std::call_once(thaiLoaded_, [this] {
        thai_ = th_brk_new(nullptr);
        // call_once does not try again after this, so a failed load is reported once and later
        // calls return null.
        if (!thai_) Log::Warning("i18n: libthai's word dictionary could not be loaded; Thai lines break anywhere");
    });
    return thai_;
}

std::vector<size_t> LineBreaker::ThaiWordBreaks(const std::u32string& text) {
    std::vector<size_t> breaks;
    _ThBrk* thai = nullptr;
    size_t i = 0;
    while (i < text.size()) {
        if (ScriptOf(text[i]) != Script::Thai) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && (ScriptOf(text[end]) == Script::Thai || IsCombiningMark(text[end]))) ++end;
        if (!thai && !(thai = Thai())) return breaks;
        // Each code point becomes one wchar_t, so libthai's positions count code points: position
        // 3 in a run starting at 4 is index 7 in the text.
        std::wstring run(text.begin() + i, text.begin() + end);
        std::vector<int> pos(run.size() + 1);
        int n = th_brk_wc_find_breaks(thai, run.c_str(), pos.data(), pos.size());
        // Positions at either end of the run are dropped, as they are not boundaries between two
        // Thai words.
        for (int k = 0; k < n; ++k)
            if (pos[k] > 0 && static_cast<size_t>(pos[k]) < run.size()) breaks.push_back(i + pos[k]);
        i = end;
    }
    return breaks;
}

bool LineBreaker::IsClusterStart(const std::u32string& text, size_t i) {
    return i > 0 && i < text.size() && !IsCombiningMark(text[i]);
}

std::vector<bool> LineBreaker::Opportunities(const std::u32string& text) {
    std::vector<bool> can(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i) {
        char32_t prev = text[i - 1], cur = text[i];
        if (IsCombiningMark(cur) || IsLineSpace(cur) || IsNoBreakBefore(cur) || IsNoBreakAfter(prev)) continue;
        if (IsLineSpace(prev) || prev == U'-' || prev == 0x200B) {
            // A hyphen before a Common character gives no break: if digits count as Common, "1-2"
            // stays whole while "low-key" may break before the k.
            can[i] = prev != U'-' || ScriptOf(cur) != Script::Common;
        } else if (IsCjkBreakable(prev) || IsCjkBreakable(cur)) {
            can[i] = true;
        }
    }
    for (size_t i : ThaiWordBreaks(text)) {
        if (!IsNoBreakBefore(text[i]) && !IsCombiningMark(text[i])) can[i] = true;
    }
    return can;
}

}  // namespace engine
