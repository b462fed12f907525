/*
 * Keeps the object's Text showing a term's translation, with an optional value filled in and an
 * ending appended. The setters refresh at once; LateUpdate compares the current state with what
 * was last shown, so a language switch also rewrites the text.
 */
#include "engine/i18n/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string newTerm, std::optional<std::string> newValue) {
    term = std::move(newTerm);
    value = std::move(newValue);
    Refresh();
}

void LocalizedText::SetTermThen(std::string newTerm, std::string ending) {
    term = std::move(newTerm);
    value.reset();
    after = std::move(ending);
    Refresh();
}

void LocalizedText::LateUpdate() {
    auto* loc = engine().GetService<Localization>();
    if (!loc) return;
    if (loc->CurrentCode() != shownCode_ || term != shownTerm_ || value != shownValue_ || after != shownAfter_)
        Refresh();
}

void LocalizedText::Refresh() {
    auto* loc = engine().GetService<Localization>();
    auto* text = GetComponent<Text>();
    // Added by code and not told its term yet: nothing to look up.
    if (!loc || !text || term.empty()) return;
    // The shown copies are updated only after the text is written, so a Refresh that returned
    // early is tried again by a later LateUpdate.
    text->text = (value ? loc->Format(term, *value) : loc->GetText(term)) + after;
    shownCode_ = loc->CurrentCode();
    shownTerm_ = term;
    shownValue_ = value;
    shownAfter_ = after;
}

}  // namespace engine
