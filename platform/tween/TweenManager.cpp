#include "platform/tween/TweenManager.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/log/Debug.h"
#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::tween {

namespace detail {

// Lives in the Host's Tweens handler: when the Host frees its handlers (it is
// being destroyed), the link frees the Host's manager.
struct HostLink {
    TweenManager* manager = nullptr;
    ~HostLink();
};

}  // namespace detail

namespace {

// Never destroyed: a Host may outlive static destruction order.
std::vector<std::unique_ptr<TweenManager>>& Managers() {
    static auto* managers = new std::vector<std::unique_ptr<TweenManager>>();
    return *managers;
}

// Acts on each found tween still active when its turn comes (an earlier
// one's callbacks may have killed it) and counts them.
template <class Act>
int ForEachStillActive(const std::vector<std::shared_ptr<detail::TweenCore>>& found, Act act) {
    int count = 0;
    for (const auto& core : found) {
        if (!core->active) continue;
        act(*core);
        ++count;
    }
    return count;
}

}  // namespace

detail::HostLink::~HostLink() {
    if (manager == nullptr) return;
    auto& managers = Managers();
    auto it = std::find_if(managers.begin(), managers.end(), [this](const auto& m) { return m.get() == manager; });
    manager = nullptr;
    if (it == managers.end()) return;
    std::unique_ptr<TweenManager> doomed = std::move(*it);
    managers.erase(it);
}

TweenManager& TweenManager::For(engine::Host& host) {
    auto& managers = Managers();
    for (auto& manager : managers) {
        if (&manager->_host == &host && manager->_phaseToken.active()) return *manager;
    }
    // A manager left by a dead Host at the same address.
    std::vector<std::unique_ptr<TweenManager>> stale;
    for (auto& manager : managers) {
        if (&manager->_host == &host) stale.push_back(std::move(manager));
    }
    std::erase(managers, nullptr);
    stale.clear();
    managers.push_back(std::unique_ptr<TweenManager>(new TweenManager(host)));
    return *managers.back();
}

TweenManager& TweenManager::Current() { return For(engine::Host::Current()); }

TweenManager::TweenManager(engine::Host& host) : _host(host) {
    auto link = std::make_shared<detail::HostLink>();
    link->manager = this;
    _link = link;
    _phaseToken = host.AddPhaseHandler(engine::FramePhase::Tweens, [link] {
        if (link->manager == nullptr) return;
        const auto& time = link->manager->_host.Internal().time;
        link->manager->Update(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    if (auto link = _link.lock()) link->manager = nullptr;
    _phaseToken.Reset();
    std::vector<std::shared_ptr<detail::TweenCore>> roots;
    roots.swap(_roots);
}

void TweenManager::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("tween time scale must be finite and >= 0, got " + std::to_string(scale));
    _timeScale = scale;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++_passDepth;
    const std::size_t count = _roots.size();  // tweens made during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = _roots[i].get();  // kept alive: nothing is erased during a pass
        if (!core->active || core->parent != nullptr || !core->playing || core->complete) continue;
        if (!core->target.IsAlive()) {
            detail::KillTween(*core, false);
            continue;
        }
        const double dt = static_cast<double>(core->ignoreTimeScale ? unscaledDeltaTime : deltaTime) * _timeScale;
        try {
            detail::Advance(*core, dt);
        } catch (const std::exception& error) {
            platform::log::Debug::LogException(error, core->Context());
        } catch (...) {
            platform::log::Debug::LogException(std::current_exception(), core->Context());
        }
    }
    if (--_passDepth > 0) return;
    // A kept buffer: tweens end in most frames of play.
    std::vector<std::shared_ptr<detail::TweenCore>> doomed = std::move(_doomedSpare);
    doomed.clear();
    std::size_t kept = 0;
    for (auto& core : _roots) {
        if (core->active && core->parent == nullptr) {
            _roots[kept++] = std::move(core);
        } else {
            doomed.push_back(std::move(core));
        }
    }
    _roots.resize(kept);
    doomed.clear();  // after the list is whole again: captured objects may call back in
    if (doomed.capacity() > _doomedSpare.capacity()) _doomedSpare = std::move(doomed);
}

std::shared_ptr<detail::TweenCore> TweenManager::NewCore() {
    auto core = std::make_shared<detail::TweenCore>();
    core->manager = this;
    core->ease = _defaultEase;
    _roots.push_back(core);
    return core;
}

Tween TweenManager::CreateTween(std::unique_ptr<detail::TweenPlugin> plugin, float duration, const TweenTarget& target) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("tween duration must be finite and >= 0, got " + std::to_string(duration));
    if (!plugin) throw std::invalid_argument("CreateTween: no plugin");
    auto core = NewCore();
    core->plugin = std::move(plugin);
    core->duration = duration;
    Bind(core, target);
    return Tween(core);
}

Sequence TweenManager::CreateSequence() {
    auto core = NewCore();
    core->isSequence = true;
    core->ease = Ease::Linear;
    return Sequence(core);
}

void TweenManager::Bind(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target) {
    core->target = target;
    core->destroyToken.Reset();
    engine::SceneObject* object = target.sceneObject();
    if (object == nullptr) return;
    std::weak_ptr<detail::TweenCore> weak = core;
    core->destroyToken = object->OnDestroying().Add([weak](engine::SceneObject&) {
        if (auto alive = weak.lock(); alive && alive->active) detail::KillTween(detail::Root(*alive), false);
    });
}

template <class Match>
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(Match&& match) const {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto& core : _roots) {
        if (core->active && core->parent == nullptr && match(*core)) found.push_back(core);
    }
    return found;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    if (target.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.target == target; }),
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.id == id; }),
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachStillActive(Matching([](const detail::TweenCore&) { return true; }),
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::Complete(const TweenTarget& target, bool withCallbacks) {
    if (target.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.target == target && !c.complete; }),
                              [&](detail::TweenCore& core) { detail::CompleteTween(core, withCallbacks); });
}

int TweenManager::Complete(const TweenId& id, bool withCallbacks) {
    if (id.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.id == id && !c.complete; }),
                              [&](detail::TweenCore& core) { detail::CompleteTween(core, withCallbacks); });
}

int TweenManager::Pause(const TweenTarget& target) {
    if (target.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.target == target && c.playing && !c.complete; });
    for (auto& core : found) detail::PauseTween(*core);
    return static_cast<int>(found.size());
}

int TweenManager::Pause(const TweenId& id) {
    if (id.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.id == id && c.playing && !c.complete; });
    for (auto& core : found) detail::PauseTween(*core);
    return static_cast<int>(found.size());
}

int TweenManager::Play(const TweenTarget& target) {
    if (target.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.target == target && !c.playing && !c.complete; });
    for (auto& core : found) detail::PlayTween(*core);
    return static_cast<int>(found.size());
}

int TweenManager::Play(const TweenId& id) {
    if (id.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.id == id && !c.playing && !c.complete; });
    for (auto& core : found) detail::PlayTween(*core);
    return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying) const {
    if (target.IsEmpty()) return false;
    return std::any_of(_roots.begin(), _roots.end(), [&](const auto& c) {
        return c->active && c->parent == nullptr && !c->complete && (!alsoCheckIfPlaying || c->playing) &&
               c->target == target;
    });
}

bool TweenManager::IsTweening(const TweenId& id, bool alsoCheckIfPlaying) const {
    if (id.IsEmpty()) return false;
    return std::any_of(_roots.begin(), _roots.end(), [&](const auto& c) {
        return c->active && c->parent == nullptr && !c->complete && (!alsoCheckIfPlaying || c->playing) && c->id == id;
    });
}

int TweenManager::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(_roots.begin(), _roots.end(), [](const auto& c) {
        return c->active && c->parent == nullptr && c->playing && !c->complete;
    }));
}

int TweenManager::TotalActiveTweens() const {
    return static_cast<int>(std::count_if(_roots.begin(), _roots.end(),
                                          [](const auto& c) { return c->active && c->parent == nullptr; }));
}

int Kill(const TweenTarget& target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Kill(const TweenId& id, bool complete) { return TweenManager::Current().Kill(id, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
int Complete(const TweenTarget& target, bool withCallbacks) {
    return TweenManager::Current().Complete(target, withCallbacks);
}
int Complete(const TweenId& id, bool withCallbacks) { return TweenManager::Current().Complete(id, withCallbacks); }
int Pause(const TweenTarget& target) { return TweenManager::Current().Pause(target); }
int Pause(const TweenId& id) { return TweenManager::Current().Pause(id); }
int Play(const TweenTarget& target) { return TweenManager::Current().Play(target); }
int Play(const TweenId& id) { return TweenManager::Current().Play(id); }
bool IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying) {
    return TweenManager::Current().IsTweening(target, alsoCheckIfPlaying);
}
bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying) {
    return TweenManager::Current().IsTweening(id, alsoCheckIfPlaying);
}
int TotalPlayingTweens() { return TweenManager::Current().TotalPlayingTweens(); }

}  // namespace platform::tween
