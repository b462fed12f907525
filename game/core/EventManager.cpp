/*
 * Finds the scene's event bus on demand and passes registrations and events to the listener list
 * of each name. Instance caches the bus in a weak handle and searches again once that object is
 * gone.
 */
#include "game/core/EventManager.h"

#include "engine/core/Engine.h"

namespace game {

engine::Handle<EventManager> EventManager::eventManager;

EventManager* EventManager::Instance() {
    if (!eventManager.Get()) {
        if (auto* e = engine::Engine::CurrentOrNull()) {
            if (auto* found = e->FindFirst<EventManager>()) {
                eventManager = found;
                // Creates the dictionary as soon as the bus is found, since the static methods
                // dereference it without a check.
                found->Init();
            }
        }
    }
    return eventManager.Get();
}

void EventManager::Init() {
    // Keeps an existing dictionary, so a repeated call loses no listeners.
    if (!eventDictionary) eventDictionary = std::make_unique<std::map<std::string, EventCustom>>();
}

void EventManager::RegisterListener(const std::string& key, EventCustom::Callback listener) {
    // Registering needs the scene's bus; a scene without one has nowhere to keep listeners.
    EventManager* m = Instance();
    if (!m) return;
    (*m->eventDictionary)[key].Add(std::move(listener));
}

void EventManager::RemoveListener(const std::string& key, const EventCustom::Callback& listener) {
    // Uses the cached bus without searching: if none is cached, there is no list to remove from.
    EventManager* m = eventManager.Get();
    if (!m) return;
    auto it = m->eventDictionary->find(key);
    if (it != m->eventDictionary->end()) it->second.Remove(listener);
}

void EventManager::TriggerEvent(const std::string& key, std::any param, std::any param2) {
    EventParam p{std::move(param), std::move(param2), key};
    EventManager* m = Instance();
    if (!m) return;
    // Looks up with find, so firing a name nobody registered adds no empty list.
    auto it = m->eventDictionary->find(key);
    if (it != m->eventDictionary->end()) it->second.Invoke(p);
}

}  // namespace game
