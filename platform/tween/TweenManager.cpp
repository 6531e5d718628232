/*
 * Holds the tween cores of a Host in one list, _roots, and takes them from creation to reuse.
 * NewCore puts a fresh or reused core in the list, Bind ties it to a target, and Update advances
 * it by the frame time. A killed core stays in the list until the outermost Update compacts it and
 * hands the dead ones to Recycle. Since a core's memory serves later tweens, its generation tells
 * an old tween from its successor. Callbacks may call back in, so lists are made whole before
 * captured objects are released.
 */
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

// Runs when the last copy of the link goes, normally with the phase handler that captured it. If
// the manager was destroyed first, its destructor has already nulled the pointer, so nothing is
// freed twice.
detail::HostLink::~HostLink() {
    if (manager == nullptr) return;
    auto& managers = Managers();
    auto it = std::find_if(managers.begin(), managers.end(), [this](const auto& m) { return m.get() == manager; });
    manager = nullptr;
    if (it == managers.end()) return;
    // The manager leaves the list before it dies, because its destructor releases captured objects
    // and one of them may call For.
    std::unique_ptr<TweenManager> doomed = std::move(*it);
    managers.erase(it);
}

// Matches on the Host's address and also asks that the phase handler is still registered, because
// a new Host can be allocated where a dead one stood.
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

// The handler's lambda ends up as the lasting owner of the link. _link is weak, so the manager
// does not keep alive the object whose destruction frees it.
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

// The order matters. Nulling the link first stops the phase handler and keeps a Found still in use
// from returning its list here. The roots are swapped into a local so that captures which call
// back in as they die see an empty list and members that still exist.
TweenManager::~TweenManager() {
    if (auto link = _link.lock()) link->manager = nullptr;
    _phaseToken.Reset();
    _hooks.clear();
    std::vector<std::shared_ptr<detail::TweenCore>> roots;
    roots.swap(_roots);
}

void TweenManager::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("tween time scale must be finite and >= 0, got " + std::to_string(scale));
    _timeScale = scale;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Counts nested passes, since a callback may call Update itself. Only the outermost pass
    // compacts the list, so the indices of an outer loop stay valid.
    ++_passDepth;
    const std::size_t count = _roots.size();  // tweens made during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh each time: a callback that makes a tween may grow _roots and move its
        // storage, but the core itself stays where it is.
        detail::TweenCore* core = _roots[i].get();  // kept alive: nothing is erased during a pass
        if (!core->active || core->parent != nullptr || !core->playing || core->complete) continue;
        // Asked before every step because Bind hooks only targets that have a scene object; other
        // targets that die are noticed here.
        if (!core->target.IsAlive()) {
            detail::KillTween(*core, false);
            continue;
        }
        // A frame of 0.02 at a manager time scale of 0.5 gives 0.01. The manager's scale also
        // applies to tweens that ignore the engine's time scale.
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
    // The buffer is kept between frames, so a frame where tweens end does not
    // allocate; a clean-up nested in this one (from a freed capture) takes
    // an empty one of its own.
    std::vector<std::shared_ptr<detail::TweenCore>> doomed = std::move(_doomedSpare);
    doomed.clear();
    std::size_t kept = 0;
    // Keeps live roots in creation order: from A, dead B and C, A stays in slot 0, C moves to slot
    // 1 and the list shrinks to 2. Moving an entry onto itself is harmless for shared_ptr.
    for (auto& core : _roots) {
        if (core->active && core->parent == nullptr) {
            _roots[kept++] = std::move(core);
        } else {
            doomed.push_back(std::move(core));
        }
    }
    _roots.resize(kept);
    // After the list is whole again: captured objects may call back in.
    // Children leave the list when they join a sequence and stay with it.
    for (auto& core : doomed) {
        if (core->parent == nullptr) {
            Recycle(std::move(core));
        } else {
            // The sequence's entries still own the child, so only this reference is dropped; the
            // child is recycled with its sequence.
            core.reset();
        }
    }
    doomed.clear();
    if (doomed.capacity() > _doomedSpare.capacity()) _doomedSpare = std::move(doomed);
}

namespace {
// Enough for the tweens that end in a busy stretch of frames; more are freed.
constexpr std::size_t kMaxFreeCores = 1024;
}  // namespace

// Resets a dead core in place for the next tween. A sequence's children go through the same steps
// before the sequence itself is reset, so nested sequences are taken apart from the inside out.
void TweenManager::Recycle(std::shared_ptr<detail::TweenCore>&& core) {
    // Held elsewhere (a lookup's list, a handle's call in progress): freed by its last holder.
    if (core.use_count() != 1 || _free.size() >= kMaxFreeCores) {
        core.reset();
        return;
    }
    detail::TweenCore& doomed = *core;
    // Kept in a local because construct_at below resets the field. The number must go on rising
    // across reuses, say from 4 to 5: weak references do not count in use_count, so a hook may
    // still point at this core and would otherwise take the new tween for the old one.
    const std::uint32_t generation = doomed.generation + 1;
    doomed.generation = generation;  // handles of the old tween answer "gone" from here on
    doomed.active = false;
    for (auto& entry : doomed.entries) {
        if (entry.tween) Recycle(std::move(entry.tween));
    }
    // A fresh core in the same place. The old callbacks' captures die here
    // and may call back in: the core is in no list meanwhile. A sequence's
    // entry list is kept, with its capacity, for the next sequence.
    std::vector<detail::SequenceEntry> entries = std::move(doomed.entries);
    entries.clear();
    std::destroy_at(&doomed);
    std::construct_at(&doomed);
    if (entries.capacity() > 0 && _freeTimelines.size() < kMaxFreeCores) _freeTimelines.push_back(std::move(entries));
    doomed.generation = generation;
    doomed.active = false;
    doomed.playing = false;
    _free.push_back(std::move(core));
}

// A reused core needs active and playing set by hand because Recycle left both false. The core
// joins _roots at once, before it has a plugin or target.
std::shared_ptr<detail::TweenCore> TweenManager::NewCore() {
    std::shared_ptr<detail::TweenCore> core;
    if (_free.empty()) {
        core = std::make_shared<detail::TweenCore>();
    } else {
        core = std::move(_free.back());
        _free.pop_back();
        core->active = true;
        core->playing = true;
    }
    core->manager = this;
    core->ease = _defaultEase;
    _roots.push_back(core);
    return core;
}

// The check comes before NewCore, so a rejected duration leaves no half-made core in _roots.
std::shared_ptr<detail::TweenCore> TweenManager::NewTweenCore(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("tween duration must be finite and >= 0, got " + std::to_string(duration));
    auto core = NewCore();
    core->duration = duration;
    return core;
}

Tween TweenManager::FinishTween(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target) {
    Bind(core, target);
    return Tween(core);
}

Tween TweenManager::CreateTween(std::unique_ptr<detail::TweenPlugin> plugin, float duration, const TweenTarget& target) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("tween duration must be finite and >= 0, got " + std::to_string(duration));
    if (!plugin) throw std::invalid_argument("CreateTween: no plugin");
    auto core = NewTweenCore(duration);
    core->plugin.Adopt(std::move(plugin));
    return FinishTween(core, target);
}

Sequence TweenManager::CreateSequence() {
    auto core = NewCore();
    if (!_freeTimelines.empty()) {
        core->entries = std::move(_freeTimelines.back());
        _freeTimelines.pop_back();
    }
    core->isSequence = true;
    // Replaces the default ease that NewCore has just set, so SetDefaultEase does not affect new
    // sequences.
    core->ease = Ease::Linear;
    return Sequence(core);
}

// May be called again for a bound core. The old object's record stays behind, but hookedObject no
// longer names that object, so the record is ignored when the object is destroyed.
void TweenManager::Bind(const std::shared_ptr<detail::TweenCore>& core, const TweenTarget& target) {
    core->target = target;
    core->hookedObject = {};
    engine::SceneObject* object = target.sceneObject();
    if (object == nullptr) return;
    const engine::ObjectId key = object->instanceId();
    auto [it, added] = _hooks.try_emplace(key);
    ObjectHook& hook = it->second;
    if (added) {
        hook.token = object->OnDestroying().Add([this, key](engine::SceneObject&) { OnObjectDestroying(key); });
    }
    // hookedObject was cleared above, so binding to the same object again drops the earlier record
    // here and no tween is listed twice. The sweep also keeps the list of a long-lived object from
    // growing with finished tweens.
    std::erase_if(hook.tweens, [&key](const HookedTween& hooked) {
        auto alive = hooked.core.lock();
        return !alive || alive->generation != hooked.generation || !alive->active || alive->hookedObject != key;
    });
    core->hookedObject = key;
    hook.tweens.push_back({core, core->generation});
}

void TweenManager::OnObjectDestroying(engine::ObjectId object) {
    auto it = _hooks.find(object);
    if (it == _hooks.end()) return;
    // The record goes first: kill callbacks may bind new tweens.
    std::vector<HookedTween> hooked = std::move(it->second.tweens);
    _hooks.erase(it);
    for (const HookedTween& entry : hooked) {
        auto alive = entry.core.lock();
        if (!alive || alive->generation != entry.generation || !alive->active || alive->hookedObject != object) continue;
        // Kills the root, so a tween inside a sequence takes the whole sequence with it.
        detail::KillTween(detail::Root(*alive), false);
    }
}

TweenManager::Found::Found(TweenManager& owner) : link(owner._link), manager(&owner) {
    if (owner._freeFound.empty()) return;
    list = std::move(owner._freeFound.back());
    owner._freeFound.pop_back();
}

TweenManager::Found::~Found() {
    list.clear();  // the roots still hold them: nothing dies here
    if (manager == nullptr) return;
    // A callback may have destroyed the manager, so the raw pointer is used only once the link
    // confirms it.
    auto alive = link.lock();
    if (!alive || alive->manager != manager || list.capacity() == 0) return;
    manager->_freeFound.push_back(std::move(list));
}

// Collects strong references first and leaves acting to the caller, so callbacks may change _roots
// and Recycle will not reuse a core while it is in the list. Dead cores awaiting compaction are
// left out.
template <class Match>
TweenManager::Found TweenManager::Matching(Match&& match) {
    Found found(*this);
    for (const auto& core : _roots) {
        if (core->active && core->parent == nullptr && match(*core)) found.list.push_back(core);
    }
    return found;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    // An empty target means no match, not every tween without a target.
    if (target.IsEmpty()) return 0;
    // The temporary Found lives until the return expression ends, so its list outlasts the
    // callbacks. Tweens that are complete but still active are killed and counted too.
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.target == target; }).list,
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    if (id.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.id == id; }).list,
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::KillAll(bool complete) {
    // Takes paused and completed tweens as well. Tweens made by the kill callbacks are not in the
    // list and survive.
    return ForEachStillActive(Matching([](const detail::TweenCore&) { return true; }).list,
                              [&](detail::TweenCore& core) { detail::KillTween(core, complete); });
}

int TweenManager::Complete(const TweenTarget& target, bool withCallbacks) {
    if (target.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.target == target && !c.complete; });
    return ForEachStillActive(found.list,
                              [&](detail::TweenCore& core) { detail::CompleteTween(core, withCallbacks); });
}

int TweenManager::Complete(const TweenId& id, bool withCallbacks) {
    if (id.IsEmpty()) return 0;
    return ForEachStillActive(Matching([&](const detail::TweenCore& c) { return c.id == id && !c.complete; }).list,
                              [&](detail::TweenCore& core) { detail::CompleteTween(core, withCallbacks); });
}

int TweenManager::Pause(const TweenTarget& target) {
    if (target.IsEmpty()) return 0;
    // Filtering on playing leaves out tweens that are already paused: of three unfinished matches
    // with one paused, 2 is returned.
    auto found = Matching([&](const detail::TweenCore& c) { return c.target == target && c.playing && !c.complete; });
    for (auto& core : found.list) detail::PauseTween(*core);
    return static_cast<int>(found.list.size());
}

int TweenManager::Pause(const TweenId& id) {
    if (id.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.id == id && c.playing && !c.complete; });
    for (auto& core : found.list) detail::PauseTween(*core);
    return static_cast<int>(found.list.size());
}

int TweenManager::Play(const TweenTarget& target) {
    if (target.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.target == target && !c.playing && !c.complete; });
    for (auto& core : found.list) detail::PlayTween(*core);
    return static_cast<int>(found.list.size());
}

int TweenManager::Play(const TweenId& id) {
    if (id.IsEmpty()) return 0;
    auto found = Matching([&](const detail::TweenCore& c) { return c.id == id && !c.playing && !c.complete; });
    for (auto& core : found.list) detail::PlayTween(*core);
    return static_cast<int>(found.list.size());
}

bool TweenManager::IsTweening(const TweenTarget& target, bool alsoCheckIfPlaying) const {
    if (target.IsEmpty()) return false;
    // Scans _roots directly, without a Found, and stops at the first match. The active test
    // matters because killed tweens stay in the list until the next clean-up.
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

// Unlike TotalPlayingTweens, includes paused and completed roots: with two playing, one paused and
// one complete but not killed, this gives 4 and the other 2.
int TweenManager::TotalActiveTweens() const {
    return static_cast<int>(std::count_if(_roots.begin(), _roots.end(),
                                          [](const auto& c) { return c->active && c->parent == nullptr; }));
}

// The manager is looked up on each call, since the current Host can change; even a query makes one
// on first use.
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
