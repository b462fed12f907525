#pragma once

// The named-event bus of a scene: listeners register under a key, a raiser triggers the key with
// up to two payloads, and every listener of the key receives an EventParam.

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
