/*
 * Passes control between nested routines and the scheduler. A timed or conditional wait is filed
 * with the scheduler, while awaiting a child jumps straight into it and its end jumps back to the
 * parent. The task they share records in leaf which frame to resume next.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/CoreState.h"

namespace engine {

bool RoutineHandle::running() const {
    return CoreState::Get().routines.IsRunning(*this);
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void RoutineAwaiters::Wait::await_suspend(Routine::Handle routine) {
    CoreState::Get().routines.Suspend(*routine.promise().task, routine, *this);
}

std::coroutine_handle<> RoutineAwaiters::Nested::await_suspend(Routine::Handle parent) noexcept {
    Routine::promise_type& promise = child.handle_.promise();
    promise.task = parent.promise().task;
    promise.continuation = parent;
    promise.task->leaf = child.handle_;
    return child.handle_;
}

std::coroutine_handle<> RoutineAwaiters::Final::await_suspend(Routine::Handle routine) noexcept {
    const Routine::promise_type& promise = routine.promise();
    RoutineTask* task = promise.task;
    // After a failure or stop the parent must not run on, so control returns to the scheduler's
    // Resume, which finishes the whole task.
    if (promise.continuation && !task->failed && !task->stopRequested) {
        task->leaf = promise.continuation;
        return promise.continuation;
    }
    // Back to the scheduler, which ends the routine.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Set before the final suspend, which reads it to decide whether the parent continues.
    task->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a routine: unknown exception");
    }
}

}  // namespace engine
