/*
 * The static calls forward to one bus object, which keeps a single multicast callback per event in
 * a map. Registering appends to that callback and notifying calls a copy of it. Removing one
 * observer or a whole target erases an entry as soon as it empties, so an event is in the map only
 * while something listens to it.
 */
#include "shell/event/EventManager.h"

#include <string>

#include "data/Debug.h"

namespace Zunik::Event {

EventManager& EventManager::instance() {
    static EventManager bus;
    return bus;
}

void EventManager::Notify(EventEnum eventType, const ObjectArray& data) {
    instance().NotifyObservers(eventType, data);
}

void EventManager::Register(EventEnum eventType, const ObjectCallback& observer, bool onceFlag) {
    instance().RegisterObserver(eventType, observer, onceFlag);
}

void EventManager::Remove(EventEnum eventType, const ObjectCallback& observer) {
    instance().RemoveObserver(eventType, observer);
}

void EventManager::RemoveObserver(EventEnum eventType) {
    instance().RemoveEvent(eventType);
}

void EventManager::RemoveObserver(const void* obj) {
    instance().RemoveObserverObject(obj);
}

void EventManager::ShowLog(std::string_view message, const ObjectArray& data) {
    std::string line(message);
    for (const EventArg& arg : data) line += ", " + ToText(arg);
    Debug::Log(line);
}

void EventManager::NotifyObservers(EventEnum eventType, const ObjectArray& data) {
    // Logged before the lookup, so an event without listeners still shows in the log.
    ShowLog("Event Notify::" + std::string(ToString(eventType)), data);
    auto it = multiObjEventMap.find(eventType);
    if (it == multiObjEventMap.end()) return;
    // A copy, so that callbacks may register or remove while the notification runs.
    const ObjectCallback callbacks = it->second;
    // An observer that an earlier callback removes is still called in this round, so its target
    // must outlive the notification.
    callbacks(data);
}

void EventManager::RegisterObserver(EventEnum eventType, const ObjectCallback& observer,
                                    bool /*onceFlag*/) {
    // Without this check, operator[] would create an entry with nothing to call and HasEntry would
    // report it.
    if (observer.empty()) return;
    multiObjEventMap[eventType].Append(observer);
}

void EventManager::RemoveObserver(EventEnum eventType, const ObjectCallback& observer) {
    auto it = multiObjEventMap.find(eventType);
    if (it == multiObjEventMap.end()) return;
    it->second.RemoveLast(observer);
    if (it->second.empty()) multiObjEventMap.erase(it);
}

void EventManager::RemoveEvent(EventEnum eventType) {
    multiObjEventMap.erase(eventType);
}

void EventManager::RemoveObserverObject(const void* obj) {
    for (auto it = multiObjEventMap.begin(); it != multiObjEventMap.end();) {
        it->second.RemoveTarget(obj);
        // erase returns the next element; an erased iterator can't be advanced.
        it = it->second.empty() ? multiObjEventMap.erase(it) : std::next(it);
    }
}

}  // namespace Zunik::Event
