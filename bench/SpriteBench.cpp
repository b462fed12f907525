// N sprites a frame through the engine (sorting, culling, the offscreen renderer) against the same
// textured quads drawn by plain SDL_RenderCopyF calls on the same kind of software renderer. At the
// end the run prints the engine's cost over plain SDL for each N.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;

const std::string& Art() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("sprite_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        auto file = dir / "leaf.svg";
        std::ofstream(file)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
            << R"(<circle cx="16" cy="16" r="14" fill="#3a9a4a"/><rect x="8" y="8" width="8" height="8" fill="#f0d040"/></svg>)";
        return file.string();
    }();
    return path;
}

// Where the i-th sprite sits, in world units, inside the camera's 11.25 x 20 view.
Vec2 Place(int i) { return {-5.0f + (i * 37 % 100) / 10.0f, -9.0f + (i * 53 % 180) / 10.0f}; }

struct Ratio {
    std::map<int, double> engineNs, plainNs;
    ~Ratio() {
        for (auto& [n, e] : engineNs)
            if (plainNs.count(n))
                std::printf("sprites %5d: engine %.1f us/frame, plain SDL %.1f us/frame, ratio %.2f\n", n, e / 1000,
                            plainNs[n] / 1000, e / plainNs[n]);
    }
} gRatio;

double NsPerFrame(std::chrono::steady_clock::duration d, benchmark::State& state) {
    return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(state.iterations());
}

void EngineSprites(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Engine engine;
    engine.screen().width = kWidth;
    engine.screen().height = kHeight;
    engine.CreateObject("camera")->AddComponent<Camera>();
    for (int i = 0; i < n; ++i) {
        auto* o = engine.CreateObject("s");
        o->transform().SetPosition(Vec3(Place(i)));
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = {Art(), {0.8f, 0.8f}};
        s->sortingOrder = i % 3;
    }
    auto* render = engine.AddSystem<RenderSystem>(OffscreenRenderer::Create(kWidth, kHeight));
    render->DrawFrame(engine, false);  // loads the texture
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) render->DrawFrame(engine, false);
    gRatio.engineNs[n] = NsPerFrame(std::chrono::steady_clock::now() - start, state);
    state.SetItemsProcessed(state.iterations() * n);
}

void PlainSdlSprites(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    auto off = OffscreenRenderer::Create(kWidth, kHeight);
    SDL_Renderer* r = off->sdl();
    float ppu = kHeight / 20.0f, side = 0.8f * ppu;
    SDL_Texture* t = off->textures().Get(Art(), static_cast<int>(side), static_cast<int>(side));
    std::vector<SDL_FRect> rects;
    for (int i = 0; i < n; ++i) {
        Vec2 p = Place(i);
        rects.push_back({kWidth / 2.0f + p.x * ppu - side / 2, kHeight / 2.0f - p.y * ppu - side / 2, side, side});
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 50, 75, 60, 255);
        SDL_RenderClear(r);
        for (auto& rect : rects) SDL_RenderCopyF(r, t, nullptr, &rect);
    }
    gRatio.plainNs[n] = NsPerFrame(std::chrono::steady_clock::now() - start, state);
    state.SetItemsProcessed(state.iterations() * n);
}
}  // namespace

BENCHMARK(EngineSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSdlSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
