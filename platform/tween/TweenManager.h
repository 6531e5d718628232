#pragma once
// The tweens of one Host and the frame work that moves them.
//
// Protocol: one manager per Host, made on first use (TweenManager::For or
// Current) and freed with the Host. It registers on FramePhase::Tweens and
// each frame advances every playing root tween, in creation order, by the
// frame's scaled delta time (unscaled for tweens with SetUpdate(true)), times
// its own timeScale and the tween's. Tweens made or killed during that pass
// (from any callback) are safe: new ones first move in the next frame,
// killed ones are not moved again. A tween on a destroyed engine target is
// killed (OnKill fires) and never touches the target. Main thread only.
//
// The global operations act on root tweens (a sequence, not the tweens inside
// it) whose target or id matches and return how many they affected.
//
//   TweenManager::Current().SetDefaultEase(Ease::OutQuad);  // the default
//   Kill(transform, /*complete=*/true);
//   if (!IsTweening(transform)) DOPunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.5f);

#include "platform/engine/objects/CallbackList.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::engine {
class Host;
}

namespace platform::tween {

namespace detail {
class TweenPlugin;
struct HostLink;
struct SequenceEntry;
}  // namespace detail

class TweenManager {
public:
    // The manager of `host` (made on first use).
    static TweenManager& For(engine::Host& host);
    // The manager of Host::Current(); EngineException when no Host is alive.
    static TweenManager& Current();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    engine::Host& host() const { return _host; }

    // The ease of new tweens without SetEase (OutQuad unless changed).
    Ease defaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    // Multiplies every tween's frame time; std::invalid_argument when negative or not finite.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    int Kill(const TweenTarget& target, bool complete = false);
    int Kill(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenTarget& target, bool withCallbacks = true);
    int Complete(const TweenId& id, bool withCallbacks = true);
    int Pause(const TweenTarget& target);
    int Pause(const TweenId& id);
    int Play(const TweenTarget& target);
    int Play(const TweenId& id);
    // An active, not yet complete tween on the target (and playing, when asked).
    bool IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying = false) const;
    bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying = false) const;
    int TotalPlayingTweens() const;
    int TotalActiveTweens() const;

    // One pass over the tweens, as the Tweens phase runs it (benchmarks call it directly).
    void Update(float deltaTime, float unscaledDeltaTime);

    // Makes a root tween around `plugin`; std::invalid_argument for a
    // negative or non-finite duration. The shortcuts build their plugins in
    // the tween's own storage instead (detail::MakeTween).
    Tween CreateTween(std::unique_ptr<detail::TweenPlugin> plugin, float duration, const TweenTarget& target = {});
    platform::tween::Sequence CreateSequence();

    // The two halves of making a tween whose plugin the caller builds in the
    // core (detail::MakeTween): a registered core without a plugin (the
    // duration checked as above), then the handle, bound to the target.
    std::shared_ptr<detail::TweenCore> NewTweenCore(float duration);
    Tween FinishTween(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target);

private:
    friend struct detail::HostLink;
    friend class TweenRef;
    explicit TweenManager(engine::Host& host);
    std::shared_ptr<detail::TweenCore> NewCore();
    // A dead root core (and its sequence's children) back to the free list,
    // unless something else still holds it.
    void Recycle(std::shared_ptr<detail::TweenCore>&& core);
    // Binds a tween to a target: it ends when the target's scene object is destroyed.
    void Bind(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target);
    void OnObjectDestroying(engine::ObjectId object);
    // The root tweens a lookup found, in a list kept for the next lookup
    // (a list per nested lookup; given back unless the manager died meanwhile).
    struct Found {
        Found(TweenManager& manager);
        ~Found();
        Found(Found&& other) noexcept
            : link(std::move(other.link)), manager(std::exchange(other.manager, nullptr)), list(std::move(other.list)) {}
        Found& operator=(Found&&) = delete;
        std::weak_ptr<detail::HostLink> link;
        TweenManager* manager;
        std::vector<std::shared_ptr<detail::TweenCore>> list;
    };
    template <class Match>
    Found Matching(Match&& match);

    // One subscription per scene object that tweens were bound to, kept
    // while it lives, with the tweens it ends (stale ones are dropped when
    // the next is bound).
    struct HookedTween {
        std::weak_ptr<detail::TweenCore> core;
        std::uint32_t generation = 0;
    };
    struct ObjectHook {
        engine::CallbackToken token;
        std::vector<HookedTween> tweens;
    };
    struct ObjectIdHash {
        std::size_t operator()(const engine::ObjectId& id) const {
            return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(id.generation) << 32) | id.index);
        }
    };

    engine::Host& _host;
    std::weak_ptr<detail::HostLink> _link;
    engine::CallbackToken _phaseToken;
    std::unordered_map<engine::ObjectId, ObjectHook, ObjectIdHash> _hooks;
    std::vector<std::shared_ptr<detail::TweenCore>> _roots;  // creation order; compacted after each pass
    std::vector<std::shared_ptr<detail::TweenCore>> _doomedSpare;  // the compaction's buffer, kept
    std::vector<std::shared_ptr<detail::TweenCore>> _free;  // reset cores for new tweens
    std::vector<std::vector<detail::SequenceEntry>> _freeTimelines;  // emptied entry lists for new sequences
    std::vector<std::vector<std::shared_ptr<detail::TweenCore>>> _freeFound;
    int _passDepth = 0;
    Ease _defaultEase = Ease::OutQuad;
    float _timeScale = 1.0f;
};

// The same operations on TweenManager::Current().
int Kill(const TweenTarget& target, bool complete = false);
int Kill(const TweenId& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const TweenTarget& target, bool withCallbacks = true);
int Complete(const TweenId& id, bool withCallbacks = true);
int Pause(const TweenTarget& target);
int Pause(const TweenId& id);
int Play(const TweenTarget& target);
int Play(const TweenId& id);
bool IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying = false);
bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying = false);
int TotalPlayingTweens();

}  // namespace platform::tween
