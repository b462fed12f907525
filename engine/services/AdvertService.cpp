/*
 * Keeps the listeners in a map by id and sends each advert event to those of its format. The
 * methods named after an event wrap the call of one callback, skipping it when it is empty, and
 * Emit does the choosing and calling. Ids only rise and the map is sorted by them, which gives the
 * order of adding.
 */
#include "engine/services/AdvertService.h"

#include <vector>

namespace engine {

AdvertService::ListenerId AdvertService::AddListener(AdFormat format, AdvertListener listener) {
    // Ids start at 1 and are not used again, so a stale id given to RemoveListener erases nothing.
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
    // The ids are listed first and looked up again one by one, because a callback may change the
    // map. With 1, 2 and 3 listed, if 1 removes 2 then 3 is still told; a listener added meanwhile
    // waits for the next event.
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

void AdvertService::EmitLoaded(AdFormat f, const AdInfo& info) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.loaded) l.loaded(info);
    });
}
void AdvertService::EmitLoadFailed(AdFormat f, const std::string& adUnitId, const AdError& error) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.loadFailed) l.loadFailed(adUnitId, error);
    });
}
void AdvertService::EmitDisplayed(AdFormat f, const AdInfo& info) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.displayed) l.displayed(info);
    });
}
void AdvertService::EmitClicked(AdFormat f, const AdInfo& info) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.clicked) l.clicked(info);
    });
}
void AdvertService::EmitHidden(AdFormat f, const AdInfo& info) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.hidden) l.hidden(info);
    });
}
void AdvertService::EmitDisplayFailed(AdFormat f, const AdInfo& info, const AdError& error) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.displayFailed) l.displayFailed(info, error);
    });
}
void AdvertService::EmitRewardReceived(const AdInfo& info, const AdReward& reward) const {
    Emit(AdFormat::Rewarded, [&](const AdvertListener& l) {
        if (l.rewardReceived) l.rewardReceived(info, reward);
    });
}
void AdvertService::EmitRevenuePaid(AdFormat f, const AdInfo& info) const {
    Emit(f, [&](const AdvertListener& l) {
        if (l.revenuePaid) l.revenuePaid(info);
    });
}

}  // namespace engine
