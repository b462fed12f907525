/*
 * Decides whether the player may be asked for a rating, opens the prompt through a view and stores
 * the answer. Show relies on MayShow, which allows one prompt a run and weighs the last stored
 * answer; the view's answer is recorded before the caller hears of it.
 */
#include "engine/services/DesktopRatingPrompt.h"

#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Clock.h"
#include "engine/io/JsonFile.h"

namespace engine {

RatingSettings RatingSettings::Load(const std::filesystem::path& file) {
    JsonReader r = JsonFile::Load(file);
    r.AllowOnly({"storeAppId", "supportEmail", "gamePage"});
    return {r["storeAppId"].String(), r["supportEmail"].String(), r["gamePage"].String()};
}

DesktopRatingPrompt::DesktopRatingPrompt(RatingSettings settings, std::filesystem::path recordFile,
                                         std::shared_ptr<RatingPromptView> view, Now now)
    : settings_(std::move(settings)), record_(std::move(recordFile)), view_(std::move(view)), now_(std::move(now)) {}

std::int64_t DesktopRatingPrompt::NowSeconds() const {
    // The first clock present wins: the one passed in, then the engine's Clock service, then the
    // system's time.
    if (now_) return now_();
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* clock = engine->GetService<Clock>()) return clock->Now().unixSeconds;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool DesktopRatingPrompt::MayShow() const {
    if (shownThisRun_) return false;
    std::optional<RatingRecord::Entry> last = record_.Read();
    // No stored answer means the player may be asked. After that only a postponement lets the
    // prompt return, once kPostponeSeconds have passed.
    if (!last) return true;
    // A clock turned back does not shorten the wait: the day counts from the answer, forward only.
    return last->answer == RatingAnswer::Postpone && NowSeconds() >= last->unixSeconds + kPostponeSeconds;
}

bool DesktopRatingPrompt::Show(std::function<void(RatingAnswer)> answered) {
    if (!view_ || !MayShow()) return false;
    // If the view cannot open, shownThisRun_ stays false and a later call may try again. The
    // callback holds a plain this, so the prompt has to outlive the answer.
    shownThisRun_ = view_->Open([this, answered = std::move(answered)](RatingAnswer answer) {
        Answered(answer);
        if (answered) answered(answer);
    });
    if (shownThisRun_) Log::Info("rating: the prompt is up");
    return shownThisRun_;
}

void DesktopRatingPrompt::Answered(RatingAnswer answer) {
    Log::Info(std::string("rating: answered ") + RatingRecord::NameOf(answer));
    record_.Write({answer, NowSeconds()});
}

}  // namespace engine
