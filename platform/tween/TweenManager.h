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

#include <functional>
#include <memory>
#include <vector>

namespace platform::engine {
class Host;
}

namespace platform::tween {

namespace detail {
class TweenPlugin;
struct HostLink;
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

    // Makes a root tween around `plugin` (the shortcuts and Tween::To use it);
    // std::invalid_argument for a negative or non-finite duration.
    Tween CreateTween(std::unique_ptr<detail::TweenPlugin> plugin, float duration, const TweenTarget& target = {});
    platform::tween::Sequence CreateSequence();

private:
    friend struct detail::HostLink;
    friend class TweenRef;
    explicit TweenManager(engine::Host& host);
    std::shared_ptr<detail::TweenCore> NewCore();
    // Binds a tween to a target: it ends when the target's scene object is destroyed.
    void Bind(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target);
    template <class Match>
    std::vector<std::shared_ptr<detail::TweenCore>> Matching(Match&& match) const;

    engine::Host& _host;
    std::weak_ptr<detail::HostLink> _link;
    engine::CallbackToken _phaseToken;
    std::vector<std::shared_ptr<detail::TweenCore>> _roots;  // creation order; compacted after each pass
    std::vector<std::shared_ptr<detail::TweenCore>> _doomedSpare;  // the compaction's buffer, kept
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
