#pragma once

// The player fixture with produce, coin and wood pieces, prices, a stage of quest rows and areas
// that are touched directly (far from the player, so every touch is a fresh visit).

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/services/RatingPrompt.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/economy/HandOverLedger.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {

// Counts the pieces of each kind made from the templates.
struct PieceCount : engine::Component {
    static inline int fruit = 0, animal = 0, coin = 0, wood = 0;
};

// Counts how often the rating prompt is asked for.
class CountingPrompt : public engine::RatingPrompt {
  public:
    int shown = 0;
    bool Show(std::function<void(engine::RatingAnswer)>) override {
        ++shown;
        return true;
    }
    const engine::RatingSettings& settings() const override { return settings_; }

  private:
    engine::RatingSettings settings_;
};

class EconomyFixture : public PlayerFixture {
  protected:
    // Crop 0: price 3, weight 1. Animal 100: price 25, weight 5.
    EconomyFixture() {
        game::HandOverLedger::Clear();
        PieceCount::fruit = PieceCount::animal = PieceCount::coin = PieceCount::wood = 0;
        auto& t = w.engine.templates();
        t.Register("Piece/Fruit", [](engine::GameObject&) { ++PieceCount::fruit; });
        t.Register("Piece/Animal", [](engine::GameObject&) { ++PieceCount::animal; });
        t.Register("Piece/Coin", [](engine::GameObject&) { ++PieceCount::coin; });
        t.Register("Piece/Wood", [](engine::GameObject&) { ++PieceCount::wood; });
        Price(game::DataGame::listDataPriceFruit, 0, 3, 1);
        Price(game::DataGame::listDataPriceAnimal, 100, 25, 5);
        w.engine.SetService<engine::RatingPrompt>(prompt);
    }
    ~EconomyFixture() override { game::HandOverLedger::Clear(); }

    static void Price(std::vector<std::shared_ptr<game::DataPriceFruit>>& list, int id, int price, int weight) {
        auto p = std::make_shared<game::DataPriceFruit>();
        p->idFruit = id;
        p->priceFruit = price;
        p->pointFruit = weight;
        list.push_back(p);
    }
    static void Quests(std::vector<game::DataQuest> rows) {
        auto list = std::make_shared<game::DataQuestList>();
        list->listDataQuest = std::move(rows);
        game::DataGame::listDataQuest.push_back(list);
    }

    void SpawnTrader() {
        Spawn();
        auto& p = player();
        p.fruit = {"Piece/Fruit"};
        p.animal = {"Piece/Animal"};
        p.coin = "Piece/Coin";
        p.wood = "Piece/Wood";
        p.idFruit = {0, 100, -1};
    }

    void Touch(engine::GameObject* area) {
        player().OnTriggerEnter(*area->GetComponent<engine::BoxCollider>());
        w.RunFrames(1);
    }
    // The texts of the rising popups now alive.
    std::vector<std::string> PopupTexts() {
        std::vector<std::string> out;
        for (auto* m : w.engine.FindAll<game::MotionGame>())
            if (auto* t = m->text.Get()) out.push_back(t->text);
        return out;
    }
    long CountOf(const std::string& text) {
        auto all = PopupTexts();
        return std::count(all.begin(), all.end(), text);
    }
    // Every rising popup alive at some frame of the next second: its text and where it rose (x).
    std::map<const game::MotionGame*, std::pair<std::string, float>> RisingOverTheNextSecond() {
        std::map<const game::MotionGame*, std::pair<std::string, float>> seen;
        for (int f = 0; f < 60; ++f) {
            w.RunFrames(1);
            for (auto* m : w.engine.FindAll<game::MotionGame>())
                if (auto* t = m->text.Get(); t && !seen.count(m)) seen[m] = {t->text, m->transform().position().x};
        }
        return seen;
    }
    static long CountOf(const std::map<const game::MotionGame*, std::pair<std::string, float>>& seen,
                        const std::string& text) {
        return std::count_if(seen.begin(), seen.end(), [&](const auto& e) { return e.second.first == text; });
    }

    // The amounts the popups showed ("+N" reads N), largest first; a text of another form reads -1.
    static std::vector<int> Amounts(const std::map<const game::MotionGame*, std::pair<std::string, float>>& seen) {
        std::vector<int> out;
        for (const auto& e : seen) {
            const std::string& t = e.second.first;
            out.push_back(t.size() > 1 && t[0] == '+' ? std::stoi(t.substr(1)) : -1);
        }
        std::sort(out.rbegin(), out.rend());
        return out;
    }

    std::shared_ptr<CountingPrompt> prompt = std::make_shared<CountingPrompt>();
    int AdsChecks() const { return screen->Count("CheckShowAdsFull"); }
};

}  // namespace player_test
