#pragma once

// Events by name within one scene: objects that hold no reference to each other subscribe to a
// name and are called with an EventParam when anyone fires it.

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/EventCustom.h"

namespace game {

class EventManager : public engine::Component {
  public:
    std::unique_ptr<std::map<std::string, EventCustom>> eventDictionary;

    static EventManager* Instance();
    void Init();

    static void RegisterListener(const std::string& key, EventCustom::Callback listener);
    static void RemoveListener(const std::string& key, const EventCustom::Callback& listener);
    static void TriggerEvent(const std::string& key, std::any param = {}, std::any param2 = {});

    static EventCustom::Callback Listener(const void* target, std::string method,
                                          std::function<void(const EventParam&)> call) {
        return {target, std::move(method), std::move(call)};
    }

  private:
    static engine::Handle<EventManager> eventManager;
};

}  // namespace game
