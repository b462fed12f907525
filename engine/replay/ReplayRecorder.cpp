#include "engine/replay/ReplayRecorder.h"

#include <ctime>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/replay/ReplayDigest.h"

namespace engine {

ReplayRecorder* ReplayRecorder::Install(Engine& engine, ReplayHeader header, Snapshot snapshot) {
    return engine.AddSystem<ReplayRecorder>(engine, std::move(header), std::move(snapshot));
}

ReplayRecorder::ReplayRecorder(Engine& engine, ReplayHeader header, Snapshot snapshot)
    : engine_(engine), snapshot_(std::move(snapshot)) {
    log_.header = std::move(header);
    width_ = log_.header.width;
    height_ = log_.header.height;
}

void ReplayRecorder::Input(Engine& engine) {
    // Tapped here rather than when made, so the input system keeps its place in the frame.
    if (!tapped_) {
        if (auto* input = engine.GetSystem<InputSystem>()) input->SetTap(this);
        tapped_ = true;
    }
    const long tick = engine.time().frameCount;
    log_.AddStep(tick, engine.time().unscaledDeltaTime);
    if (engine.screen().width != width_ || engine.screen().height != height_) {
        width_ = engine.screen().width;
        height_ = engine.screen().height;
        log_.app.push_back({tick, {ReplayAppEvent::Kind::Screen, false, width_, height_}});
    }
}

void ReplayRecorder::Step(Engine& engine, std::vector<InputSystem::Event>& events) {
    for (const InputSystem::Event& e : events) {
        // An axis's reading that repeats the last one changes nothing the input step keeps.
        if (e.kind == InputSystem::Event::Kind::PadAxis) {
            auto [it, fresh] = axes_.try_emplace(e.code, e.value);
            if (!fresh && it->second == e.value) continue;
            it->second = e.value;
        }
        log_.input.push_back({engine.time().frameCount, e});
    }
}

void ReplayRecorder::Render(Engine& engine) {
    const long tick = engine.time().frameCount;
    if (tick % ReplayLog::kCheckpointTicks == 0 && snapshot_)
        log_.checkpoints.push_back({tick, ReplayDigest::State(engine, snapshot_())});
    if (!pendingSave_) return;
    SaveDone done = std::move(pendingSave_);
    pendingSave_ = nullptr;
    // Named by the wall clock, which is nothing the game reads.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    char name[64] = "replay.orep";
    if (localtime_r(&now, &tm)) std::strftime(name, sizeof name, "replay-%Y%m%d-%H%M%S.orep", &tm);
    std::error_code ec;
    std::filesystem::path folder = saveFolder_ / "replays";
    std::filesystem::create_directories(folder, ec);
    std::string error;
    // Two saves in one second keep both.
    std::filesystem::path file = folder / name;
    for (int n = 2; std::filesystem::exists(file, ec) && n < 100; ++n)
        file = folder / (std::filesystem::path(name).stem().string() + "-" + std::to_string(n) + ".orep");
    if (Write(file, &error))
        done(true, file.string());
    else
        done(false, error);
}

void ReplayRecorder::ApplicationPause(Engine& engine, bool paused) {
    // Only what the platform sends between ticks; the game's own calls replay by themselves.
    if (engine.inFrame()) return;
    log_.app.push_back({engine.time().frameCount + 1, {ReplayAppEvent::Kind::Pause, paused, 0, 0}});
}

void ReplayRecorder::ApplicationFocus(Engine& engine, bool focused) {
    if (engine.inFrame()) return;
    log_.app.push_back({engine.time().frameCount + 1, {ReplayAppEvent::Kind::Focus, focused, 0, 0}});
}

void ReplayRecorder::NoteClock(const LocalDateTime& reading) {
    log_.clock.push_back({engine_.time().frameCount, reading});
}

void ReplayRecorder::NoteAdvert(const AdCall& call) { log_.adverts.push_back({engine_.time().frameCount, call}); }

ReplayLog ReplayRecorder::Log() const {
    ReplayLog log = log_;
    log.ticks = engine_.time().frameCount;
    // App events waiting for a tick that never came are not part of the run.
    while (!log.app.empty() && log.app.back().tick > log.ticks) log.app.pop_back();
    if (snapshot_) log.endStore = snapshot_();
    return log;
}

bool ReplayRecorder::Write(const std::filesystem::path& file, std::string* error) const {
    const std::string bytes = Log().Encode();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    if (error) *error = "could not write " + file.string();
    return false;
}

}  // namespace engine
