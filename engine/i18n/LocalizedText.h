#pragma once

// Keeps the Text on its object showing a term in the current language, with an optional value put
// into its {0} and an optional ending the code adds after the text (" 12" after "Stage"); it follows
// language changes by itself.

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class LocalizedText : public Component {
  public:
    std::string term;
    std::optional<std::string> value;
    std::string after;

    void SetTerm(std::string newTerm, std::optional<std::string> newValue = std::nullopt);
    // The term's text followed by `ending`, as written (no placeholder).
    void SetTermThen(std::string newTerm, std::string ending);
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;
    void Refresh();

  private:
    std::string shownCode_;
    std::string shownTerm_;
    std::optional<std::string> shownValue_;
    std::string shownAfter_;
};

}  // namespace engine
