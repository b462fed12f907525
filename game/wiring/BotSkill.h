#pragma once

// What a feature teaches the bot, registered with the rest of the feature (Feature::botSkills): the
// goals it walks to, by name and place in the log's order of goals, and what it adds to each bot's
// frame (steps, errands, the panels it works), each at a place that fixes when the bot consults it.
// The skill's state lives in what its join makes, so every bot gets a copy of its own.
//
//   f.botSkills = {{"upgrade", {UpgradeBotSkill::kGoal}, [](BotSkillHooks& hooks) {
//       auto skill = std::make_shared<UpgradeBotSkill>();
//       hooks.AddErrand(UpgradeBotSkill::kErrand, "upgrade visit",
//                       [skill](BotHands& hands) { return skill->Visit(hands); });
//   }}};

#include <functional>
#include <string>
#include <vector>

namespace game {

class BotSkillHooks;

// A goal the bot walks to: its place in the log's order of goals, and the log's name for it.
struct BotGoal {
    int place = 0;
    const char* name = "";
};

struct BotSkill {
    std::string name;
    std::vector<BotGoal> goals;
    // Adds one bot's copy of the skill.
    std::function<void(BotSkillHooks&)> join;
};

}  // namespace game
