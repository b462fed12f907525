/*
 * Delivers data to the observers of a topic by name. Every operation goes through
 * CreateListObserverForTopic, so even a removal or a notification creates the list of an unknown
 * topic.
 */
#include "game/core/Observer.h"

namespace game {

CallbackList<std::any>& Observer::CreateListObserverForTopic(const std::string& topicName) {
    return dictObserver[topicName];
}

void Observer::AddObserver(const std::string& topicName, CallBackObserver callbackObserver) {
    // Adding an equal target and method pair again has no effect, so one notification calls it
    // once.
    CreateListObserverForTopic(topicName).AddOnce(std::move(callbackObserver));
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObserver& callbackObserver) {
    CreateListObserverForTopic(topicName).Remove(callbackObserver);
}

void Observer::Notify(const std::string& topicName, const std::any& Data) {
    CreateListObserverForTopic(topicName).Invoke(Data);
}

// Observers receive an empty std::any here, so they must check before casting it.
void Observer::Notify(const std::string& topicName) { Notify(topicName, std::any{}); }

}  // namespace game
