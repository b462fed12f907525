#pragma once

// The designers' tables every stage reads: produce, quests, bosses, skins and unlock levels.

namespace game {

struct TablesFeature {
    static void Register();
};

}  // namespace game
