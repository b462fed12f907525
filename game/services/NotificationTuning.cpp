#include "game/services/NotificationTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

NotificationTuning NotificationTuning::LoadFrom(const std::filesystem::path& dir) {
    NotificationTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "notifications.json");
    r.AllowOnly({"timeSendNotification"});
    // At least a minute, at most a month: a reminder that repeats faster is spam.
    t.timeSendNotification = r["timeSendNotification"].IntInRange(60, 30 * 86400);
    return t;
}

}  // namespace game
