#pragma once

// The advert service during a recorded or replayed run, in front of the real one: every call goes
// on to it, and what it answers (whether something is ready, and each listener call) passes through
// here. Recording, the answers are noted as they pass; replaying, the recorded answers are given in
// their place, and a listener call the live service makes that the recording lacks fails the replay.

#include <memory>

#include "engine/services/AdvertService.h"

namespace engine {

class ReplayPlayer;
class ReplayRecorder;
struct ReplayAdvert;

class ReplayAdverts : public AdvertService {
  public:
    ReplayAdverts(std::shared_ptr<AdvertService> real, ReplayRecorder* recorder);
    ReplayAdverts(std::shared_ptr<AdvertService> real, ReplayPlayer* player);
    ~ReplayAdverts() override;

    void Initialise(const std::string& sdkKey) override { real_->Initialise(sdkKey); }
    bool IsInitialised() const override { return Answer(real_->IsInitialised()); }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override {
        real_->CreateBanner(adUnitId, position);
    }
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override {
        real_->SetBannerBackgroundColor(adUnitId, color);
    }
    void ShowBanner(const std::string& adUnitId) override { real_->ShowBanner(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { real_->HideBanner(adUnitId); }
    void LoadInterstitial(const std::string& adUnitId) override { real_->LoadInterstitial(adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return Answer(real_->IsInterstitialReady(adUnitId));
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        real_->ShowInterstitial(adUnitId, placement);
    }
    void LoadRewarded(const std::string& adUnitId) override { real_->LoadRewarded(adUnitId); }
    bool IsRewardedReady(const std::string& adUnitId) const override {
        return Answer(real_->IsRewardedReady(adUnitId));
    }
    void ShowRewarded(const std::string& adUnitId, const std::string& placement) override {
        real_->ShowRewarded(adUnitId, placement);
    }

  private:
    bool Answer(bool live) const;
    void Heard(const ReplayAdvert& call);
    void Tell(const ReplayAdvert& call) const;

    std::shared_ptr<AdvertService> real_;
    ReplayRecorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    ListenerId listeners_[3] = {0, 0, 0};
};

}  // namespace engine
