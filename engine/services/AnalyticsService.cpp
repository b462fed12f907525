/*
 * Turns an analytics status into the name of its enumerator.
 */
#include "engine/services/AnalyticsService.h"

namespace engine {

const char* ToString(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available:
            return "Available";
        case AnalyticsStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsStatus::UnavailablePermission:
            return "UnavailablePermission";
        // Leaves the switch, so a value outside the enum also reads as UnavailableOther.
        case AnalyticsStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace engine
