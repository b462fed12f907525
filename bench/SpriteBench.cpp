// N sprites a frame through the engine (sorting, culling, the offscreen renderer) against a plain
// SDL loop drawing the same art the way SDL's own sprite test does: one texture rasterised once at
// the exact pixel size it is drawn, copied with SDL_RenderCopy onto whole-pixel rectangles of that
// size, on the same kind of software renderer. At the end the run prints the engine's speed as a
// fraction of plain SDL for each N, and writes the art at that size as a BMP so the figures can be
// checked against SDL's test program:
//   SDL_VIDEODRIVER=dummy testsprite2 --renderer software --geometry 540x960 N <that file>
// ORCHARDINE_SPRITE_ART=FILE.svg takes the art from that file instead of the bench's own leaf.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
// The camera shows 20 units down 960 pixels: 48 pixels a unit.
constexpr float kPixelsPerUnit = kHeight / 20.0f;
constexpr float kSpriteUnits = 0.8f;

std::filesystem::path Dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("sprite_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// ORCHARDINE_SPRITE_ART=FILE.svg draws that picture (the game's own art) instead of the leaf.
const std::string& Art() {
    static const std::string path = [] {
        if (const char* art = std::getenv("ORCHARDINE_SPRITE_ART"); art && *art) return std::string(art);
        auto file = Dir() / "leaf.svg";
        std::ofstream(file)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
            << R"(<circle cx="16" cy="16" r="14" fill="#3a9a4a"/><rect x="8" y="8" width="8" height="8" fill="#f0d040"/></svg>)";
        return file.string();
    }();
    return path;
}

// The pixel side the sprites take on screen.
int Side() { return static_cast<int>(std::lround(kSpriteUnits * kPixelsPerUnit)); }

// The art rasterised at the drawn size; nullptr if SDL_image cannot.
SDL_Surface* ArtAtDrawnSize() {
    SDL_RWops* rw = SDL_RWFromFile(Art().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, Side(), Side());
    SDL_RWclose(rw);
    return s;
}

// Where the i-th sprite sits, in world units, inside the camera's 11.25 x 20 view.
Vec2 Place(int i) { return {-5.0f + (i * 37 % 100) / 10.0f, -9.0f + (i * 53 % 180) / 10.0f}; }

struct Ratio {
    std::map<int, double> engineNs, plainNs;
    std::string bmp;
    ~Ratio() {
        for (auto& [n, e] : engineNs)
            if (plainNs.count(n))
                std::printf("sprites %5d: engine %.1f us/frame, plain SDL %.1f us/frame, engine at %.2fx plain SDL\n",
                            n, e / 1000, plainNs[n] / 1000, plainNs[n] / e);
        if (!bmp.empty()) std::printf("the art at %d px for testsprite2: %s\n", Side(), bmp.c_str());
    }
} gRatio;

// Repetitions keep their fastest run: the one least disturbed by the rest of the machine.
void Keep(std::map<int, double>& best, int n, double ns) {
    auto [it, fresh] = best.try_emplace(n, ns);
    if (!fresh) it->second = std::min(it->second, ns);
}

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
        s->sprite = {Art(), {kSpriteUnits, kSpriteUnits}};
        s->sortingOrder = i % 3;
    }
    auto* render = engine.AddSystem<RenderSystem>(OffscreenRenderer::Create(kWidth, kHeight));
    render->DrawFrame(engine, false);  // loads the texture
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) render->DrawFrame(engine, false);
    Keep(gRatio.engineNs, n, NsPerFrame(std::chrono::steady_clock::now() - start, state));
    state.SetItemsProcessed(state.iterations() * n);
}

void PlainSdlSprites(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    auto off = OffscreenRenderer::Create(kWidth, kHeight);
    SDL_Renderer* r = off->sdl();
    SDL_Surface* art = ArtAtDrawnSize();
    if (!art) {
        state.SkipWithError("the art did not rasterise");
        return;
    }
    if (gRatio.bmp.empty()) {
        auto file = Dir() / (std::filesystem::path(Art()).stem().string() + std::to_string(Side()) + ".bmp");
        if (SDL_SaveBMP(art, file.c_str()) == 0) gRatio.bmp = file.string();
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, art);
    SDL_FreeSurface(art);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const int side = Side();
    std::vector<SDL_Rect> rects;
    for (int i = 0; i < n; ++i) {
        Vec2 p = Place(i);
        rects.push_back({static_cast<int>(std::lround(kWidth / 2.0f + p.x * kPixelsPerUnit - side / 2.0f)),
                         static_cast<int>(std::lround(kHeight / 2.0f - p.y * kPixelsPerUnit - side / 2.0f)), side,
                         side});
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 50, 75, 60, 255);
        SDL_RenderClear(r);
        for (auto& rect : rects) SDL_RenderCopy(r, t, nullptr, &rect);
    }
    Keep(gRatio.plainNs, n, NsPerFrame(std::chrono::steady_clock::now() - start, state));
    state.SetItemsProcessed(state.iterations() * n);
    SDL_DestroyTexture(t);
}
}  // namespace

BENCHMARK(EngineSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSdlSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
