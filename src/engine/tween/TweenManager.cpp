/*
 * Stores tweens and sequences in pooled slots and moves them forward once per update. A ref names
 * a slot and a generation; a kill raises the generation, which makes old refs stale at once, while
 * the slot itself is recycled only by Flush, when no update or callback is running. Update
 * advances the active entries: elapsed time is turned into a loop and a position within it, and
 * from that a value is written to the target. A sequence drives its own children and fires their
 * callbacks in time order. Since callbacks may kill, restart or create tweens, code looks records
 * up again after calling one.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A ref is good only while its slot is alive and still has the same generation, so one kept from
// an earlier use of the slot gives null. Generation 0 never matches.
template <class Record>
Record* Lookup(std::deque<Record>& pool, TweenRef ref) {
    if (ref.generation == 0 || ref.index >= pool.size()) return nullptr;
    Record& r = pool[ref.index];
    return r.state == RecordState::Alive && r.generation == ref.generation ? &r : nullptr;
}

template <class Record>
void Grow(std::deque<Record>& pool, std::vector<std::uint32_t>& free, std::size_t size) {
    const std::size_t old = pool.size();
    if (size <= old) return;
    // Growing a deque at its end leaves references to its elements valid, so a callback may create
    // tweens while a caller still holds a record.
    pool.resize(size);
    // Lowest slots are handed out first.
    for (std::size_t i = size; i-- > old;) free.push_back(static_cast<std::uint32_t>(i));
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    SetCapacity(kDefaultTweenCapacity, kDefaultSequenceCapacity);
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Capacity never falls below the slots that already exist, because live refs index into them.
    tweenCapacity_ = std::max(tweens_.size(), static_cast<std::size_t>(std::max(1, tweens)));
    sequenceCapacity_ =
        std::max(sequences_.size(), static_cast<std::size_t>(std::max(1, sequences)));
    Grow(tweens_, freeTweens_, tweenCapacity_);
    Grow(sequences_, freeSequences_, sequenceCapacity_);
}

template <class Record>
std::uint32_t TweenManager::Allocate(std::deque<Record>& pool, std::vector<std::uint32_t>& free,
                                     std::size_t& capacity, const char* what) {
    if (free.empty()) {
        // At least one slot more than the pool holds, so the free list cannot still be empty after
        // Grow. A capacity of 200 becomes 400.
        const std::size_t grown = std::max<std::size_t>(capacity * 2, pool.size() + 1);
        Log::Warning("Tweens: capacity of " + std::to_string(capacity) + " " + what +
                     " reached, growing to " + std::to_string(grown));
        capacity = grown;
        Grow(pool, free, capacity);
    }
    const std::uint32_t index = free.back();
    free.pop_back();
    pool[index].state = RecordState::Alive;
    return index;
}

TweenRef TweenManager::NewTween() {
    // Recycles dead slots before asking for one, which may spare the pool from growing. During an
    // update or a callback Flush does nothing, so dead slots then stay taken.
    if (!dead_.empty()) Flush();
    const std::uint32_t index = Allocate(tweens_, freeTweens_, tweenCapacity_, "tweens");
    TweenRecord& r = tweens_[index];
    r.pb.ease = EaseSettings::Of(Ease::OutQuad);
    // Update skips a record in the frame it was born, so a new tween does not receive the time of
    // a frame that began before it existed.
    r.pb.bornFrame = Time::frameCount();
    const TweenRef ref{index, r.generation, false};
    active_.push_back(ref);
    return ref;
}

TweenRef TweenManager::NewSequence() {
    if (!dead_.empty()) Flush();
    const std::uint32_t index =
        Allocate(sequences_, freeSequences_, sequenceCapacity_, "sequences");
    SequenceRecord& s = sequences_[index];
    s.pb.ease = EaseSettings::Of(Ease::Linear);
    s.pb.bornFrame = Time::frameCount();
    const TweenRef ref{index, s.generation, true};
    active_.push_back(ref);
    return ref;
}

TweenRecord* TweenManager::FindTween(TweenRef ref) {
    return ref.sequence ? nullptr : Lookup(tweens_, ref);
}

SequenceRecord* TweenManager::FindSequence(TweenRef ref) {
    return ref.sequence ? Lookup(sequences_, ref) : nullptr;
}

Playback* TweenManager::FindPlayback(TweenRef ref) {
    if (ref.sequence) {
        SequenceRecord* s = FindSequence(ref);
        return s ? &s->pb : nullptr;
    }
    TweenRecord* r = FindTween(ref);
    return r ? &r->pb : nullptr;
}

// A dead ref fails quietly, while a tween inside a sequence fails with an error. After true,
// callers use FindPlayback without a null check.
bool TweenManager::Controllable(TweenRef ref, const char* operation) {
    if (!FindPlayback(ref)) return false;
    if (const TweenRecord* r = FindTween(ref); r && r->nested) {
        Log::Error(std::string("Tweens: ") + operation +
                   " of a tween inside a sequence is ignored; control the sequence");
        return false;
    }
    return true;
}

int TweenManager::tweenCount() const {
    const auto deadTweens = std::count_if(dead_.begin(), dead_.end(),
                                          [](const TweenRef& ref) { return !ref.sequence; });
    // Dead records keep their slot until Flush, so they are neither free nor counted: 10 slots
    // with 6 free and 1 dead give 3.
    return static_cast<int>(tweens_.size() - freeTweens_.size()) - static_cast<int>(deadTweens);
}

int TweenManager::sequenceCount() const {
    const auto deadSequences =
        std::count_if(dead_.begin(), dead_.end(), [](const TweenRef& ref) { return ref.sequence; });
    return static_cast<int>(sequences_.size() - freeSequences_.size()) -
           static_cast<int>(deadSequences);
}

// ---- Timeline ------------------------------------------------------------------------

double TweenManager::Total(const Playback& pb) {
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    if (pb.infinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(pb.delay) +
           static_cast<double>(pb.duration) * static_cast<double>(pb.loops);
}

TweenManager::Position TweenManager::Locate(const Playback& pb, double elapsed) {
    // Within the slack of the end of the delay it has not moved yet.
    double played = elapsed - pb.delay;
    if (played < kTimeEpsilon) played = 0;
    const double d = pb.duration;
    // Avoids dividing by zero: without a duration it is finished at once, even when set to loop
    // without end.
    if (d <= 0) return {pb.infinite() ? 0 : pb.loops - 1, 1, true};
    const double loops = played / d;
    // The slack counts a loop as complete when rounding leaves the time just short of its end. The
    // remainder may then be slightly negative, which the boundary test below and the clamp absorb.
    const double completed = std::floor(loops + kTimeEpsilon / d);
    if (!pb.infinite() && completed >= pb.loops) return {pb.loops - 1, 1, true};
    const int loop = static_cast<int>(completed);
    const double within = loops - completed;
    // Exactly on a loop boundary the finished loop shows its end.
    if (loop > 0 && within * d <= kTimeEpsilon) return {loop - 1, 1, false};
    return {loop, static_cast<float>(std::clamp(within, 0.0, 1.0)), false};
}

// ---- Tweens --------------------------------------------------------------------------

void TweenManager::Start(TweenRecord& r) {
    // Runs once in a record's life, when the delay is over, so the start is the target's value at
    // that moment and not at creation. Restart leaves this flag set and therefore replays from the
    // same start.
    r.started = true;
    r.lastOffset = {};
    if (r.path) {
        r.start = TweenValue::Of(r.path->PointAtParameter(0));
        r.end = TweenValue::Of(r.path->PointAtParameter(1));
    } else if (r.explicitStart) {
        r.end = r.relative ? r.start + r.target : r.target;
    } else if (r.relative) {
        // A relative tween runs from zero to its offset; Write adds the changes to the live value.
        r.start = {};
        r.end = r.target;
    } else {
        r.start = r.get();
        r.end = r.target;
        // Takes the short way round: from 10 to 350 the difference of 340 becomes -20, so the end
        // is -10.
        if (r.shortestAngle) r.end.x = r.start.x + std::remainder(r.end.x - r.start.x, 360.0f);
    }
    if (r.speedBased) {
        // Until now the duration field held a speed, and here it becomes a time: 10 units at speed
        // 5 take 2 seconds. It must come after start and end are known, and doing it twice would
        // corrupt the duration.
        const float speed = r.pb.duration;
        const float distance = r.path ? r.path->length() : (r.end - r.start).magnitude();
        r.pb.duration = speed > 0 ? distance / speed : 0;
    }
}

void TweenManager::Write(TweenRecord& r, int loop, float local) {
    const bool forward = Forward(r.pb, loop);
    // A backward loop mirrors the time before easing, so it retraces the same curve in reverse.
    const float progress = r.pb.Eased(forward ? local : 1 - local);
    TweenValue value = r.path ? TweenValue::Of(r.path->PointAtDistance(progress))
                              : TweenValue::Lerp(r.start, r.end, progress);
    if (r.pb.loopType == LoopType::Incremental && loop > 0) {
        // Each further loop begins where the last one ended. From 0 to 10 with a linear ease,
        // halfway through loop 2 gives 5 + 20 = 25.
        value = value + (r.end - r.start) * static_cast<float>(loop);
    }
    if (r.relative && !r.explicitStart) {
        // Added to the live value, so several relative tweens on one property add up.
        TweenValue offset = value - r.start;
        if (r.snapping) offset = offset.Rounded();
        // Only the change since the last write is added: if the offset goes from 3 to 5, the live
        // value moves by 2 and what others added stays. lastOffset must be updated after this
        // line, or the difference is lost.
        r.set(r.get() + offset - r.lastOffset);
        r.lastOffset = offset;
    } else {
        r.set(r.snapping ? value.Rounded() : value);
    }
    if (r.orient) {
        const Vector3 direction = r.path->DirectionAtDistance(progress) * (forward ? 1.0f : -1.0f);
        // A zero direction has no angle, so the target keeps its last rotation.
        if (direction.x != 0 || direction.y != 0) {
            r.orient(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg);
        }
    }
}

void TweenManager::WriteAt(TweenRecord& r, double elapsed) {
    const Position p = Locate(r.pb, elapsed);
    Write(r, p.loop, p.local);
}

void TweenManager::WriteStart(TweenRecord& r) {
    // With an ease that begins at 0, a relative tween takes back just what it had added.
    Write(r, 0, 0);
}

void TweenManager::AdvanceTween(TweenRef ref, TweenRecord& r, float dt) {
    // A nested tween may stay in the active list until the next Flush. Its sequence drives it, so
    // advancing it here would move it twice.
    if (r.nested || r.pb.paused) return;
    if (r.pb.TargetGone()) {
        KillSilently(ref);
        return;
    }
    r.pb.elapsed += dt;
    if (r.pb.elapsed + kTimeEpsilon < r.pb.delay) return;
    if (!r.started) Start(r);
    const Position p = Locate(r.pb, r.pb.elapsed);
    Write(r, p.loop, p.local);
    if (p.finished) {
        // Overshoot is cut off before Finish, which checks the elapsed time again to see whether a
        // callback restarted the tween. Finish also fires the last onUpdate, so this frame calls
        // it once.
        r.pb.elapsed = Total(r.pb);
        Finish(ref);
    } else if (r.pb.onUpdate) {
        CallStored(ref, &Playback::onUpdate);
    }
}

// ---- Sequences -----------------------------------------------------------------------

double TweenManager::HeadAt(const SequenceRecord& s, int loop, float local) const {
    const float t = Forward(s.pb, loop) ? local : 1 - local;
    // Gives the place on the sequence's own timeline in seconds. With duration 4 and a linear
    // ease, a quarter into a backward loop is 0.75 * 4 = 3. The ease thus bends time for all
    // children together.
    return static_cast<double>(s.pb.duration) * s.pb.Eased(t);
}

void TweenManager::AdvanceSequence(TweenRef ref, SequenceRecord& s, float dt) {
    if (s.pb.paused) return;
    if (s.pb.TargetGone()) {
        KillSilently(ref);
        return;
    }
    s.pb.elapsed += dt;
    if (s.pb.elapsed + kTimeEpsilon < s.pb.delay) return;
    // Restart and Complete raise the epoch. If it differs afterwards, a callback has already taken
    // the sequence elsewhere and this pass must not finish or update it.
    const std::uint32_t epoch = s.epoch;
    if (!PlaySequenceTo(ref, s.pb.elapsed) || s.epoch != epoch) return;
    if (Locate(s.pb, s.pb.elapsed).finished) {
        s.pb.elapsed = Total(s.pb);
        Finish(ref);
    } else if (s.pb.onUpdate) {
        CallStored(ref, &Playback::onUpdate);
    }
}

// Moves the playhead to the given time and plays out every loop in between, so a long frame skips
// no callbacks. With duration 2 and restarting loops, going from loop 0 to the middle of loop 2
// runs to 2, rewinds, runs to 2 again, rewinds and runs to 1. Returns false when a callback ended,
// restarted or completed the sequence, and the caller must then stop.
bool TweenManager::PlaySequenceTo(TweenRef ref, double elapsed) {
    SequenceRecord* s = FindSequence(ref);
    if (!s) return false;
    s->begun = true;
    const Position target = Locate(s->pb, elapsed);
    while (s->loop < target.loop) {
        const double loopEnd = Forward(s->pb, s->loop) ? s->pb.duration : 0.0;
        if (!RunSegment(ref, s->head, loopEnd)) return false;
        ++s->loop;
        // A yoyo turns round where it stands; the other loop types start again.
        if (s->pb.loopType != LoopType::Yoyo) {
            Rewind(*s);
            // Segments leave out their starting point, so the head goes before 0 to let callbacks
            // and zero-length tweens at time 0 be reached.
            s->head = -1;
        }
    }
    return RunSegment(ref, s->head, HeadAt(*s, target.loop, target.local));
}

void TweenManager::PlayChild(const SequenceChild& child, double local) {
    TweenRecord* r = FindTween(child.tween);
    if (!r) return;
    // Only this child dies when its target is gone; the sequence plays on without it.
    if (r->pb.TargetGone()) {
        KillSilently(child.tween);
        return;
    }
    if (local + kTimeEpsilon < r->pb.delay) {
        // Reached when playing backward into the child's delay: it has to return to its start
        // value, while a child that never started has nothing to undo.
        if (r->started) WriteStart(*r);
        return;
    }
    if (!r->started) Start(*r);
    WriteAt(*r, local);
    CallStored(child.tween, &Playback::onUpdate);
}

bool TweenManager::RunSegment(TweenRef ref, double from, double to) {
    SequenceRecord* s = FindSequence(ref);
    if (!s) return false;
    const std::uint32_t epoch = s->epoch;
    // True while the sequence is alive and no restart or completion has taken over. It is tested
    // after each step that can run user code.
    auto stillPlaying = [&] { return FindSequence(ref) && s->epoch == epoch; };
    const bool forward = to >= from;
    const std::size_t count = s->tweens.size();

    // The tweens first: forward in the order they were added, so a later one wins where
    // two drive the same property; backward the other way round, so a rewind ends on the
    // start of the first.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = forward ? k : count - 1 - k;
        const SequenceChild child = s->tweens[i];
        const double end = static_cast<double>(child.at) + child.span;
        // Picks children the playhead enters, crosses or leaves. For a child from 1 to 3, moving
        // from 2.8 to 3.5 still counts and the clamp below writes its exact end; from 3.5 onward
        // it is left alone, so it cannot overwrite later tweens.
        const bool touched =
            forward ? (to >= child.at && from < end) : (from > child.at && to < end);
        if (!touched) continue;
        PlayChild(child, std::clamp(to - child.at, 0.0, static_cast<double>(child.span)));
        if (!stillPlaying()) return false;
    }

    // Then the moments passed on the way, in time order: callbacks, and tweens finishing.
    struct Event {
        double at;
        int kind;  // 0: a tween finishes, 1: a callback
        std::size_t index;
    };
    std::vector<Event> events;
    if (forward) {
        // Children report completion only when playing forward, and only in the segment that
        // reaches their end.
        for (std::size_t i = 0; i < count; ++i) {
            const double end = static_cast<double>(s->tweens[i].at) + s->tweens[i].span;
            if (from < end && end <= to) events.push_back({end, 0, i});
        }
    }
    for (std::size_t i = 0; i < s->callbacks.size(); ++i) {
        const double at = s->callbacks[i].at;
        // The starting point is excluded and the end included in both directions. A callback at 2
        // fires when a yoyo arrives there, but not again as it turns back from 2.
        if (forward ? (from < at && at <= to) : (to <= at && at < from)) {
            events.push_back({at, 1, i});
        }
    }
    // At equal times finishing tweens come before callbacks, and the stable sort keeps the stored
    // order for the rest.
    std::stable_sort(events.begin(), events.end(), [forward](const Event& a, const Event& b) {
        if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
        return a.kind < b.kind;
    });
    for (const Event& e : events) {
        // A callback that completes its own sequence carries on from here.
        s->head = e.at;
        if (e.kind == 0) {
            CallStored(s->tweens[e.index].tween, &Playback::onComplete);
        } else {
            Call(s->callbacks[e.index].callback);
        }
        if (!stillPlaying()) return false;
    }
    s->head = to;
    return true;
}

void TweenManager::Rewind(SequenceRecord& s) {
    // Goes from last to first, so where several children drive one property the first one's start
    // is what remains. Children that never started have written nothing and are skipped.
    for (std::size_t k = s.tweens.size(); k-- > 0;) {
        TweenRecord* r = FindTween(s.tweens[k].tween);
        if (r && r->started && !r->pb.TargetGone()) WriteStart(*r);
    }
}

void TweenManager::AddTween(TweenRef sequence, TweenRef tween, Placement placement, float at) {
    SequenceRecord* s = FindSequence(sequence);
    TweenRecord* r = FindTween(tween);
    if (!s || !r) return;
    if (s->begun) {
        Log::Error("Tweens: a sequence takes tweens only before it starts playing");
        return;
    }
    if (r->nested || r->started || r->pb.elapsed > 0) {
        Log::Error("Tweens: a tween that already plays cannot join a sequence");
        return;
    }
    // The sequence needs a fixed span for each child: endless loops have none, and a speed only
    // becomes a duration once the tween starts.
    if (r->pb.infinite() || r->speedBased) {
        Log::Error(
            "Tweens: a tween with endless loops or speed-based timing cannot join a sequence");
        return;
    }
    const float span = r->pb.delay + r->pb.duration * static_cast<float>(r->pb.loops);
    float start = std::max(0.0f, at);
    // Append starts at the current end and Join at the start of the tween added last. Appending
    // spans 2 and 1, then joining a span of 4, places them at 0, 2 and 2 and makes the sequence 6
    // long.
    if (placement == Placement::Append) start = s->pb.duration;
    if (placement == Placement::Join) start = s->lastAt;
    s->tweens.push_back({start, span, tween});
    s->lastAt = start;
    s->pb.duration = std::max(s->pb.duration, start + span);
    // From here on the child refuses direct control and Update passes over it; the owner answers
    // for whether it is playing.
    r->nested = true;
    r->owner = sequence;
}

void TweenManager::AddInterval(TweenRef sequence, float seconds, bool prepend) {
    SequenceRecord* s = FindSequence(sequence);
    if (!s) return;
    if (s->begun) {
        Log::Error("Tweens: a sequence takes intervals only before it starts playing");
        return;
    }
    seconds = std::max(0.0f, seconds);
    if (prepend) {
        for (SequenceChild& child : s->tweens) child.at += seconds;
        for (SequenceCallback& callback : s->callbacks) callback.at += seconds;
        // Moves along with the children, so a later Join still lines up with the tween added last.
        s->lastAt += seconds;
    }
    s->pb.duration += seconds;
}

void TweenManager::AddCallback(TweenRef sequence, std::function<void()> callback, float at,
                               bool append) {
    SequenceRecord* s = FindSequence(sequence);
    if (!s || !callback) return;
    if (s->begun) {
        Log::Error("Tweens: a sequence takes callbacks only before it starts playing");
        return;
    }
    const float time = append ? s->pb.duration : std::max(0.0f, at);
    const auto position =
        std::upper_bound(s->callbacks.begin(), s->callbacks.end(), time,
                         [](float t, const SequenceCallback& c) { return t < c.at; });
    s->callbacks.insert(position, {time, std::move(callback)});
    s->pb.duration = std::max(s->pb.duration, time);
}

// ---- Control -------------------------------------------------------------------------

void TweenManager::Call(const std::function<void()>& callback) {
    // Holds off Flush while user code runs, so records that callers further up still point to are
    // not reset.
    ++callDepth_;
    Guarded("tween callback", callback);
    --callDepth_;
}

void TweenManager::CallStored(TweenRef ref, std::function<void()> Playback::*slot) {
    Playback* pb = FindPlayback(ref);
    if (!pb || !(pb->*slot)) return;
    // Moved out while it runs, so the callback may replace itself or kill its tween.
    std::function<void()> callback = std::move(pb->*slot);
    pb->*slot = nullptr;
    Call(callback);
    pb = FindPlayback(ref);
    // The callback goes back only if the tween is still alive and no replacement was set during
    // the call.
    if (pb && !(pb->*slot)) pb->*slot = std::move(callback);
}

void TweenManager::Finish(TweenRef ref) {
    CallStored(ref, &Playback::onUpdate);
    Playback* pb = FindPlayback(ref);
    // Gone, or restarted by its own callback.
    if (!pb || !Locate(*pb, pb->elapsed).finished) return;
    // Taken out first because the ref is dead after MarkDead. The callbacks then run with the
    // tween already inactive: onComplete first, then every onKill.
    std::function<void()> onComplete = std::move(pb->onComplete);
    std::vector<std::function<void()>> onKills;
    MarkDead(ref, &onKills);
    if (onComplete) Call(onComplete);
    for (const auto& onKill : onKills) Call(onKill);
}

// Ends the record and, for a sequence, its children, but runs no callbacks: onKill functions are
// collected for the caller to run once everything is dead. A null list drops them. Children that
// died earlier are no longer found, so no slot enters the dead list twice.
void TweenManager::MarkDead(TweenRef ref, std::vector<std::function<void()>>* onKills) {
    Playback* pb = FindPlayback(ref);
    if (!pb) return;
    if (ref.sequence) {
        SequenceRecord& s = sequences_[ref.index];
        s.state = RecordState::Dead;
        ++s.generation;
        for (const SequenceChild& child : s.tweens) MarkDead(child.tween, onKills);
    } else {
        TweenRecord& r = tweens_[ref.index];
        r.state = RecordState::Dead;
        ++r.generation;
    }
    if (onKills && pb->onKill) onKills->push_back(std::move(pb->onKill));
    dead_.push_back(ref);
}

void TweenManager::Flush() {
    // Callers up the stack may still hold pointers into these records, or be walking the active
    // list, so recycling waits.
    if (updating_ || callDepth_ > 0) return;
    for (const TweenRef& ref : dead_) {
        if (ref.sequence) {
            SequenceRecord& s = sequences_[ref.index];
            const std::uint32_t generation = s.generation;
            s = SequenceRecord{};
            // The generation must survive the reset, or a stale ref could match the next user of
            // the slot.
            s.generation = generation;
            freeSequences_.push_back(ref.index);
        } else {
            TweenRecord& r = tweens_[ref.index];
            const std::uint32_t generation = r.generation;
            r = TweenRecord{};
            r.generation = generation;
            freeTweens_.push_back(ref.index);
        }
    }
    dead_.clear();
    // Nested tweens leave the list too, since their sequence advances them.
    std::erase_if(active_, [this](const TweenRef& ref) {
        const TweenRecord* r = FindTween(ref);
        return !FindPlayback(ref) || (r && r->nested);
    });
}

void TweenManager::Kill(TweenRef ref, bool complete) {
    if (!Controllable(ref, "Kill")) return;
    if (complete) {
        Complete(ref);
        return;
    }
    std::vector<std::function<void()>> onKills;
    MarkDead(ref, &onKills);
    for (const auto& onKill : onKills) Call(onKill);
}

void TweenManager::Complete(TweenRef ref) {
    if (!Controllable(ref, "Complete")) return;
    Playback* pb = FindPlayback(ref);
    if (pb->TargetGone()) {
        KillSilently(ref);
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (pb->infinite()) pb->loops = Locate(*pb, pb->elapsed).loop + 1;
    if (ref.sequence) {
        SequenceRecord* s = FindSequence(ref);
        // Tells a pass of this sequence that is still on the stack, when called from one of its
        // callbacks, to stop. The sequence then plays on from its head, so callbacks it has not
        // reached yet still fire.
        ++s->epoch;
        const std::uint32_t epoch = s->epoch;
        if (!PlaySequenceTo(ref, Total(*pb)) || s->epoch != epoch) return;
    } else {
        TweenRecord* r = FindTween(ref);
        // A tween completed during its delay has no start or end yet. Total comes after this,
        // because starting may turn a speed into a duration.
        if (!r->started) Start(*r);
        WriteAt(*r, Total(*pb));
    }
    pb->elapsed = Total(*pb);
    Finish(ref);
}

void TweenManager::Restart(TweenRef ref, bool includeDelay) {
    if (!Controllable(ref, "Restart")) return;
    Playback* pb = FindPlayback(ref);
    if (pb->TargetGone()) {
        KillSilently(ref);
        return;
    }
    if (ref.sequence) {
        SequenceRecord* s = FindSequence(ref);
        // Stops a running pass, as in Complete. The sequence stays marked as begun, so it takes no
        // new tweens afterwards.
        ++s->epoch;
        if (s->begun) Rewind(*s);
        s->loop = 0;
        s->head = -1;
    } else if (TweenRecord* r = FindTween(ref); r->started) {
        WriteStart(*r);
    }
    // Starting at the delay's length skips the wait.
    pb->elapsed = includeDelay ? 0.0 : pb->delay;
    pb->bornFrame = Time::frameCount();
    pb->paused = false;
}

bool TweenManager::IsPlaying(TweenRef ref) {
    const Playback* pb = FindPlayback(ref);
    if (!pb) return false;
    // A sequence cannot be a child itself, so this goes up one level at most.
    if (const TweenRecord* r = FindTween(ref); r && r->nested) return IsPlaying(r->owner);
    return !pb->paused;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime, int frame) {
    if (updating_) {
        Log::Error("Tweens: Update called from inside a tween callback is ignored");
        return;
    }
    updating_ = true;
    // Tweens made by callbacks of this update wait for the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a callback that creates a tween may reallocate the list. A negative
        // frame turns the birth check off.
        const TweenRef ref = active_[i];
        if (ref.sequence) {
            SequenceRecord* s = FindSequence(ref);
            if (!s || (frame >= 0 && s->pb.bornFrame == frame)) continue;
            AdvanceSequence(ref, *s, s->pb.unscaled ? unscaledDeltaTime : deltaTime);
        } else {
            TweenRecord* r = FindTween(ref);
            if (!r || (frame >= 0 && r->pb.bornFrame == frame)) continue;
            AdvanceTween(ref, *r, r->pb.unscaled ? unscaledDeltaTime : deltaTime);
        }
    }
    // Must be cleared before Flush, which would otherwise return without recycling anything.
    updating_ = false;
    Flush();
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    int killed = 0;
    // The size is read on each pass, so tweens for this target that callbacks add meanwhile are
    // killed too. Nested tweens are left to their sequence.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const TweenRef ref = active_[i];
        const Playback* pb = FindPlayback(ref);
        const TweenRecord* r = FindTween(ref);
        if (!pb || pb->link.key != key || (r && r->nested)) continue;
        Kill(ref, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTargetsSilently(const std::vector<const void*>& keys) {
    auto keyed = [&keys](const Playback& pb) {
        return pb.link.key != nullptr &&
               std::find(keys.begin(), keys.end(), pb.link.key) != keys.end();
    };
    int killed = 0;
    // Walks the pools and not the active list, so tweens nested in sequences are found as well.
    // Sequences go first, and tweens no longer alive after that are not counted again.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        const SequenceRecord& s = sequences_[i];
        if (s.state != RecordState::Alive || !keyed(s.pb)) continue;
        KillSilently({static_cast<std::uint32_t>(i), s.generation, true});
        ++killed;
    }
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const TweenRecord& r = tweens_[i];
        if (r.state != RecordState::Alive || !keyed(r.pb)) continue;
        KillSilently({static_cast<std::uint32_t>(i), r.generation, false});
        ++killed;
    }
    return killed;
}

void TweenManager::Clear() {
    for (const TweenRef& ref : active_) KillSilently(ref);
    Flush();
}

void TweenManager::KillAll(bool complete) {
    // Uses an index because callbacks may add to the list, and what they add is killed as well.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const TweenRef ref = active_[i];
        const TweenRecord* r = FindTween(ref);
        if (FindPlayback(ref) && !(r && r->nested)) Kill(ref, complete);
    }
    Flush();
}

}  // namespace engine
