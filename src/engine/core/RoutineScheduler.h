#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/TimeState.h"

namespace engine {

class Behaviour;

// One started routine and the nested routines it awaits.
struct RoutineTask {
    Routine routine;               // The outermost routine; owns the nested ones.
    std::coroutine_handle<> leaf;  // The innermost routine, the one to resume.
    Behaviour* owner = nullptr;
    std::uint64_t order = 0;  // Start order; routines resume by it.
    std::uint32_t slot = 0;
    RoutineAwaiters::Kind waitKind = RoutineAwaiters::Kind::NextFrame;
    bool waiting = false;
    std::uint64_t waitSerial = 0;  // Tells the current wait from stale queue entries.
    std::function<bool()> predicate;
    bool running = false;  // Inside resume: the frame must not be destroyed now.
    bool stopRequested = false;
    bool failed = false;
};

// Resumes routines when what they wait for has come. Timed waits sit in min-heaps by wake
// time, so waiting routines cost nothing until due; a wait that ends is left in its queue
// and skipped when reached, which keeps stopping cheap.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step before returning.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    // A routine that is executing stops when it next suspends.
    void Stop(RoutineHandle handle);
    // ownerGoing: the owner is being freed, so an executing routine must forget it.
    void StopAll(Behaviour& owner, bool ownerGoing = false);
    bool IsRunning(RoutineHandle handle) const;

    void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, RoutineAwaiters::Wait& wait);

    // Timed, next-frame and condition waits that are due this frame.
    void RunFrameWaits();
    void RunEndOfFrame();
    void Clear();

private:
    struct Entry {
        std::uint64_t order;
        std::uint64_t serial;
        std::uint32_t slot;
        int frame;  // Frame the wait began; only a condition may end in that frame.
    };
    struct TimedEntry {
        double wake;
        Entry entry;
    };
    struct Slot {
        std::unique_ptr<RoutineTask> task;
        std::uint32_t generation = 1;
    };
    enum class Condition { Met, NotMet, Gone };

    // Heap order: earliest wake on top.
    static bool LaterWake(const TimedEntry& a, const TimedEntry& b);
    static bool EarlierOrder(const Entry& a, const Entry& b);

    RoutineTask* Current(const Entry& entry) const;
    RoutineTask* Find(RoutineHandle handle) const;
    void Resume(RoutineTask& task);
    Condition Check(RoutineTask& task);
    void Finish(std::uint32_t slot);
    void CollectDue(std::vector<TimedEntry>& heap, double now);
    void ResumeInOrder(std::vector<Entry>& entries);

    const TimeState& time_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::vector<TimedEntry> gameHeap_;
    std::vector<TimedEntry> realHeap_;
    std::vector<Entry> frameWaits_;
    std::vector<Entry> endOfFrame_;
    // Reused every frame so steady state allocates nothing.
    std::vector<Entry> due_;
    std::vector<Entry> carry_;
    std::vector<TimedEntry> timedCarry_;
};

}  // namespace engine
