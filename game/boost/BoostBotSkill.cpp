#include "game/boost/BoostBotSkill.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/boost/BoosterDrop.h"
#include "game/boost/BoosterOffer.h"
#include "game/boost/SystemBooster.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerBotSkill.h"
#include "game/player/PlayerController.h"
#include "game/wiring/BotHands.h"

namespace game {

namespace {
// Boxes closer than this are worth the detour; one not reached in this long is left.
constexpr float kBoxReach = 5.0f;
constexpr double kBoxSeconds = 6.0;
// The box's lid stands above where it lies.
constexpr float kBoxLid = 0.45f;
// Between two asks for the coin boost when the first brought no advert.
constexpr double kCoinAskSeconds = 30.0;
constexpr const char* kCoinBoostButton = "BonusCoin";
// A moment to read an offer (and for it to slide in) before answering, and before the next answer
// when the last one did nothing (no advert ready).
constexpr double kOfferSeconds = 1.0;
}  // namespace

BotSkill BoostBotSkill::Skill() {
    return {"boost", {kGoal}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<BoostBotSkill>();
                hooks.AddStep(kOfferStep, "booster offer", [skill](BotHands& h) { return skill->AnswerOffer(h); });
                hooks.AddErrand(kBoxErrand, "booster box", [skill](BotHands& h) { return skill->WalkToBox(h); });
                hooks.AddStep(kCoinStep, "coin boost", [skill](BotHands& h) { return skill->AskCoinBoost(h); });
                hooks.AnswersItself(
                    [](const engine::GameObject& o) { return o.GetComponentInParent<BoosterOffer>() != nullptr; });
            }};
}

BotTurn BoostBotSkill::AnswerOffer(BotHands& h) {
    if (h.tapping()) return BotTurn::Pass;
    const double now = h.now();
    BoosterOffer* offer = h.engine().FindFirst<BoosterOffer>();
    if (!offer) {
        // The last offer has gone: taken if its box went with it.
        if (offer_.Get() == nullptr && offerAnswers_ > 0) {
            if (!offerBox_.Get()) {
                h.Tally("boosts", 1);
                h.Log("bot: took " + offerWhat_ + " (" + offerAnswer_ + ") at " + std::to_string(now) + " s");
            }
            offerAnswers_ = 0;
        }
        return BotTurn::Pass;
    }
    // An advert over the offer is seen to first; the game under it may stand still meanwhile.
    if (h.AdvertShowing()) return BotTurn::Pass;
    h.Release();
    if (offer_.Get() != offer) {
        offer_ = offer;
        offerBox_ = offer->objectBooster;
        offerAnswers_ = 0;
        offerSince_ = now;
        offerWhat_ =
            (dynamic_cast<SystemBooster*>(offer) ? "booster " : "skin box ") + std::to_string(offer->idBooster);
    }
    if (offer->closing() || now - offerSince_ < kOfferSeconds) return BotTurn::Hold;
    const char* answer = nullptr;
    auto* booster = dynamic_cast<SystemBooster*>(offer);
    if (!h.options().takeBoosts)
        answer = nullptr;
    else if (booster && BotView::ButtonNamed(offer->gameObject(), "Use"))
        answer = "Use";
    else if (offerAnswers_ == 0)
        answer = "WatchVideo";
    else if (booster && offerAnswers_ == 1 && GameManager::totalGem >= booster->priceGem)
        answer = "UseGem";
    engine::Button* button = answer ? BotView::ButtonNamed(offer->gameObject(), answer) : nullptr;
    if (!button) {
        // Nothing it can pay with: the box stays where it lies, and the bot does not walk back to it.
        declined_.push_back(offer->objectBooster);
        button = BotView::ButtonNamed(offer->gameObject(), "Close");
    }
    if (button) h.Tap(*button);
    offerAnswer_ = button ? button->gameObject().name() : "";
    ++offerAnswers_;
    offerSince_ = now;
    return BotTurn::Hold;
}

bool BoostBotSkill::WalkToBox(BotHands& h) {
    PlayerController* player = h.player();
    if (!h.options().takeBoosts || !player) return false;
    BoosterDrop* box = BoxInReach(h.engine(), player->transform().position().xy(), h.now());
    if (!box) return false;
    h.WalkTo(box->transform().position().xy() + engine::Vec2{0, kBoxLid}, kGoal);
    return true;
}

BoosterDrop* BoostBotSkill::BoxInReach(engine::Engine& engine, engine::Vec2 from, double now) {
    if (auto* b = box_.Get(); b && now - boxSince_ > kBoxSeconds) {
        declined_.push_back(&b->gameObject());
        box_.Reset();
    }
    std::erase_if(declined_, [](const engine::Handle<engine::GameObject>& h) { return !h.Get(); });
    BoosterDrop* best = nullptr;
    float bestDistance = kBoxReach;
    for (BoosterDrop* b : engine.FindAll<BoosterDrop>()) {
        auto* box = b->box.Get();
        if (!box || !box->HasFixtures()) continue;
        bool given = std::any_of(declined_.begin(), declined_.end(), [b](const engine::Handle<engine::GameObject>& h) {
            return h.Get() == &b->gameObject();
        });
        if (given) continue;
        float d = (b->transform().position().xy() - from).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = b;
        }
    }
    if (best != box_.Get()) {
        box_ = best;
        boxSince_ = now;
    }
    return best;
}

BotTurn BoostBotSkill::AskCoinBoost(BotHands& h) {
    const double now = h.now();
    if (coinAsked_ && GameManager::isIncreaseCoin) {
        coinAsked_ = false;
        h.Tally("boosts", 1);
        h.Log("bot: took the coin boost (BonusCoin) at " + std::to_string(now) + " s");
    }
    if (!h.options().takeBoosts || h.goal() != PlayerBotSkill::kSell.place || GameManager::isIncreaseCoin)
        return BotTurn::Pass;
    if (coinAskedAt_ >= 0 && now - coinAskedAt_ < kCoinAskSeconds) return BotTurn::Pass;
    for (engine::Button* b : h.engine().FindAll<engine::Button>())
        if (b->gameObject().name() == kCoinBoostButton && b->IsPressable()) {
            coinAskedAt_ = now;
            coinAsked_ = true;
            h.Tap(*b);
            return BotTurn::Hold;
        }
    return BotTurn::Pass;
}

}  // namespace game
