/*
 * Turns each event a backend reports into one AdCall and sends it through Tell, where a tap may
 * replace it, before Emit hands it to the listeners of its format. Everything runs inside the
 * backend's own call, with no queue or lock, so a slow listener holds the backend up.
 * Initialisation goes the same way but ends at a single handler.
 */
#include "engine/services/AdvertService.h"

#include <vector>

namespace engine {

AdvertService::ListenerId AdvertService::AddListener(AdFormat format, AdvertListener listener) {
    // Ids only grow and the map sorts by them, which is what makes Emit tell listeners in the
    // order they were added.
    ListenerId id = nextId_++;
    listeners_.emplace(id, Entry{format, std::move(listener)});
    return id;
}

void AdvertService::RemoveListener(ListenerId id) { listeners_.erase(id); }

size_t AdvertService::ListenerCount(AdFormat format) const {
    size_t n = 0;
    for (auto& [id, e] : listeners_)
        if (e.format == format) ++n;
    return n;
}

void AdvertService::Emit(AdFormat format, const std::function<void(const AdvertListener&)>& tell) const {
    // Collecting the ids first lets listeners change the map while being told. If 1 removes 2 out
    // of 1, 2 and 3, the lookup for 2 finds nothing and 3 is still told; one added meanwhile
    // misses this call.
    std::vector<ListenerId> ids;
    for (auto& [id, e] : listeners_)
        if (e.format == format) ids.push_back(id);
    for (ListenerId id : ids) {
        auto it = listeners_.find(id);
        // Copied: the listener may remove itself while it runs.
        if (it != listeners_.end()) {
            AdvertListener l = it->second.listener;
            tell(l);
        }
    }
}

void AdvertService::Tell(const AdCall& live) const {
    const AdCall c = tap_ ? tap_->Call(live) : live;
    if (c.kind == AdCall::Kind::Initialised) {
        if (initialisedHandler_) initialisedHandler_();
        return;
    }
    // Capturing c by reference works because Emit finishes before Tell returns.
    Emit(c.format, [&c](const AdvertListener& l) {
        switch (c.kind) {
            case AdCall::Kind::Initialised:
                break;
            case AdCall::Kind::Loaded:
                // Calling an empty std::function throws, so each callback is tested first.
                if (l.loaded) l.loaded(c.info);
                break;
            case AdCall::Kind::LoadFailed:
                if (l.loadFailed) l.loadFailed(c.info.adUnitId, c.error);
                break;
            case AdCall::Kind::Displayed:
                if (l.displayed) l.displayed(c.info);
                break;
            case AdCall::Kind::Clicked:
                if (l.clicked) l.clicked(c.info);
                break;
            case AdCall::Kind::Hidden:
                if (l.hidden) l.hidden(c.info);
                break;
            case AdCall::Kind::DisplayFailed:
                if (l.displayFailed) l.displayFailed(c.info, c.error);
                break;
            case AdCall::Kind::Reward:
                if (l.rewardReceived) l.rewardReceived(c.info, c.reward);
                break;
            case AdCall::Kind::Revenue:
                if (l.revenuePaid) l.revenuePaid(c.info);
                break;
        }
    });
}

// Tell ignores the format for this kind, but ReplayPlayer compares it with the recorded call, so
// changing it would make existing recordings fail.
void AdvertService::EmitInitialised() const { Tell({AdCall::Kind::Initialised, AdFormat::Interstitial, {}, {}, {}}); }
void AdvertService::EmitLoaded(AdFormat f, const AdInfo& info) const { Tell({AdCall::Kind::Loaded, f, info, {}, {}}); }
void AdvertService::EmitLoadFailed(AdFormat f, const std::string& adUnitId, const AdError& error) const {
    // The id travels in an otherwise default AdInfo so that a failed load fits the common AdCall;
    // Tell unpacks it again.
    AdInfo info;
    info.adUnitId = adUnitId;
    Tell({AdCall::Kind::LoadFailed, f, info, error, {}});
}
void AdvertService::EmitDisplayed(AdFormat f, const AdInfo& info) const {
    Tell({AdCall::Kind::Displayed, f, info, {}, {}});
}
void AdvertService::EmitClicked(AdFormat f, const AdInfo& info) const {
    Tell({AdCall::Kind::Clicked, f, info, {}, {}});
}
void AdvertService::EmitHidden(AdFormat f, const AdInfo& info) const { Tell({AdCall::Kind::Hidden, f, info, {}, {}}); }
void AdvertService::EmitDisplayFailed(AdFormat f, const AdInfo& info, const AdError& error) const {
    Tell({AdCall::Kind::DisplayFailed, f, info, error, {}});
}
void AdvertService::EmitRewardReceived(const AdInfo& info, const AdReward& reward) const {
    Tell({AdCall::Kind::Reward, AdFormat::Rewarded, info, {}, reward});
}
void AdvertService::EmitRevenuePaid(AdFormat f, const AdInfo& info) const {
    Tell({AdCall::Kind::Revenue, f, info, {}, {}});
}

}  // namespace engine
