#pragma once

// The designers' value of the daily reminder: seconds from scheduling to the first reminder, also
// the interval between repeats.

#include <filesystem>

namespace game {

struct NotificationTuning {
    int timeSendNotification = 86400;

    // Parses notifications.json of a data folder (a bad value throws engine::DataError naming the file and
    // field); the run's kept values are Tuning<NotificationTuning>().
    static NotificationTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
