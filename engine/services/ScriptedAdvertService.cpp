/*
 * Plays the part of an advert network from scripts. Loads and shows take their results from
 * queues, falling back on defaults when those run dry. A load that succeeds marks its format
 * ready; a show uses that mark up, emits displayed and revenue, and holds showing_ until End emits
 * any reward and then hidden. Readiness belongs to the format, whichever ad unit id is passed.
 * Loads, shows and banner calls are recorded with their time, so a run can be examined afterwards.
 */
#include "engine/services/ScriptedAdvertService.h"

#include <algorithm>

namespace engine {

ScriptedAdvertService::ScriptedAdvertService(std::function<double()> now) : now_(std::move(now)) {}

void ScriptedAdvertService::Record(const std::string& op, const std::string& adUnitId, const std::string& placement) {
    // Without a clock each call is stamped 0, so CallTimes then tells only how many there were.
    calls_.push_back({op, adUnitId, placement, now_ ? now_() : 0});
}

int ScriptedAdvertService::CountCalls(const std::string& op) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

std::vector<double> ScriptedAdvertService::CallTimes(const std::string& op) const {
    std::vector<double> out;
    for (const Call& c : calls_)
        if (c.op == op) out.push_back(c.at);
    return out;
}

const ScriptedAdvertService::Banner* ScriptedAdvertService::banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second;
}

// Results are added behind those still waiting. With {false, true} queued for a format, its first
// load fails, the second succeeds and the third follows loadsSucceed.
void ScriptedAdvertService::ScriptLoads(AdFormat format, std::vector<bool> results) {
    auto& q = loadScript_[format];
    q.insert(q.end(), results.begin(), results.end());
}

void ScriptedAdvertService::ScriptShows(std::vector<ShowOutcome> outcomes) {
    showScript_.insert(showScript_.end(), outcomes.begin(), outcomes.end());
}

void ScriptedAdvertService::SetReady(AdFormat format, bool ready) { ready_[format] = ready; }

void ScriptedAdvertService::Initialise(const std::string& sdkKey) {
    Record("Initialise", "");
    sdkKey_ = sdkKey;
    EmitInitialised();
}

void ScriptedAdvertService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", adUnitId);
    // The index creates the entry if there is none. Calling this again for the same id moves the
    // banner but keeps its colour and whether it is shown.
    banners_[adUnitId].position = position;
}

void ScriptedAdvertService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Record("SetBannerBackgroundColor", adUnitId);
    banners_[adUnitId].background = color;
}

void ScriptedAdvertService::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", adUnitId);
    // Looks up without creating: showing a banner that does not exist is recorded but has no other
    // effect.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.shown = true;
}

void ScriptedAdvertService::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", adUnitId);
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.shown = false;
}

void ScriptedAdvertService::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial", adUnitId);
    Load(AdFormat::Interstitial, adUnitId);
}

void ScriptedAdvertService::LoadRewarded(const std::string& adUnitId) {
    Record("LoadRewarded", adUnitId);
    Load(AdFormat::Rewarded, adUnitId);
}

bool ScriptedAdvertService::IsInterstitialReady(const std::string&) const {
    auto it = ready_.find(AdFormat::Interstitial);
    return Answered(it != ready_.end() && it->second);
}

bool ScriptedAdvertService::IsRewardedReady(const std::string&) const {
    auto it = ready_.find(AdFormat::Rewarded);
    return Answered(it != ready_.end() && it->second);
}

void ScriptedAdvertService::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Record("ShowInterstitial", adUnitId, placement);
    Show(AdFormat::Interstitial, adUnitId, placement);
}

void ScriptedAdvertService::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
    Record("ShowRewarded", adUnitId, placement);
    Show(AdFormat::Rewarded, adUnitId, placement);
}

void ScriptedAdvertService::Load(AdFormat format, const std::string& adUnitId) {
    if (resolveLoadsAtOnce)
        Resolve(format, adUnitId);
    else
        pendingLoads_.emplace_back(format, adUnitId);
}

void ScriptedAdvertService::ResolveLoads() {
    // The list is taken away before anything is resolved. A listener that answers a failed load
    // with a new one then adds to the fresh list, which waits for the next ResolveLoads, and not
    // to the one being walked.
    auto pending = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [format, id] : pending) Resolve(format, id);
}

void ScriptedAdvertService::Resolve(AdFormat format, const std::string& adUnitId) {
    bool ok = loadsSucceed;
    auto& q = loadScript_[format];
    if (!q.empty()) {
        ok = q.front();
        q.pop_front();
    }
    if (ok) {
        // Set before the event, so a loaded listener can show the advert straight away. A failed
        // load leaves the mark as it was.
        ready_[format] = true;
        EmitLoaded(format, {adUnitId, "", "scripted", 0});
    } else {
        EmitLoadFailed(format, adUnitId, {204, "no fill"});
    }
}

void ScriptedAdvertService::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info{adUnitId, placement, "scripted", 0.01};
    ShowOutcome outcome = ShowOutcome::Watched;
    // An outcome is taken off the queue even if the show is then refused as not ready or because
    // another is up, so each attempt uses up one scripted entry.
    if (!showScript_.empty()) {
        outcome = showScript_.front();
        showScript_.pop_front();
    }
    bool ready = format == AdFormat::Interstitial ? IsInterstitialReady(adUnitId) : IsRewardedReady(adUnitId);
    if (!ready || showing_ || outcome == ShowOutcome::DisplayFailed) {
        // A scripted failure spends the loaded advert. A show refused because another is on screen
        // does not, so its format stays ready.
        if (ready && !showing_) ready_[format] = false;
        EmitDisplayFailed(format, info, {-23, ready ? "display failed" : "advert not ready"});
        return;
    }
    // A shown advert is used up; the next one must be loaded.
    ready_[format] = false;
    // Stored before the events go out, so that a listener calling Click or FinishShowing finds the
    // advert on screen.
    showing_ = Showing{format, info, outcome};
    EmitDisplayed(format, info);
    EmitRevenuePaid(format, info);
    if (closeAtOnce) End();
}

void ScriptedAdvertService::FinishShowing() {
    if (showing_) End();
}

void ScriptedAdvertService::Click() {
    if (showing_) EmitClicked(showing_->format, showing_->info);
}

void ScriptedAdvertService::End() {
    // Callers must make sure an advert is showing. It is copied and cleared before the events, so
    // a hidden listener can start the next show without being refused.
    Showing s = *showing_;
    showing_.reset();
    // The reward comes before hidden, so a game that resumes on hidden already knows whether it
    // was earned. Interstitials and rewarded adverts with an outcome other than Watched go
    // straight to hidden.
    if (s.format == AdFormat::Rewarded && s.outcome == ShowOutcome::Watched) EmitRewardReceived(s.info, {"reward", 1});
    EmitHidden(s.format, s.info);
}

}  // namespace engine
