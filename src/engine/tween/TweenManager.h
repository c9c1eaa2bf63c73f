#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// Storage and playback of every tween and sequence. Records live in stable slots that
// are reused only between updates, so a callback may create or kill tweens (its own
// included) at any point; handles carry a generation and go inert once their record dies.
class TweenManager {
public:
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;
    // Within this of a boundary counts as reached, so float rounding of the frame step
    // never delays a completion by a frame.
    static constexpr double kTimeEpsilon = 1e-5;

    static TweenManager& Instance();

    TweenRef NewTween();
    TweenRef NewSequence();
    TweenRecord* FindTween(TweenRef ref);
    SequenceRecord* FindSequence(TweenRef ref);
    Playback* FindPlayback(TweenRef ref);
    // A tween played by a sequence answers to the sequence; controls on it are refused.
    bool Controllable(TweenRef ref, const char* operation);

    void Kill(TweenRef ref, bool complete);
    void Complete(TweenRef ref);
    void Restart(TweenRef ref, bool includeDelay);
    bool IsPlaying(TweenRef ref);

    enum class Placement { Append, Join, Insert };
    void AddTween(TweenRef sequence, TweenRef tween, Placement placement, float at);
    void AddInterval(TweenRef sequence, float seconds, bool prepend);
    void AddCallback(TweenRef sequence, std::function<void()> callback, float at, bool append);

    // frame: the frame this update belongs to; tweens made or restarted earlier in that
    // frame wait for the next one, so their clock starts at the time they were made.
    // Below 0 (updates driven by hand) every tween advances.
    void Update(float deltaTime, float unscaledDeltaTime, int frame);
    int KillTarget(const void* key, bool complete);
    // Kills without callbacks every tween and sequence keyed to one of `keys`, tweens inside
    // sequences too (their sequence plays on without them).
    int KillTargetsSilently(const std::vector<const void*>& keys);
    void KillAll(bool complete);
    // Kills everything without callbacks.
    void Clear();
    void SetCapacity(int tweens, int sequences);

    int tweenCount() const;
    int sequenceCount() const;

private:
    TweenManager();

    struct Position {
        int loop = 0;
        float local = 0;   // 0..1 within the loop, before a yoyo turns it round
        int finished = 0;  // a bool would be assembled through memory on return
    };
    static Position Locate(const Playback& pb, double elapsed);
    static bool Forward(const Playback& pb, int loop) {
        return pb.loopType != LoopType::Yoyo || loop % 2 == 0;
    }
    static double Total(const Playback& pb);

    // Tweens.
    void AdvanceTween(TweenRef ref, TweenRecord& r, float dt);
    void Start(TweenRecord& r);
    void Write(TweenRecord& r, int loop, float local);
    void WriteAt(TweenRecord& r, double elapsed);
    void WriteStart(TweenRecord& r);

    // Sequences.
    void AdvanceSequence(TweenRef ref, SequenceRecord& s, float dt);
    // Moves the playhead to `elapsed`, playing every loop on the way; false once the
    // sequence died meanwhile.
    bool PlaySequenceTo(TweenRef ref, double elapsed);
    bool RunSegment(TweenRef ref, double from, double to);
    void PlayChild(const SequenceChild& child, double local);
    void Rewind(SequenceRecord& s);
    double HeadAt(const SequenceRecord& s, int loop, float local) const;

    // Calls a callback stored in a record, which may kill or re-configure its own tween.
    void CallStored(TweenRef ref, std::function<void()> Playback::*slot);
    void Call(const std::function<void()>& callback);
    void Finish(TweenRef ref);
    void MarkDead(TweenRef ref, std::vector<std::function<void()>>* onKills);
    void KillSilently(TweenRef ref) { MarkDead(ref, nullptr); }
    // Frees the slots of dead records and drops them from the update list; only between
    // updates and outside callbacks, so no running code still uses them.
    void Flush();

    template <class Record>
    static std::uint32_t Allocate(std::deque<Record>& pool, std::vector<std::uint32_t>& free,
                                  std::size_t& capacity, const char* what);

    std::deque<TweenRecord> tweens_;
    std::deque<SequenceRecord> sequences_;
    std::vector<std::uint32_t> freeTweens_;
    std::vector<std::uint32_t> freeSequences_;
    std::size_t tweenCapacity_ = 0;
    std::size_t sequenceCapacity_ = 0;
    // Top-level tweens and sequences in creation order, the order they are updated in.
    std::vector<TweenRef> active_;
    std::vector<TweenRef> dead_;
    bool updating_ = false;
    int callDepth_ = 0;
};

}  // namespace engine
