/*
 * Walks each stream of the log with a cursor that only moves forward, taking the engine's frame
 * count as the tick. BeforeTick runs while the count still stands at the finished tick, so it
 * looks one ahead; Step and Render use the tick in progress. A first mismatch makes Done true.
 * CheckEnd belongs after the last tick: it sets ended_, after which clock, answer and advert
 * requests no longer count as mismatches.
 */
#include "engine/replay/ReplayPlayer.h"

#include "engine/core/Engine.h"
#include "engine/replay/ReplayDigest.h"

namespace engine {
namespace {
// Text is quoted so that the string "5" and the number 5 look different in a failure message.
std::string Describe(const std::optional<KeyValueStore::Value>& v) {
    if (!v) return "nothing";
    if (auto* i = std::get_if<std::int32_t>(&*v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&*v)) return std::to_string(*f);
    return "\"" + std::get<std::string>(*v) + "\"";
}
}  // namespace

ReplayPlayer* ReplayPlayer::Install(Engine& engine, ReplayLog log, Snapshot snapshot) {
    return engine.AddSystem<ReplayPlayer>(engine, std::move(log), std::move(snapshot));
}

ReplayPlayer::ReplayPlayer(Engine& engine, ReplayLog log, Snapshot snapshot)
    : engine_(engine), log_(std::move(log)), snapshot_(std::move(snapshot)) {
    // Gives NextClock something fixed to return if it fails before any reading was taken.
    lastReading_ = LocalDateTime::FromUnixMs(0, 0);
}

long ReplayPlayer::Tick() const { return engine_.time().frameCount; }

bool ReplayPlayer::Done() const { return failed() || Tick() >= log_.ticks; }

void ReplayPlayer::Fail(const std::string& why) {
    // Later mismatches tend to follow from the first, so they must not overwrite its reason and
    // tick.
    if (failed()) return;
    failure_ = why;
    failedTick_ = Tick();
}

float ReplayPlayer::BeforeTick() {
    const long tick = Tick() + 1;
    for (; nextApp_ < log_.app.size() && log_.app[nextApp_].tick <= tick; ++nextApp_) {
        const ReplayAppEvent& e = log_.app[nextApp_].what;
        switch (e.kind) {
            case ReplayAppEvent::Kind::Focus:
                engine_.SendApplicationFocus(e.on);
                break;
            case ReplayAppEvent::Kind::Pause:
                engine_.SendApplicationPause(e.on);
                break;
            case ReplayAppEvent::Kind::Screen:
                // Changes only the player's own copy of the header; the assignments after the loop
                // pass the last size on to the engine.
                log_.header.width = e.width;
                log_.header.height = e.height;
                break;
        }
    }
    // Held every tick: a window's own size never reaches the game during a replay.
    engine_.screen().width = log_.header.width;
    engine_.screen().height = log_.header.height;
    return log_.StepOf(tick);
}

void ReplayPlayer::Input(Engine& engine) {
    if (!tapped_) {
        if (auto* input = engine.GetSystem<InputSystem>()) input->SetTap(this);
        tapped_ = true;
    }
}

void ReplayPlayer::Step(Engine& engine, std::vector<InputSystem::Event>& events) {
    events.clear();
    const long tick = engine.time().frameCount;
    while (nextInput_ < log_.input.size() && log_.input[nextInput_].tick < tick) ++nextInput_;
    for (; nextInput_ < log_.input.size() && log_.input[nextInput_].tick == tick; ++nextInput_)
        events.push_back(log_.input[nextInput_].what);
}

void ReplayPlayer::Render(Engine& engine) {
    const long tick = engine.time().frameCount;
    while (nextCheck_ < log_.checkpoints.size() && log_.checkpoints[nextCheck_].tick < tick) ++nextCheck_;
    if (nextCheck_ >= log_.checkpoints.size() || log_.checkpoints[nextCheck_].tick != tick || !snapshot_) return;
    // With checkpoints at 30, 60 and 90, a mismatch at 90 has nextCheck_ at 2, so the message
    // names entry 1, frame 60, and the runs parted somewhere in frames 61 to 90.
    if (ReplayDigest::State(engine, snapshot_()) != log_.checkpoints[nextCheck_].what)
        Fail("the state differs from the recording's checkpoint at frame " + std::to_string(tick) +
             (nextCheck_ == 0
                  ? std::string(", the first one")
                  : " (it matched at frame " + std::to_string(log_.checkpoints[nextCheck_ - 1].tick) + ")"));
    ++nextCheck_;
}

LocalDateTime ReplayPlayer::NextClock() {
    // Once the recorded run is over (the last save on quit) the clock stands still.
    if (ended_ || failed()) {
        // Leftover readings are handed out in order whatever their tick, then the last one
        // repeats.
        if (nextClock_ < log_.clock.size()) lastReading_ = log_.clock[nextClock_++].what;
        return lastReading_;
    }
    // Readings of earlier frames nobody asks for again were taken by what does not replay (the bot
    // that played the recording looks at the clock too).
    while (nextClock_ < log_.clock.size() && log_.clock[nextClock_].tick < Tick()) ++nextClock_;
    if (nextClock_ >= log_.clock.size() || log_.clock[nextClock_].tick != Tick()) {
        Fail("the game read the clock at frame " + std::to_string(Tick()) + " where the recording has no reading");
        return lastReading_;
    }
    lastReading_ = log_.clock[nextClock_++].what;
    return lastReading_;
}

// With runs (yes, 3) and (no, 2), calls one to three give true, the fourth finds the first run
// used up, moves on and gives false, and the sixth fails. Runs carry no tick, so only asking too
// often is noticed here.
bool ReplayPlayer::NextAnswer() {
    while (nextAnswer_ < log_.answers.size() && answersTaken_ >= log_.answers[nextAnswer_].second) {
        ++nextAnswer_;
        answersTaken_ = 0;
    }
    if (nextAnswer_ >= log_.answers.size()) {
        if (!ended_)
            Fail("the game asked the advert service more often than the recording did (at frame " +
                 std::to_string(Tick()) + ")");
        return false;
    }
    ++answersTaken_;
    return log_.answers[nextAnswer_].first;
}

AdCall ReplayPlayer::NextAdvert(const AdCall& heard) {
    // Only tick, kind and format must agree; the advert details handed on are the recorded ones.
    // On a mismatch the cursor stays put and the live call passes through.
    if (nextAdvert_ < log_.adverts.size() && log_.adverts[nextAdvert_].tick == Tick() &&
        log_.adverts[nextAdvert_].what.kind == heard.kind && log_.adverts[nextAdvert_].what.format == heard.format)
        return log_.adverts[nextAdvert_++].what;
    if (!ended_)
        Fail("the advert service answered at frame " + std::to_string(Tick()) + " where the recording differs");
    return heard;
}

void ReplayPlayer::CheckEnd() {
    if (ended_) return;
    if (!failed() && Tick() != log_.ticks)
        Fail("the run ended at frame " + std::to_string(Tick()) + ", the recording at " + std::to_string(log_.ticks));
    if (!failed() && snapshot_) {
        const std::vector<ReplayStoreEntry> now = snapshot_();
        for (const ReplayStoreEntry& want : log_.endStore) {
            // Stays empty when the store lacks the key, which matches a recorded nullopt. Keys
            // found only in the present store are not compared.
            std::optional<KeyValueStore::Value> got;
            for (const ReplayStoreEntry& e : now)
                if (e.key == want.key) got = e.value;
            if (got != want.value) {
                Fail("at the end " + want.key + " is " + Describe(got) + ", the recording ended with " +
                     Describe(want.value));
                break;
            }
        }
    }
    ended_ = true;
}

}  // namespace engine
