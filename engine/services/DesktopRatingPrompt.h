#pragma once

// The rating prompt on the desktop, rate-limited as a phone's runtime limits its dialog: it comes up
// at most once a run, never again once the player has rated, refused or written feedback, and not
// until a day after "later". The answers are kept in the prompt's own record file (RatingRecord);
// the dialog itself is the view the game hands in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/services/RatingPrompt.h"
#include "engine/services/RatingPromptView.h"
#include "engine/services/RatingRecord.h"

namespace engine {

class DesktopRatingPrompt : public RatingPrompt {
  public:
    static constexpr std::int64_t kPostponeSeconds = 24 * 60 * 60;
    // Seconds since 1970 UTC; by default the engine's clock.
    using Now = std::function<std::int64_t()>;

    DesktopRatingPrompt(RatingSettings settings, std::filesystem::path recordFile,
                        std::shared_ptr<RatingPromptView> view, Now now = {});

    bool Show(std::function<void(RatingAnswer)> answered) override;
    const RatingSettings& settings() const override { return settings_; }

    // Whether Show would put the dialog up now.
    bool MayShow() const;
    const RatingRecord& record() const { return record_; }

  private:
    void Answered(RatingAnswer answer);
    std::int64_t NowSeconds() const;

    RatingSettings settings_;
    RatingRecord record_;
    std::shared_ptr<RatingPromptView> view_;
    Now now_;
    bool shownThisRun_ = false;
};

}  // namespace engine
