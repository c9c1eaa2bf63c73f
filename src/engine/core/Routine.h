#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

// Things a routine can co_await.
struct WaitForSeconds {
    float seconds = 0;  // Scaled game time.
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Conditions are checked once per frame, after Update; a wait begun before that point is
// checked in the same frame. The routine always suspends, so a loop on a condition that
// stays met runs once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct NextFrame {};
struct EndOfFrame {};

class RoutineScheduler;
struct RoutineTask;

// Copyable id of a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation)
        : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0: no routine.
};

// Return type of a resumable routine: `Routine Co_Fade() { co_await WaitForSeconds{0.3f}; }`.
// Nothing runs until Behaviour::StartCoroutine, or until another routine co_awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    friend struct RoutineAwaiters;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Awaiters the promise turns the wait types into.
struct RoutineAwaiters {
    enum class Kind { Seconds, Realtime, Until, While, NextFrame, EndOfFrame };

    struct Wait {
        Kind kind;
        float seconds = 0;
        std::function<bool()> predicate;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle routine);
        void await_resume() const noexcept {}
    };

    // Runs the child's first step at once; the parent resumes when the child ends.
    struct Nested {
        Routine child;

        bool await_ready() const noexcept { return !child.valid(); }
        std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct Final {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Routine::Handle routine) noexcept;
        void await_resume() const noexcept {}
    };
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    Handle continuation;  // The routine awaiting this one, if nested.

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    RoutineAwaiters::Final final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Logs the error; the whole routine, outer ones included, stops.
    void unhandled_exception() noexcept;

    RoutineAwaiters::Wait await_transform(WaitForSeconds wait) const {
        return {RoutineAwaiters::Kind::Seconds, wait.seconds, {}};
    }
    RoutineAwaiters::Wait await_transform(WaitForSecondsRealtime wait) const {
        return {RoutineAwaiters::Kind::Realtime, wait.seconds, {}};
    }
    RoutineAwaiters::Wait await_transform(WaitUntil wait) const {
        return {RoutineAwaiters::Kind::Until, 0, std::move(wait.predicate)};
    }
    RoutineAwaiters::Wait await_transform(WaitWhile wait) const {
        return {RoutineAwaiters::Kind::While, 0, std::move(wait.predicate)};
    }
    RoutineAwaiters::Wait await_transform(NextFrame) const {
        return {RoutineAwaiters::Kind::NextFrame, 0, {}};
    }
    RoutineAwaiters::Wait await_transform(EndOfFrame) const {
        return {RoutineAwaiters::Kind::EndOfFrame, 0, {}};
    }
    RoutineAwaiters::Nested await_transform(Routine&& child) const noexcept {
        return {std::move(child)};
    }
};

}  // namespace engine
