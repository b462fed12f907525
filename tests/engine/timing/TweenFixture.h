#pragma once

// A headless engine with one object at a known place, stepped at 60 frames a second.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/timing/TweenSystem.h"
#include "engine/timing/Tweens.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1 / 60.0f;

    void SetUp() override { obj = engine.CreateObject("obj"); }

    engine::Transform& tr() { return obj->transform(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kDt);
    }
    size_t Active() {
        auto* s = engine.GetSystem<engine::TweenSystem>();
        return s ? s->ActiveCount() : 0;
    }

    engine::Engine engine;
    engine::GameObject* obj = nullptr;
};

}  // namespace tweentest
