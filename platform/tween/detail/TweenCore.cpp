/*
 * Drives tweens and sequences through time. Advance adds a frame's time to a root, after its
 * delay, and GotoFull turns the new position into a loop and a place within it; RenderLoop and
 * ApplyAt ease that and hand it to the plugin or, for a sequence, to RenderInner, which moves the
 * children by GotoFull in turn. Complete, Goto, Rewind, Restart and a completing Kill are stored
 * in pending when asked for during a move, and RunPending runs them after it. Callbacks can kill
 * the root in mid-move, so root.active is checked before the code goes on.
 */
#include "platform/tween/detail/TweenCore.h"

#include "platform/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace platform::tween::detail {

namespace {

// Float frame times summed in double land a hair short of round durations;
// a tween this close to a loop's end has reached it.
constexpr double kEpsilon = 1e-6;

// Works just inside a catch block: the bare throw raises the current exception again so that its
// type can be told apart, and without one the program would terminate.
void LogCurrent(const TweenCore& core) {
    try {
        throw;
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, core.Context());
    } catch (...) {
        platform::log::Debug::LogException(std::current_exception(), core.Context());
    }
}

// Counts a root's moves so that operations asked for inside them wait until they return.
class RenderScope {
public:
    explicit RenderScope(TweenCore& root) : _root(root) { ++_root.renderDepth; }
    // Runs on early returns and exceptions too, so an abandoned move does not block later
    // operations.
    ~RenderScope() { --_root.renderDepth; }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

private:
    TweenCore& _root;
};

bool WarnIfNested(const TweenCore& core, const char* operation) {
    if (core.parent == nullptr) return false;
    platform::log::Debug::LogWarning(std::string(operation) + ": a tween inside a sequence is controlled through its sequence",
                                     core.Context());
    return true;
}

// Kills the root when the target is gone, so nothing touches a destroyed object.
bool EnsureAlive(TweenCore& core) {
    if (core.target.IsAlive()) return true;
    KillTween(Root(core), false);
    return false;
}

float EaseOf(TweenCore& core, float u) {
    if (core.customEase) {
        try {
            return core.customEase(u);
        } catch (...) {
            LogCurrent(core);
            return u;
        }
    }
    return EvaluateEase(core.ease, u, core.easeParam1, core.easeParam2);
}

void Startup(TweenCore& core) {
    if (core.startupDone) return;
    core.locked = true;
    if (core.isSequence) {
        core.startupDone = true;
        return;
    }
    if (!EnsureAlive(core)) return;
    // Set before the plugin runs, so a getter that throws is logged once and not called again on
    // the next step.
    core.startupDone = true;
    try {
        core.plugin->Startup(core.relative);
    } catch (...) {
        LogCurrent(core);
    }
}

void GotoFull(TweenCore& core, double target, Mode mode, int inherited, bool forceFinish);
void RewindCore(TweenCore& core, int increments);

// Moves a sequence's inner time from where it is to `to`, calling what lies
// between in time order (backwards when `to` is earlier).
void RenderInner(TweenCore& sequence, double to, Mode mode, int increments) {
    TweenCore& root = Root(sequence);
    // A fresh pass begins below 0, so an entry placed exactly at 0 still meets from < start; a
    // move starting at 0 would miss it.
    const double from = sequence.passFresh ? -1.0 : sequence.innerPos;
    sequence.innerPos = to;
    sequence.passFresh = false;
    auto& entries = sequence.entries;  // fixed: a started sequence takes no more entries
    if (to >= from) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SequenceEntry& entry = entries[i];
            if (!entry.tween) {
                // The interval is open at from and closed at to: moving 0 to 1 and then 1 to 2
                // calls a callback at 1 once.
                if (mode == Mode::Update && from < entry.start && entry.start <= to) Invoke(sequence, entry.callback);
            } else if (entry.end <= entry.start) {
                // A tween without length has no span to overlap and is crossed like a callback;
                // going to 0 finishes it, as its total is 0.
                if (from < entry.start && entry.start <= to) GotoFull(*entry.tween, 0.0, mode, increments, false);
            } else if (to >= entry.start && from < entry.end) {
                // Capping at the end gives a passed tween its final value: on an entry from 1 to
                // 3, a move from 2.5 to 4 sends it to 2, its full length.
                GotoFull(*entry.tween, std::min(to, entry.end) - entry.start, mode, increments, false);
            }
            if (!root.active) return;
        }
    } else {
        for (std::size_t i = entries.size(); i-- > 0;) {
            SequenceEntry& entry = entries[i];
            if (!entry.tween) {
                if (mode == Mode::Update && to <= entry.start && entry.start < from) Invoke(sequence, entry.callback);
            } else if (entry.end <= entry.start) {
                if (to <= entry.start && entry.start < from) RewindCore(*entry.tween, increments);
            } else if (to < entry.end && from > entry.start) {
                GotoFull(*entry.tween, std::max(to - entry.start, 0.0), mode, increments, false);
            }
            if (!root.active) return;
        }
    }
}

// Shows the tween at normalised time u of its current loop.
void ApplyAt(TweenCore& core, double u, Mode mode, int increments) {
    // Linear keeps double precision: a sequence's timeline must land exactly on its entries.
    const double eased = core.ease == Ease::Linear && !core.customEase
                             ? std::clamp(u, 0.0, 1.0)
                             : static_cast<double>(EaseOf(core, static_cast<float>(u)));
    if (!core.isSequence) {
        if (!EnsureAlive(core)) return;
        try {
            core.plugin->Apply(static_cast<float>(eased), increments);
        } catch (...) {
            LogCurrent(core);
        }
        return;
    }
    const double d = core.duration;
    // An ease that overshoots reaches a plain tween unchanged, but a sequence's time must stay
    // within 0 and its duration.
    const double inner = d > 0.0 ? std::clamp(d * eased, 0.0, d) : 0.0;
    RenderInner(core, inner, mode, increments);
}

void RenderLoop(TweenCore& core, int loop, double local, Mode mode, int inherited) {
    const double d = core.duration;
    const bool backward = core.loopType == LoopType::Yoyo && loop % 2 == 1;
    double u;
    if (d > 0.0) {
        // With duration 2, the second loop of a yoyo at local 0.5 shows (2 - 0.5) / 2 = 0.75.
        u = (backward ? d - local : local) / d;
    } else {
        u = backward ? 0.0 : 1.0;
    }
    const int increments = inherited + (core.loopType == LoopType::Incremental ? loop : 0);
    ApplyAt(core, u, mode, increments);
    core.passFresh = false;
}

void RewindChildren(TweenCore& sequence, int increments) {
    TweenCore& root = Root(sequence);
    for (std::size_t i = sequence.entries.size(); i-- > 0;) {
        auto& child = sequence.entries[i].tween;
        if (child && child->startupDone) {
            RewindCore(*child, increments);
            if (!root.active) return;
        }
    }
    sequence.innerPos = 0.0;
}

// Back to the start values, silently; the tween counts as not started.
void RewindCore(TweenCore& core, int increments) {
    if (core.startupDone) {
        if (core.isSequence) {
            RewindChildren(core, increments);
        } else {
            ApplyAt(core, 0.0, Mode::Silent, increments);
        }
    }
    // startupDone stays set: a replay runs from the start values read the first time, not from the
    // current ones.
    core.position = 0.0;
    core.completedLoops = 0;
    core.complete = false;
    core.startFired = false;
    core.passFresh = true;
    core.innerPos = 0.0;
}

// A new loop begins: a restarting or incremental sequence puts its children
// back to their start (plus the increments), in reverse order.
void BeginLoop(TweenCore& core, int loop, int inherited) {
    // A yoyo keeps its children where they are, since its next loop plays on from there in the
    // other direction.
    if (!core.isSequence || core.loopType == LoopType::Yoyo) return;
    const int increments = inherited + (core.loopType == LoopType::Incremental ? loop : 0);
    RewindChildren(core, increments);
    core.passFresh = true;
}

// Moves the tween to `target` seconds over all its loops, rendering the end
// of every loop it passes. forceFinish ends it there (an endless tween at the
// end of its current loop).
void GotoFull(TweenCore& core, double target, Mode mode, int inherited, bool forceFinish) {
    TweenCore& root = Root(core);
    if (!core.startupDone) {
        Startup(core);
        if (!root.active) return;
    }
    if (!core.startFired && mode == Mode::Update) {
        core.startFired = true;
        Invoke(core, core.onStart);
        if (!root.active) return;
    }
    const double d = core.duration;
    const bool infinite = core.infinite();
    const int loops = infinite ? std::numeric_limits<int>::max() : std::max(1, core.loops);
    int finalLoops = loops;
    // Finishing an endless tween ends the loop it is in: after 4 completed loops the final count
    // is 5.
    if (forceFinish && infinite) finalLoops = std::min(core.completedLoops, loops - 1) + 1;
    const double total = (infinite && !forceFinish) ? std::numeric_limits<double>::infinity() : d * finalLoops;
    // Written this way round so that NaN becomes 0 as well as negative times.
    if (!(target > 0.0)) target = 0.0;
    const bool finishing = forceFinish || (!infinite && target >= total - kEpsilon);
    const bool wasComplete = core.complete;

    int targetLoop;
    double targetLocal;
    bool renderTarget = true;
    if (finishing) {
        targetLoop = finalLoops - 1;
        targetLocal = d;
        target = total;
    } else if (d > 0.0) {
        const double q = std::floor(target / d);
        // With duration 2 and target 5, q is 2 and 1 second is left for the third loop. The
        // comparison is made in double because a large q would not fit an int.
        targetLoop = q >= static_cast<double>(loops - 1) ? loops - 1 : static_cast<int>(q);
        targetLocal = target - static_cast<double>(targetLoop) * d;
        // A time within kEpsilon of a loop's end counts as the start of the next: with duration 2,
        // target 3.9999995 becomes loop 2 at 0 instead of loop 1 at 1.9999995.
        if (targetLocal >= d - kEpsilon && targetLoop < loops - 1) {
            ++targetLoop;
            targetLocal = 0.0;
        }
    } else {
        // Endless and instant: one loop per move.
        targetLoop = core.completedLoops + 1;
        targetLocal = 0.0;
        target = 0.0;
        // The catch-up loop below renders this one; without a length there is no place inside the
        // next one to show.
        renderTarget = false;
    }

    int steps = 0;
    int current = core.completedLoops;
    // Going back, the loops in between are not rendered; the target loop is shown directly.
    if (current > targetLoop) current = core.completedLoops = targetLoop;  // back across loops
    while (current < targetLoop) {
        // Each passed loop is shown at its end, so its final values are written and a sequence
        // does not skip entries there however large the step is.
        RenderLoop(core, current, d, mode, inherited);
        if (!root.active) return;
        ++steps;
        core.completedLoops = ++current;
        BeginLoop(core, current, inherited);
        if (!root.active) return;
    }
    if (renderTarget) {
        RenderLoop(core, targetLoop, targetLocal, mode, inherited);
        if (!root.active) return;
    }
    core.position = target;
    if (finishing) {
        core.completedLoops = finalLoops;
        // The last loop counts as a step just once, not again on a repeated move to the end.
        if (!wasComplete) ++steps;
        core.complete = true;
        if (core.parent == nullptr) core.playing = false;
    } else {
        core.complete = false;
    }

    if (mode == Mode::Update) {
        Invoke(core, core.onUpdate);
        if (!root.active) return;
        // A step that passes three loop ends calls onStepComplete three times, after a single
        // onUpdate.
        for (int i = 0; i < steps; ++i) {
            Invoke(core, core.onStepComplete);
            if (!root.active) return;
        }
    }
    // A jump by Goto reports completion of the root but not of its children, and a silent move
    // reports none.
    if (finishing && !wasComplete && (mode == Mode::Update || (mode == Mode::Goto && core.parent == nullptr))) {
        Invoke(core, core.onComplete);
    }
}

void KillNested(TweenCore& core) {
    if (!core.active) return;
    // Cleared before onKill, so a Kill from within that callback returns at once.
    core.active = false;
    core.playing = false;
    core.hookedObject = {};
    Invoke(core, core.onKill);
    for (auto& entry : core.entries) {
        if (entry.tween) KillNested(*entry.tween);
    }
}

void Deactivate(TweenCore& core) {
    core.active = false;
    core.playing = false;
    core.pending = {};
    core.hookedObject = {};
    Invoke(core, core.onKill);
    // Children bypass KillTween, which would refuse them for having a parent.
    for (auto& entry : core.entries) {
        if (entry.tween) KillNested(*entry.tween);
    }
}

void RunPending(TweenCore& core) {
    while (core.active && core.renderDepth == 0 && core.pending.kind != PendingOp::Kind::None) {
        // The slot is copied and emptied first because the operation below may fill it again; with
        // one slot, the last request made during a move wins.
        PendingOp op = core.pending;
        core.pending = {};
        switch (op.kind) {
            case PendingOp::Kind::Complete: CompleteTween(core, op.flag); break;
            case PendingOp::Kind::KillCompleting: KillTween(core, true); break;
            case PendingOp::Kind::Restart: RestartTween(core, op.flag); break;
            case PendingOp::Kind::Rewind: RewindTween(core, op.flag); break;
            case PendingOp::Kind::Goto: GotoTween(core, op.time, op.flag); break;
            case PendingOp::Kind::None: break;
        }
    }
}

void AutoKill(TweenCore& core) {
    if (core.active && core.complete && core.autoKill && core.renderDepth == 0) KillTween(core, false);
}

}  // namespace

void TweenPlugin::MakeFrom(bool) { throw std::logic_error("From is not supported by this kind of tween"); }

std::string TweenCore::Context() const {
    std::string context = isSequence ? "Sequence" : "Tween";
    if (!id.IsEmpty()) context += " '" + id.ToString() + "'";
    return context;
}

TweenCore& Root(TweenCore& core) {
    TweenCore* root = &core;
    while (root->parent != nullptr) root = root->parent;
    return *root;
}

void Invoke(TweenCore& core, const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        LogCurrent(core);
    }
}

void Advance(TweenCore& core, double dt) {
    if (!core.active || !core.playing || core.complete || core.parent != nullptr) return;
    core.locked = true;
    // In a lambda so that each early return also ends the RenderScope; RunPending and AutoKill
    // need the depth back at 0.
    [&] {
        RenderScope scope(core);
        dt *= static_cast<double>(core.timeScale);
        if (!core.delayComplete) {
            core.elapsedDelay += dt;
            if (core.elapsedDelay < core.delay) return;
            // Time beyond the delay is carried over: delay 1, elapsed 0.9 and dt 0.3 leave 0.2 for
            // the tween.
            dt = core.elapsedDelay - core.delay;
            core.elapsedDelay = core.delay;
            core.delayComplete = true;
        }
        if (!core.startFired) {
            Startup(core);
            if (!core.active) return;
            core.startFired = true;
            Invoke(core, core.onStart);
            if (!core.active) return;
        }
        if (!core.playFired) {
            // Pausing clears playFired, so onPlay is called again when the tween resumes.
            core.playFired = true;
            Invoke(core, core.onPlay);
            if (!core.active) return;
        }
        if (core.playing) GotoFull(core, core.position + dt, Mode::Update, 0, false);
    }();
    RunPending(core);
    AutoKill(core);
}

void CompleteTween(TweenCore& core, bool withCallbacks) {
    if (!core.active || WarnIfNested(core, "Complete")) return;
    if (core.renderDepth > 0) {
        core.pending = {PendingOp::Kind::Complete, withCallbacks, 0.0};
        return;
    }
    if (core.complete) return;
    {
        RenderScope scope(core);
        core.delayComplete = true;
        // With forceFinish the target of 0 is ignored and replaced by the total time.
        GotoFull(core, 0.0, withCallbacks ? Mode::Update : Mode::Silent, 0, true);
    }
    RunPending(core);
    AutoKill(core);
}

void KillTween(TweenCore& core, bool complete) {
    if (!core.active || WarnIfNested(core, "Kill")) return;
    // A completing kill has to wait for the running move; a plain one goes straight to Deactivate.
    if (complete && !core.complete) {
        if (core.renderDepth > 0) {
            core.pending = {PendingOp::Kind::KillCompleting, false, 0.0};
            return;
        }
        CompleteTween(core, true);
        // With autoKill set, completing has killed it already and onKill must not run twice.
        if (!core.active) return;
    }
    Deactivate(core);
}

void GotoTween(TweenCore& core, double time, bool andPlay) {
    if (!core.active || WarnIfNested(core, "Goto")) return;
    if (core.renderDepth > 0) {
        core.pending = {PendingOp::Kind::Goto, andPlay, time};
        return;
    }
    {
        RenderScope scope(core);
        core.delayComplete = true;
        GotoFull(core, time, Mode::Goto, 0, false);
    }
    if (core.active) {
        // A jump onto the end leaves the tween stopped even when andPlay is set.
        core.playing = andPlay && !core.complete;
        if (!core.playing) core.playFired = false;
    }
    RunPending(core);
    AutoKill(core);
}

void RewindTween(TweenCore& core, bool includeDelay) {
    if (!core.active || WarnIfNested(core, "Rewind")) return;
    if (core.renderDepth > 0) {
        core.pending = {PendingOp::Kind::Rewind, includeDelay, 0.0};
        return;
    }
    {
        RenderScope scope(core);
        RewindCore(core, 0);
    }
    if (!core.active) return;
    core.playing = false;
    core.playFired = false;
    // Without includeDelay the delay already waited for stays counted, so a replay begins without
    // waiting again.
    if (includeDelay) {
        core.elapsedDelay = 0.0;
        core.delayComplete = false;
    }
    RunPending(core);
}

void RestartTween(TweenCore& core, bool includeDelay) {
    if (!core.active || WarnIfNested(core, "Restart")) return;
    // Deferred here and not in RewindTween, which would store a mere rewind and leave the tween
    // stopped.
    if (core.renderDepth > 0) {
        core.pending = {PendingOp::Kind::Restart, includeDelay, 0.0};
        return;
    }
    RewindTween(core, includeDelay);
    if (core.active) core.playing = true;
}

void PauseTween(TweenCore& core) {
    if (!core.active || WarnIfNested(core, "Pause")) return;
    core.playing = false;
    core.playFired = false;
}

void PlayTween(TweenCore& core) {
    if (!core.active || WarnIfNested(core, "Play")) return;
    if (!core.complete) core.playing = true;
}

void MakeFrom(TweenCore& core, bool relative) {
    if (core.isSequence) throw std::logic_error("From is not supported by sequences");
    if (core.startupDone) throw std::logic_error("From must be set before the tween starts");
    if (!core.target.IsAlive()) return;
    core.plugin->MakeFrom(relative || core.relative);
    // Marks both ends as fixed, so Startup does not read the start value over the one set here.
    core.startupDone = true;
}

namespace {
// Entries stay ordered by start; among equal starts, in insertion order (a
// prepended entry goes first).
void InsertEntry(TweenCore& sequence, SequenceEntry entry, bool first) {
    auto& entries = sequence.entries;
    const double start = entry.start;
    // With starts 0, 1, 1, 2 and a new start of 1, lower_bound gives index 1, before its equals,
    // and upper_bound index 3, after them.
    auto at = first ? std::lower_bound(entries.begin(), entries.end(), start,
                                       [](const SequenceEntry& e, double position) { return e.start < position; })
                    : std::upper_bound(entries.begin(), entries.end(), start,
                                       [](double position, const SequenceEntry& e) { return position < e.start; });
    entries.insert(at, std::move(entry));
}
}  // namespace

void InsertIntoSequence(TweenCore& sequence, double atPosition, const std::shared_ptr<TweenCore>& child, bool first) {
    child->parent = &sequence;
    child->locked = true;
    child->autoKill = false;
    child->playing = true;
    // Inserted at 2 with a delay of 0.5 and a length of 1, the child occupies 2.5 to 3.5.
    atPosition += child->delay;  // a nested tween's delay becomes its place
    child->delay = 0.0;
    child->elapsedDelay = 0.0;
    child->delayComplete = true;
    const double end = atPosition + child->totalDuration();
    InsertEntry(sequence, SequenceEntry{atPosition, end, child, {}}, first);
    sequence.lastInsertTime = atPosition;
    sequence.duration = std::max(sequence.duration, end);
}

void InsertCallbackIntoSequence(TweenCore& sequence, double atPosition, std::function<void()> callback, bool first) {
    // An entry without a tween and with equal start and end is what RenderInner treats as a
    // callback.
    InsertEntry(sequence, SequenceEntry{atPosition, atPosition, nullptr, std::move(callback)}, first);
    sequence.lastInsertTime = atPosition;
    sequence.duration = std::max(sequence.duration, atPosition);
}

void ShiftSequence(TweenCore& sequence, double by) {
    // All entries move by the same amount, so their order by start holds.
    for (auto& entry : sequence.entries) {
        entry.start += by;
        entry.end += by;
    }
    sequence.duration += by;
}

}  // namespace platform::tween::detail
