#pragma once

// Topics that outlive scenes: callbacks subscribed to a topic name are called, with an optional
// payload, whenever someone announces that topic.

#include <any>
#include <map>
#include <string>

#include "game/core/EventCustom.h"
#include "game/core/Singleton.h"

namespace game {

namespace TopicName {
inline constexpr const char* onDestroyBoss = "On Destroy Boss";
inline constexpr const char* bossAppear = "Boss Appear";
inline constexpr const char* camMoveToPlayer = "Cam Move To Player";
}  // namespace TopicName

class Observer : public Singleton<Observer> {
  public:
    using CallBackObserver = CallbackList<std::any>::Callback;

    std::map<std::string, CallbackList<std::any>> dictObserver;

    void AddObserver(const std::string& topicName, CallBackObserver callbackObserver);
    void RemoveObserver(const std::string& topicName, const CallBackObserver& callbackObserver);
    void Notify(const std::string& topicName, const std::any& Data);
    void Notify(const std::string& topicName);

    static CallBackObserver Callback(const void* target, std::string method,
                                     std::function<void(const std::any&)> call) {
        return {target, std::move(method), std::move(call)};
    }

  protected:
    CallbackList<std::any>& CreateListObserverForTopic(const std::string& topicName);
};

}  // namespace game
