/*
 * Collects what skills and the bot itself add, for the bot to read back through the const
 * accessors. Steps, errands and panels carry a place and go through Insert, which keeps their
 * lists sorted; the other hooks have none and are appended in the order of adding.
 */
#include "game/wiring/BotSkillHooks.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// After every entry of its place or a lower one, so equal places keep the order of adding.
template <class List, class Entry>
void Insert(List& list, Entry entry) {
    // The search needs a list already sorted by place, which holds as long as entries come in only
    // through here. With places 400, 600, 600, a new 600 lands last and a new 500 lands second.
    auto at = std::upper_bound(list.begin(), list.end(), entry.place,
                               [](int place, const auto& e) { return place < e.place; });
    list.insert(at, std::move(entry));
}
}  // namespace

void BotSkillHooks::AddStep(int place, std::string name, Step step) {
    Insert(steps_, Placed<Step>{place, std::move(name), std::move(step), false});
}

// Shares one list with the skills' steps, so their places compare directly; only the flag differs,
// marking where a Leave stops.
void BotSkillHooks::AddOwnStep(int place, std::string name, Step step) {
    Insert(steps_, Placed<Step>{place, std::move(name), std::move(step), true});
}

void BotSkillHooks::AddErrand(int place, std::string name, Errand errand) {
    Insert(errands_, Placed<Errand>{place, std::move(name), std::move(errand), false});
}

void BotSkillHooks::AddPanel(BotPanel panel) { Insert(panels_, std::move(panel)); }

void BotSkillHooks::AtPanels(std::function<void(BotHands&)> seen) { atPanels_.push_back(std::move(seen)); }

void BotSkillHooks::OnNewScene(std::function<void(BotHands&)> fresh) { newScene_.push_back(std::move(fresh)); }

void BotSkillHooks::OnFrame(std::function<void(BotHands&, double)> counted) { frame_.push_back(std::move(counted)); }

void BotSkillHooks::AnswersItself(ObjectTest isPart) { answered_.push_back(std::move(isPart)); }

void BotSkillHooks::ClosesWith(std::string buttonName) { closers_.push_back(std::move(buttonName)); }

void BotSkillHooks::PassesOver(std::function<bool(const FruitController&)> notATarget) {
    passedOver_.push_back(std::move(notATarget));
}

void BotSkillHooks::Blocks(std::function<bool(BotView&, engine::Vec2, engine::Vec2)> shut) {
    blocks_.push_back(std::move(shut));
}

void BotSkillHooks::Detours(Detour around) { detours_.push_back(std::move(around)); }

}  // namespace game
