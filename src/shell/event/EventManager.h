#pragma once

#include <map>
#include <string_view>

#include "shell/event/EventEnum.h"
#include "shell/event/ObjectCallback.h"

namespace Zunik::Event {

// The process-wide publish-and-subscribe bus: callbacks registered for an event are called
// at once, in the caller's thread, in registration order. Main thread only.
class EventManager {
public:
    static EventManager& instance();

    // Logs "Event Notify::" + the event's name and the data, then calls the event's
    // callbacks as they were when the notification started.
    static void Notify(EventEnum eventType, const ObjectArray& data = {});
    // Appends the observer; registering twice calls it twice. onceFlag has no effect.
    static void Register(EventEnum eventType, const ObjectCallback& observer, bool onceFlag);
    // Takes out the last occurrence of the observer; the event's entry goes when it empties.
    static void Remove(EventEnum eventType, const ObjectCallback& observer);
    static void RemoveObserver(EventEnum eventType);
    // Every callback of `obj`, in every event.
    static void RemoveObserver(const void* obj);
    static void ShowLog(std::string_view message, const ObjectArray& data);

    void NotifyObservers(EventEnum eventType, const ObjectArray& data);
    void RegisterObserver(EventEnum eventType, const ObjectCallback& observer, bool onceFlag);
    void RemoveObserver(EventEnum eventType, const ObjectCallback& observer);
    void RemoveEvent(EventEnum eventType);
    void RemoveObserverObject(const void* obj);

    bool HasEntry(EventEnum eventType) const { return multiObjEventMap.contains(eventType); }

private:
    std::map<EventEnum, ObjectCallback> multiObjEventMap;
};

}  // namespace Zunik::Event
