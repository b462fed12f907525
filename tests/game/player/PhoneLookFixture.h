#pragma once

// A phone-sized scene for looking at what the player sees: texts in the shipped languages, the
// render system with the real text renderer, and a patch of grass around the origin.

#include <memory>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {

class PhoneLookFixture : public PlayerFixture {
  protected:
    static constexpr int kWidth = 1080, kHeight = 1920;

    PhoneLookFixture() : text(localization.get()) {
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        w.engine.SetService<engine::Localization>(localization);
        w.engine.screen() = {kWidth, kHeight};
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);
        for (int x = -3; x <= 3; ++x)
            for (int y = -6; y <= 6; ++y) {
                auto* o = w.engine.CreateObject("grass");
                o->transform().SetPosition({x * 2.0f, y * 2.0f, 0});
                auto* s = o->AddComponent<engine::SpriteRenderer>();
                s->sprite = {"art/ground/grass_tile.svg", {2.02f, 2.02f}};
                s->sortingLayer = "Background";
            }
        game::GameManager::tutorial = 3;
    }

    std::shared_ptr<engine::Localization> localization = std::make_shared<engine::Localization>();
    engine::LocalizedTextRasterizer text;
};

}  // namespace player_test
