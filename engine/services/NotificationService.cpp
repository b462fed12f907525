/*
 * Gives fixed lower-case words for the notification enums; the results are string literals, so
 * callers may keep the pointers and must not free them.
 */
#include "engine/services/NotificationService.h"

namespace engine {

const char* ToString(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None:
            return "none";
        case NotificationImportance::Min:
            return "min";
        case NotificationImportance::Low:
            return "low";
        case NotificationImportance::High:
            return "high";
        // Default shares the final return with values outside the enum. With no default label,
        // compilers can warn when a new enumerator is left out.
        case NotificationImportance::Default:
            break;
    }
    return "default";
}

const char* ToString(LockScreenVisibility visibility) {
    switch (visibility) {
        case LockScreenVisibility::Public:
            return "public";
        case LockScreenVisibility::Private:
            return "private";
        case LockScreenVisibility::Secret:
            return "secret";
        case LockScreenVisibility::Default:
            break;
    }
    return "default";
}

}  // namespace engine
