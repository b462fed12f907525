/*
 * Shows desktop notifications and keeps a reference to each one so that it can be closed later.
 * Show goes through Ready, which connects to libnotify on first use and remembers the outcome in
 * state_. CloseAll and the destructor give the kept references back.
 */
#include "engine/services/LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

LibnotifyNotifier::LibnotifyNotifier(std::string appName) : appName_(std::move(appName)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    // Releases the references without closing the notifications; only CloseAll asks the daemon to
    // take them down.
    for (void* n : shown_) g_object_unref(G_OBJECT(n));
    // Ready already undid notify_init when no daemon answered, so only the Ready state has
    // something left to undo.
    if (state_ == State::Ready) notify_uninit();
}

bool LibnotifyNotifier::HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    // Without the variable, GLib still finds the user's bus at its standard place.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

bool LibnotifyNotifier::Ready() {
    // The first answer is final for this object: a daemon that starts later is not noticed, and
    // the warning below is logged once.
    if (state_ != State::Unknown) return state_ == State::Ready;
    std::string why;
    // Checked first: asked without a bus, GLib may try to launch one.
    if (!HasSessionBus()) {
        why = "no session bus";
    } else if (!notify_init(appName_.c_str())) {
        why = "libnotify cannot start";
    } else {
        char* name = nullptr;
        // A successful notify_init does not prove that a daemon is there; asking for the server's
        // name does.
        if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) {
            why = "no notification daemon on the session bus";
            notify_uninit();
        }
        // The name belongs to the caller. g_free accepts null, so the failed query can pass
        // through here too.
        g_free(name);
    }
    state_ = why.empty() ? State::Ready : State::Unavailable;
    if (!why.empty()) Log::Warning("notifications: no notification service (" + why + "); reminders are only recorded");
    return state_ == State::Ready;
}

bool LibnotifyNotifier::Show(const std::string& title, const std::string& text, const std::string& iconPath) {
    if (!Ready()) return false;
    NotifyNotification* n =
        notify_notification_new(title.c_str(), text.c_str(), iconPath.empty() ? nullptr : iconPath.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        Log::Warning(std::string("notifications: the daemon refused a notification: ") +
                     (error ? error->message : "no reason given"));
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(n));
        return false;
    }
    // The reference from notify_notification_new passes to shown_; on the failure path above it is
    // released at once.
    shown_.push_back(n);
    return true;
}

void LibnotifyNotifier::CloseAll() {
    for (void* p : shown_) {
        auto* n = static_cast<NotifyNotification*>(p);
        notify_notification_close(n, nullptr);
        g_object_unref(G_OBJECT(n));
    }
    // The references are gone, so the pointers must go too, or the destructor would release them a
    // second time.
    shown_.clear();
}

}  // namespace engine
