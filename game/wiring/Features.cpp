/*
 * Keeps one process-wide list of features, filled the first time All is called, and answers
 * look-ups by walking it from front to back, so the first match in registration order wins.
 * Templates, map classes and wiring steps are handed out by walking the same list.
 */
#include "game/wiring/Features.h"

#include "engine/core/Engine.h"
#include "game/wiring/FeatureList.h"

namespace game {

// Doesn't start the registration itself: Add runs inside All's one-time initialiser, and going
// through All there would enter that initialiser again.
std::vector<Feature>& Features::Mutable() {
    static std::vector<Feature> features;
    return features;
}

const std::vector<Feature>& Features::All() {
    static const bool registered = [] {
        FeatureList::RegisterAll();
        return true;
    }();
    (void)registered;
    return Mutable();
}

void Features::Add(Feature feature) { Mutable().push_back(std::move(feature)); }

const AreaAction* Features::Area(const std::string& tag) {
    for (const Feature& f : All())
        for (const AreaAction& a : f.areas)
            if (a.tag == tag) return &a;
    return nullptr;
}

RewardKind* Features::Reward(AdsRewardType type) {
    // Forces the registration first; if this were the first look-up, Mutable alone would give an
    // empty list.
    All();
    for (Feature& f : Mutable())
        for (RewardKind& r : f.rewards)
            if (r.type == type) return &r;
    return nullptr;
}

const PanelTemplate* Features::Panel(const std::string& path) {
    for (const Feature& f : All())
        for (const PanelTemplate& p : f.panels)
            if (p.path == path) return &p;
    return nullptr;
}

void Features::RegisterTemplates(engine::Engine& engine) {
    for (const Feature& f : All()) {
        if (f.templates) f.templates(engine);
        for (const PanelTemplate& p : f.panels) engine.templates().Register(p.path, p.build);
        for (const MapClass& c : f.mapClasses) MapTemplates::SetObjectBuilder(c.className, c.build);
    }
}

void Features::Wire(GameplayContext& context) {
    for (const Feature& f : All())
        if (f.wire) f.wire(context);
}

}  // namespace game
