#include "engine/replay/ReplayAdverts.h"

#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"

namespace engine {
namespace {
using Kind = ReplayAdvert::Kind;

ReplayAdvert Call(Kind kind, AdFormat format, const AdInfo& info) {
    ReplayAdvert a;
    a.kind = kind;
    a.format = static_cast<unsigned char>(format);
    a.adUnitId = info.adUnitId;
    a.placement = info.placement;
    a.network = info.network;
    a.revenue = info.revenue;
    return a;
}
}  // namespace

ReplayAdverts::ReplayAdverts(std::shared_ptr<AdvertService> real, ReplayRecorder* recorder)
    : ReplayAdverts(std::move(real), static_cast<ReplayPlayer*>(nullptr)) {
    recorder_ = recorder;
}

ReplayAdverts::ReplayAdverts(std::shared_ptr<AdvertService> real, ReplayPlayer* player)
    : real_(std::move(real)), player_(player) {
    real_->SetInitialisedHandler([this] {
        ReplayAdvert a;
        a.kind = Kind::Initialised;
        Heard(a);
    });
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        AdvertListener l;
        l.loaded = [this, f](const AdInfo& i) { Heard(Call(Kind::Loaded, f, i)); };
        l.loadFailed = [this, f](const std::string& unit, const AdError& e) {
            AdInfo i;
            i.adUnitId = unit;
            ReplayAdvert a = Call(Kind::LoadFailed, f, i);
            a.code = e.code;
            a.message = e.message;
            Heard(a);
        };
        l.displayed = [this, f](const AdInfo& i) { Heard(Call(Kind::Displayed, f, i)); };
        l.clicked = [this, f](const AdInfo& i) { Heard(Call(Kind::Clicked, f, i)); };
        l.hidden = [this, f](const AdInfo& i) { Heard(Call(Kind::Hidden, f, i)); };
        l.displayFailed = [this, f](const AdInfo& i, const AdError& e) {
            ReplayAdvert a = Call(Kind::DisplayFailed, f, i);
            a.code = e.code;
            a.message = e.message;
            Heard(a);
        };
        if (f == AdFormat::Rewarded)
            l.rewardReceived = [this, f](const AdInfo& i, const AdReward& r) {
                ReplayAdvert a = Call(Kind::Reward, f, i);
                a.label = r.label;
                a.amount = r.amount;
                Heard(a);
            };
        l.revenuePaid = [this, f](const AdInfo& i) { Heard(Call(Kind::Revenue, f, i)); };
        listeners_[static_cast<int>(f)] = real_->AddListener(f, std::move(l));
    }
}

ReplayAdverts::~ReplayAdverts() {
    real_->SetInitialisedHandler(nullptr);
    for (ListenerId id : listeners_) real_->RemoveListener(id);
}

bool ReplayAdverts::Answer(bool live) const {
    if (player_) return player_->NextAnswer();
    if (recorder_) recorder_->NoteAnswer(live);
    return live;
}

void ReplayAdverts::Heard(const ReplayAdvert& call) {
    if (player_) return Tell(player_->NextAdvert(call));
    if (recorder_) recorder_->NoteAdvert(call);
    Tell(call);
}

void ReplayAdverts::Tell(const ReplayAdvert& a) const {
    const auto f = static_cast<AdFormat>(a.format);
    AdInfo info{a.adUnitId, a.placement, a.network, a.revenue};
    switch (a.kind) {
        case Kind::Initialised:
            EmitInitialised();
            break;
        case Kind::Loaded:
            EmitLoaded(f, info);
            break;
        case Kind::LoadFailed:
            EmitLoadFailed(f, a.adUnitId, {a.code, a.message});
            break;
        case Kind::Displayed:
            EmitDisplayed(f, info);
            break;
        case Kind::Clicked:
            EmitClicked(f, info);
            break;
        case Kind::Hidden:
            EmitHidden(f, info);
            break;
        case Kind::DisplayFailed:
            EmitDisplayFailed(f, info, {a.code, a.message});
            break;
        case Kind::Reward:
            EmitRewardReceived(info, {a.label, a.amount});
            break;
        case Kind::Revenue:
            EmitRevenuePaid(f, info);
            break;
    }
}

}  // namespace engine
