#pragma once

// The designers' value of the daily reminder: seconds from scheduling to the first reminder, also
// the interval between repeats.

#include <filesystem>

namespace game {

struct NotificationTuning {
    int timeSendNotification = 86400;

    // From data/notifications.json; a bad value throws engine::DataError naming the file and field.
    static NotificationTuning Load();
    static NotificationTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
