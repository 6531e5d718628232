#pragma once
// Tween-internal: the state of one tween or sequence and the functions that
// move it along its timeline. Handles (Tween, Sequence) hold weak pointers to
// a TweenCore plus its generation; the manager owns root cores, a sequence
// owns its children. A finished core goes back to its manager's free list
// with a new generation, so handles of the old tween see it as gone.

#include "platform/engine/objects/CallbackList.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform::tween {
class TweenManager;
}

namespace platform::tween::detail {

// What a tween animates. Startup and Apply are called only while the
// tween's target (if it has one) is alive.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // Reads the start value and resolves a relative end. Once, when the tween first starts.
    virtual void Startup(bool relative) = 0;
    // From: the tween runs from its end value (plus the current value when
    // relative) back to the current value, which is set at once.
    virtual void MakeFrom(bool relative);
    // u: eased progress (0 at the start value, 1 at the end value);
    // increments: how many whole changes incremental loops have added.
    virtual void Apply(float u, int increments) = 0;
};

// A core's plugin, built in the core's own storage when it fits (so a pooled
// core makes a new tween without allocating), else on the heap.
class PluginSlot {
public:
    static constexpr std::size_t kInlineSize = 192;

    PluginSlot() = default;
    ~PluginSlot() { Reset(); }
    PluginSlot(const PluginSlot&) = delete;
    PluginSlot& operator=(const PluginSlot&) = delete;

    template <class Plugin, class... Args>
    Plugin& Emplace(Args&&... args) {
        Reset();
        if constexpr (sizeof(Plugin) <= kInlineSize && alignof(Plugin) <= alignof(std::max_align_t)) {
            auto* plugin = ::new (static_cast<void*>(_storage)) Plugin(std::forward<Args>(args)...);
            _plugin = plugin;
            _inline = true;
            return *plugin;
        } else {
            auto* plugin = new Plugin(std::forward<Args>(args)...);
            _plugin = plugin;
            _inline = false;
            return *plugin;
        }
    }
    void Adopt(std::unique_ptr<TweenPlugin> plugin) {
        Reset();
        _plugin = plugin.release();
        _inline = false;
    }
    void Reset() {
        TweenPlugin* plugin = std::exchange(_plugin, nullptr);
        if (plugin == nullptr) return;
        if (_inline) {
            plugin->~TweenPlugin();
        } else {
            delete plugin;
        }
    }

    TweenPlugin* operator->() const { return _plugin; }
    explicit operator bool() const { return _plugin != nullptr; }

private:
    alignas(std::max_align_t) unsigned char _storage[kInlineSize];
    TweenPlugin* _plugin = nullptr;
    bool _inline = false;
};

// How a move along the timeline reports: Update fires every callback; Goto
// only the root's OnComplete; Silent none.
enum class Mode { Update, Goto, Silent };

struct TweenCore;

struct SequenceEntry {
    double start = 0.0;
    double end = 0.0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
};

// An operation asked for while the tween was moving; run when the move returns.
struct PendingOp {
    enum class Kind { None, Complete, KillCompleting, Restart, Rewind, Goto } kind = Kind::None;
    bool flag = false;  // Complete: withCallbacks; Restart/Rewind: includeDelay; Goto: andPlay
    double time = 0.0;
};

struct TweenCore {
    TweenManager* manager = nullptr;
    TweenCore* parent = nullptr;  // the sequence this tween is in
    bool isSequence = false;
    std::uint32_t generation = 1;  // handles of this tween carry the same number

    // Sequence timeline.
    std::vector<SequenceEntry> entries;
    double lastInsertTime = 0.0;
    double innerPos = 0.0;

    // Options.
    double duration = 0.0;  // one loop
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    double delay = 0.0;
    Ease ease = Ease::OutQuad;
    float easeParam1 = std::numeric_limits<float>::quiet_NaN();  // overshoot or amplitude; NaN: default
    float easeParam2 = 0.0f;                                      // period
    EaseFunction customEase;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    float timeScale = 1.0f;
    TweenId id;
    TweenTarget target;
    engine::ObjectId hookedObject;  // the scene object whose destruction kills this tween
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool complete = false;
    bool locked = false;       // the timeline is fixed (advanced once, or in a sequence)
    bool startupDone = false;  // start values are read
    bool startFired = false;
    bool playFired = false;
    bool delayComplete = false;
    bool passFresh = true;     // nothing of the current loop has been rendered yet
    double elapsedDelay = 0.0;
    double position = 0.0;     // elapsed time over all loops, without the delay
    int completedLoops = 0;
    int renderDepth = 0;
    PendingOp pending;

    // Last: the state the frame reads stays together.
    PluginSlot plugin;

    bool infinite() const { return loops < 0; }
    double totalDuration() const {
        return infinite() ? std::numeric_limits<double>::infinity() : duration * std::max(1, loops);
    }
    std::string Context() const;
};

TweenCore& Root(TweenCore& core);

// Calls a user callback; a throw is logged with the tween's context.
void Invoke(TweenCore& core, const std::function<void()>& callback);

// Root operations (the manager and the handles call these).
void Advance(TweenCore& core, double dt);
void CompleteTween(TweenCore& core, bool withCallbacks);
void KillTween(TweenCore& core, bool complete);
void GotoTween(TweenCore& core, double time, bool andPlay);
void RewindTween(TweenCore& core, bool includeDelay);
void RestartTween(TweenCore& core, bool includeDelay);
void PauseTween(TweenCore& core);
void PlayTween(TweenCore& core);
// From: applies the start value at once (see TweenPlugin::MakeFrom).
void MakeFrom(TweenCore& core, bool relative);

// Sequence building (validated by the caller).
// `first`: before entries that start at the same time (prepending).
void InsertIntoSequence(TweenCore& sequence, double atPosition, const std::shared_ptr<TweenCore>& child, bool first);
void InsertCallbackIntoSequence(TweenCore& sequence, double atPosition, std::function<void()> callback, bool first);
void ShiftSequence(TweenCore& sequence, double by);

}  // namespace platform::tween::detail
