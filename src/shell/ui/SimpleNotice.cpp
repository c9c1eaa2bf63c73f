/*
 * Runs one listener list at once on a click and the other from a restartable timer or on disable.
 */
#include "shell/ui/SimpleNotice.h"

void SimpleNotice::Raise(const std::vector<std::function<void()>>& listeners) {
    // A listener may change the list it is in.
    const std::vector<std::function<void()>> calls = listeners;
    for (const auto& call : calls) {
        if (call) call();
    }
}

void SimpleNotice::OnClick() {
    Raise(OnClickEvent);
    // Dropping the pending timer keeps two quick clicks from running two timers.
    StopCoroutine(TimerRoutine);
    TimerRoutine = StartCoroutine(Timer());
}

engine::Routine SimpleNotice::Timer() {
    co_await engine::WaitForSeconds{Duriation};
    Raise(OnDisableEvent);
}

void SimpleNotice::OnDisable() {
    Raise(OnDisableEvent);
}
