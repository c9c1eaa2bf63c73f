/*
 * Drives coroutine routines from frame to frame. Start puts a routine in a slot and runs it up to
 * its first wait; Suspend files that wait in a time heap, the per-frame list or the end-of-frame
 * list, and RunFrameWaits or RunEndOfFrame later resumes it. Stopping a routine leaves its queue
 * entry in place: the entry carries the serial of its wait, and Current rejects it once the slot
 * has moved on. Routines end through Finish, which a Stop from within their own step puts off
 * until that step returns.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Reversed on purpose: the std heap functions keep the greatest element in front, so this puts the
// earliest wake there, and the older wait on a tie.
bool RoutineScheduler::LaterWake(const TimedEntry& a, const TimedEntry& b) {
    if (a.wake != b.wake) return a.wake > b.wake;
    return a.entry.serial > b.entry.serial;
}

// Start order decides who resumes first, whatever kind of wait each routine was in.
bool RoutineScheduler::EarlierOrder(const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
}

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    // Held by pointer, so the task stays put when a routine starts another and slots_ grows.
    slots_[slot].task = std::make_unique<RoutineTask>();
    RoutineTask& task = *slots_[slot].task;
    task.routine = std::move(routine);
    task.routine.handle_.promise().task = &task;
    task.leaf = task.routine.handle_;
    task.owner = &owner;
    task.order = ++nextOrder_;
    task.slot = slot;
    RoutineHandle handle(slot, slots_[slot].generation);
    // Recorded before the first step, because that step may already end the routine and Finish
    // then has to find the handle here.
    owner.routines_.push_back(handle);
    Resume(task);
    return handle;
}

RoutineTask* RoutineScheduler::Find(RoutineHandle handle) const {
    if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot_];
    return slot.generation == handle.generation_ ? slot.task.get() : nullptr;
}

RoutineTask* RoutineScheduler::Current(const Entry& entry) const {
    RoutineTask* task = slots_[entry.slot].task.get();
    // A reused slot or a newer wait has a different serial, so an outdated entry yields null.
    return task && task->waiting && task->waitSerial == entry.serial ? task : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* task = Find(handle);
    return task && !task->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineTask* task = Find(handle);
    if (!task) return;
    // A coroutine frame cannot be destroyed while it executes, so a running routine is only
    // marked; Resume or Check finishes it afterwards.
    if (task->running) {
        task->stopRequested = true;
    } else {
        Finish(task->slot);
    }
}

void RoutineScheduler::StopAll(Behaviour& owner, bool ownerGoing) {
    // Copied because Finish erases from the owner's list during the loop.
    std::vector<RoutineHandle> handles = owner.routines_;
    for (RoutineHandle handle : handles) Stop(handle);
    if (ownerGoing) {
        // What remains is still running and will finish later; without an owner, Finish will not
        // touch the departed behaviour.
        for (RoutineHandle handle : owner.routines_) {
            if (RoutineTask* task = Find(handle)) task->owner = nullptr;
        }
        owner.routines_.clear();
    }
}

void RoutineScheduler::Suspend(RoutineTask& task, std::coroutine_handle<> leaf,
                               RoutineAwaiters::Wait& wait) {
    task.leaf = leaf;
    // Nothing is queued for a stopped routine; Resume finishes it as soon as this suspension
    // returns.
    if (task.stopRequested) return;
    task.waiting = true;
    task.waitKind = wait.kind;
    task.waitSerial = ++nextSerial_;
    const Entry entry{task.order, task.waitSerial, task.slot, time_.frameCount};
    const double seconds = wait.seconds > 0 ? wait.seconds : 0.0;
    using Kind = RoutineAwaiters::Kind;
    switch (wait.kind) {
        case Kind::Seconds:
            gameHeap_.push_back({time_.time + seconds, entry});
            std::push_heap(gameHeap_.begin(), gameHeap_.end(), LaterWake);
            break;
        case Kind::Realtime:
            realHeap_.push_back({time_.realtime + seconds, entry});
            std::push_heap(realHeap_.begin(), realHeap_.end(), LaterWake);
            break;
        case Kind::Until:
        case Kind::While:
            task.predicate = std::move(wait.predicate);
            frameWaits_.push_back(entry);
            break;
        case Kind::NextFrame:
            frameWaits_.push_back(entry);
            break;
        case Kind::EndOfFrame:
            endOfFrame_.push_back(entry);
            break;
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.waiting = false;
    task.predicate = nullptr;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.stopRequested || task.failed || task.routine.handle_.done()) Finish(task.slot);
}

RoutineScheduler::Condition RoutineScheduler::Check(RoutineTask& task) {
    bool met = false;
    // Makes a Stop called from inside the predicate wait until the predicate has returned.
    task.running = true;
    try {
        const bool value = task.predicate();
        met = task.waitKind == RoutineAwaiters::Kind::Until ? value : !value;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
        task.failed = true;
    }
    task.running = false;
    if (task.stopRequested || task.failed) {
        Finish(task.slot);
        return Condition::Gone;
    }
    return met ? Condition::Met : Condition::NotMet;
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    std::unique_ptr<RoutineTask> task = std::move(slots_[slot].task);
    const RoutineHandle handle(slot, slots_[slot].generation);
    // Outdates the handles already given out. Zero is skipped on wraparound because it means no
    // routine.
    if (++slots_[slot].generation == 0) slots_[slot].generation = 1;
    free_.push_back(slot);
    if (task->owner) std::erase(task->owner->routines_, handle);
    // Destroying the outer frame destroys the nested routines it was awaiting.
    task.reset();
}

void RoutineScheduler::CollectDue(std::vector<TimedEntry>& heap, double now) {
    const int frame = time_.frameCount;
    while (!heap.empty() && heap.front().wake <= now + TimeState::kDueSlack) {
        std::pop_heap(heap.begin(), heap.end(), LaterWake);
        const TimedEntry due = heap.back();
        heap.pop_back();
        if (!Current(due.entry)) continue;
        // A wait begun in this frame is held back even when its time has come: zero seconds
        // requested in frame 10 resumes in frame 11 at the earliest.
        if (due.entry.frame >= frame) {
            timedCarry_.push_back(due);
        } else {
            due_.push_back(due.entry);
        }
    }
    // Put back only after the loop; pushed back inside it, they would be due again at once and the
    // loop would not end.
    for (const TimedEntry& carried : timedCarry_) {
        heap.push_back(carried);
        std::push_heap(heap.begin(), heap.end(), LaterWake);
    }
    timedCarry_.clear();
}

void RoutineScheduler::RunFrameWaits() {
    const int frame = time_.frameCount;
    due_.clear();
    CollectDue(gameHeap_, time_.time);
    CollectDue(realHeap_, time_.realtime);
    using Kind = RoutineAwaiters::Kind;
    for (const Entry& entry : frameWaits_) {
        const RoutineTask* task = Current(entry);
        if (!task) continue;
        // Conditions are checked even in the frame they began, while NextFrame needs an entry from
        // an earlier frame.
        const bool condition = task->waitKind == Kind::Until || task->waitKind == Kind::While;
        (condition || entry.frame < frame ? due_ : carry_).push_back(entry);
    }
    // From here frameWaits_ holds only what was carried over, so waits begun by the resumed
    // routines join it for the next pass.
    frameWaits_.swap(carry_);
    carry_.clear();
    std::sort(due_.begin(), due_.end(), EarlierOrder);
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const Entry entry = due_[i];
        // Looked up again, since a routine resumed earlier in this loop may have stopped this one.
        RoutineTask* task = Current(entry);
        if (!task) continue;
        if (task->waitKind == Kind::Until || task->waitKind == Kind::While) {
            const Condition condition = Check(*task);
            if (condition == Condition::Gone) continue;
            if (condition == Condition::NotMet) {
                // The same entry is requeued; its serial still matches because the routine has not
                // been resumed.
                frameWaits_.push_back(entry);
                continue;
            }
        }
        Resume(*task);
    }
    due_.clear();
}

void RoutineScheduler::ResumeInOrder(std::vector<Entry>& entries) {
    std::sort(entries.begin(), entries.end(), EarlierOrder);
    for (const Entry& entry : entries) {
        if (RoutineTask* task = Current(entry)) Resume(*task);
    }
    entries.clear();
}

void RoutineScheduler::RunEndOfFrame() {
    // Waits begun while these run belong to the next frame's end.
    std::vector<Entry> batch;
    batch.swap(endOfFrame_);
    ResumeInOrder(batch);
    // Gives the emptied vector's capacity back for reuse, unless new waits have already arrived.
    if (endOfFrame_.empty()) endOfFrame_.swap(batch);
}

void RoutineScheduler::Clear() {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        // Finish also removes the handle from its owner's list, which clearing the slots alone
        // would not do.
        if (slots_[slot].task) Finish(slot);
    }
    slots_.clear();
    free_.clear();
    gameHeap_.clear();
    realHeap_.clear();
    frameWaits_.clear();
    endOfFrame_.clear();
}

}  // namespace engine
