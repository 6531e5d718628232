/*
 * Drives the engine frame by frame over the state held in HostImpl. Step advances time, then
 * either returns early because nothing is waiting or walks the phases, pairing built-in work with
 * registered handlers. Update and LateUpdate use two cached lists in creation order; noted changes
 * are merged in before the next walk, and a walk whose hooks change the lifecycle finishes by
 * checking each behaviour. The inStep flag refuses a nested Step or DestroyAllScenes. Live hosts
 * sit in one process-wide list whose last entry is the current host.
 */
#include "platform/engine/host/Host.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace platform::engine {

namespace detail {
void RegisterBuiltinComponents(ComponentRegistry& registry);
}

namespace {
// Kept in construction order, so the back is the current host. Being a function-local static, the
// vector exists before the first host registers, whatever the order of static initialisation.
std::vector<Host*>& LiveHosts() {
    static std::vector<Host*> hosts;
    return hosts;
}

// Runs one phase's built-in work so that nothing escapes the frame loop.
template <class F>
void Guarded(FramePhase phase, F&& work) {
    // A throw ends only the work passed in. If RunStarts threw out of the Update phase, RunUpdates
    // would be skipped for that frame, but the phase's handlers would still run.
    try {
        work();
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, ToString(phase));
    } catch (...) {
        platform::log::Debug::LogException(std::current_exception(), ToString(phase));
    }
}
}  // namespace

std::string_view ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::Dispatch: return "Dispatch";
        case FramePhase::Input: return "Input";
        case FramePhase::Update: return "Update";
        case FramePhase::Routines: return "Routines";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::Tick: return "Tick";
        case FramePhase::LateTick: return "LateTick";
        case FramePhase::LateUpdate: return "LateUpdate";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Render: return "Render";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

namespace detail {

HostImpl::HostImpl(Host& owner, HostOptions options) : self(owner) {
    clock = options.clock ? std::move(options.clock) : std::make_shared<SteadyClock>();
    // The clock's origin is arbitrary, so this first reading becomes the zero point that
    // Time::realtimeSinceStartup subtracts.
    clockStart = clock->Now();
    screenWidth = options.screenWidth;
    screenHeight = options.screenHeight;
    screenDpi = options.screenDpi;
    app.streamingAssetsPath = std::move(options.contentPath);
    app.persistentDataPath = std::move(options.persistentDataPath);
    // Each slot must be filled: the phase code indexes this array by the enum's value and
    // dereferences the entry without a null check.
    for (int i = 0; i < kFramePhaseCount; ++i) {
        phaseHandlers[i] = std::make_unique<CallbackList<>>(std::string(ToString(static_cast<FramePhase>(i))));
    }
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
    RegisterBuiltinComponents(registry);

    // Two scenes exist from the start. The first is listed as loaded and made active; the kept one
    // is in neither place and is found through keptScene.
    SceneRecord& initial = NewSceneRecord("Untitled", {});
    initial.loaded = initial.live = true;
    loadedOrder.push_back(initial.handle);
    activeScene = initial.handle;
    SceneRecord& kept = NewSceneRecord("DontDestroyOnLoad", {});
    kept.loaded = kept.live = kept.kept = true;
    keptScene = kept.handle;
}

HostImpl::~HostImpl() = default;

// Clears the phase's mask bit once its list reports no callbacks; AddPhaseHandler sets it.
// Dropping a token does not need to touch the mask: a bit may stay set for a while with no handler
// behind it, which costs a full frame but loses no call.
void HostImpl::RunPhaseHandlersListed(FramePhase which) {
    const CallbackList<>& handlers = *phaseHandlers[static_cast<int>(which)];
    if (handlers.MayHaveCallbacks()) {
        handlers.Invoke();
    } else {
        phaseHandlerMask &= ~(1u << static_cast<int>(which));
    }
}

// Lists each kind of work that makes Step run a full frame. A new kind of queued work must be
// added here, or idle frames would pass it by. Empty update lists count only while
// UpdateListsStand holds, and holes in `behaviours` need a full frame because Step compacts at its
// end.
bool HostImpl::FrameIsIdle() const {
    return phaseHandlerMask == 0 && !dispatcher.MayHaveQueued() && input.LatchIsIdle() && pendingStart.empty() &&
           UpdateListsStand() && updateList.empty() && lateUpdateList.empty() && pendingDestroy.empty() && sceneJobs.empty() &&
           behaviourHoles == 0;
}

void HostImpl::RunStarts() {
    if (pendingStart.empty()) return;
    startScratch.swap(pendingStart);  // behaviours enabled from here on start next frame
    for (auto& ref : startScratch) {
        Behaviour* behaviour = ref.Get();
        if (behaviour == nullptr) continue;
        // Cleared before the checks below, so a behaviour skipped here is not left marked as
        // queued.
        behaviour->_startQueued = false;
        if (behaviour->_started || !behaviour->_onEnableCalled || behaviour->_destroying) continue;
        // Set before Start runs, so the Update walk later in this same phase already accepts the
        // behaviour.
        behaviour->_started = true;
        LifecycleChanged();
        NoteUpdateListChange(*behaviour);  // joins the update walk
        CallHook(*behaviour, [behaviour] { behaviour->Start(); });
    }
    startScratch.clear();
}

// Records a behaviour at most once, storing its position in the change list so that ForgetListed
// can find it without a search. Nothing is noted while the lists are stale, since the rebuild
// reads every behaviour anyway.
void HostImpl::NoteUpdateListChange(Behaviour& behaviour) {
    if (updateListsStale || behaviour._listChangeSlot != Behaviour::kNotNoted) return;
    // Past a quarter of all behaviours, one walk over them is cheaper than the merge.
    if (updateListChanges.size() >= 256 && updateListChanges.size() * 4 >= behaviours.size()) {
        // With 1000 behaviours this happens once 256 changes are noted (256 * 4 = 1024), with 2000
        // once 500 are. Below 256 changes the merge is used however few behaviours there are.
        updateListsStale = true;
        ClearUpdateListChanges();
        return;
    }
    behaviour._listChangeSlot = updateListChanges.size();
    updateListChanges.push_back(&behaviour);
}

void HostImpl::ClearUpdateListChanges() {
    for (Behaviour* behaviour : updateListChanges) {
        if (behaviour != nullptr) behaviour->_listChangeSlot = Behaviour::kNotNoted;
    }
    updateListChanges.clear();
}

// Removes the raw pointers to this behaviour from the change list and both update lists. Entries
// are nulled, not erased: erasing would shift the slots other behaviours remember and the
// positions a running walk counts by.
void HostImpl::ForgetListed(Behaviour& behaviour) {
    if (behaviour._listChangeSlot != Behaviour::kNotNoted) {
        updateListChanges[behaviour._listChangeSlot] = nullptr;
        behaviour._listChangeSlot = Behaviour::kNotNoted;
    }
    if (updateListsStale) return;  // rebuilt from the live behaviours before the next walk
    const auto forget = [&](std::vector<UpdateEntry>& list) {
        // The search relies on the list being sorted by index, which holds because a nulled entry
        // keeps its index. The pointer is compared too, as the search may land on a later
        // neighbour when this behaviour is not listed.
        const auto at = std::lower_bound(list.begin(), list.end(), behaviour._walkIndex,
                                         [](const UpdateEntry& entry, std::size_t index) { return entry.index < index; });
        if (at != list.end() && at->behaviour == &behaviour) {
            at->behaviour = nullptr;
            updateListHoles = true;
        }
    };
    forget(updateList);
    forget(lateUpdateList);
}

void HostImpl::MergeUpdateListChanges(std::vector<UpdateEntry>& list, const std::vector<Behaviour*>& changed,
                                      bool late) {
    // Both in creation order: the kept entries not changed, and the changed
    // behaviours that belong in the list now.
    std::vector<UpdateEntry>& merged = updateListScratch;
    // For example, the list holds indices 2, 5 and 9, while 5 was disabled and 7 enabled. Entry 2
    // is kept, entry 5 is left to its change, and before 9 the changes are taken: 5 is no longer
    // listed, 7 is. The result is 2, 7, 9.
    merged.clear();
    merged.reserve(list.size() + changed.size());
    std::size_t next = 0;
    const auto takeChangedBefore = [&](std::size_t index) {
        for (; next < changed.size() && changed[next]->_walkIndex < index; ++next) {
            if (Listed(*changed[next], late)) merged.push_back({changed[next]->_walkIndex, changed[next]});
        }
    };
    for (const UpdateEntry& entry : list) {
        if (entry.behaviour == nullptr) continue;
        takeChangedBefore(entry.index);
        if (next < changed.size() && changed[next] == entry.behaviour) continue;  // decided by the change
        merged.push_back(entry);
    }
    // The largest index takes in the changes that lie beyond the last kept entry.
    takeChangedBefore(~std::size_t{0});
    // The old storage goes to the scratch vector, to be reused by the next merge.
    list.swap(merged);
}

// Brings both lists up to date, either by a walk over all behaviours when they are stale or by
// merging the noted changes. It replaces the lists' contents, so it must not run while a walk is
// reading them.
void HostImpl::RebuildUpdateLists() {
    if (updateListsStale) {
        ClearUpdateListChanges();
        updateList.clear();
        lateUpdateList.clear();
        for (Behaviour* behaviour : behaviours) {
            if (behaviour == nullptr) continue;
            if (Listed(*behaviour, false)) updateList.push_back({behaviour->_walkIndex, behaviour});
            if (Listed(*behaviour, true)) lateUpdateList.push_back({behaviour->_walkIndex, behaviour});
        }
    } else {
        std::vector<Behaviour*>& changed = updateListChangeScratch;
        changed.clear();
        std::copy_if(updateListChanges.begin(), updateListChanges.end(), std::back_inserter(changed),
                     [](const Behaviour* behaviour) { return behaviour != nullptr; });
        ClearUpdateListChanges();
        // Changes were noted in the order they happened, while the merge needs creation order.
        std::sort(changed.begin(), changed.end(),
                  [](const Behaviour* a, const Behaviour* b) { return a->_walkIndex < b->_walkIndex; });
        MergeUpdateListChanges(updateList, changed, false);
        MergeUpdateListChanges(lateUpdateList, changed, true);
    }
    updateListsStale = false;
    updateListHoles = false;
}

// The slow walk, which decides for each behaviour just before its call. The vector is indexed
// afresh each round because a hook may add behaviours and move its storage; those added lie past
// `end` and wait for the next pass.
void HostImpl::RunUpdatesChecked(bool late, std::size_t from, std::size_t end) {
    // Enabled implies an object active in the hierarchy whenever no hook that
    // changes either is running, as between two updates: the objects
    // themselves are not read.
    for (std::size_t i = from; i < end; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour == nullptr || behaviour->_destroying || !behaviour->_started || !behaviour->_onEnableCalled) continue;
        if (late ? behaviour->_emptyLateUpdate : behaviour->_emptyUpdate) continue;
        if (late) {
            CallHook(*behaviour, [behaviour] { behaviour->LateUpdate(); });
        } else {
            CallHook(*behaviour, [behaviour] { behaviour->Update(); });
        }
    }
}

void HostImpl::RunUpdates(bool late) {
    ++walkDepth;  // no compaction: indices into `behaviours` hold for the walk
    const std::size_t end = behaviours.size();
    // Another walk is already under way and may be reading the cached lists, so this one neither
    // rebuilds nor uses them.
    if (walkDepth != 1) {
        RunUpdatesChecked(late, 0, end);
        --walkDepth;
        return;
    }
    if (!UpdateListsStand()) RebuildUpdateLists();
    const std::vector<UpdateEntry>& list = late ? lateUpdateList : updateList;
    if (list.empty()) {  // no hook runs, so nothing can change under the walk
        --walkDepth;
        return;
    }
    // While nothing is enabled, disabled, started or destroyed, the list is
    // exactly what the checked walk would call. Once a hook changes that,
    // the rest of the walk goes back to checking each behaviour, from the
    // one after the last called (entries of the list may be freed by then).
    // The walk's hook slot names the object whose update runs, so the hook
    // checks see it without a push and pop per call.
    const std::uint64_t epoch = g_lifecycleEpoch;
    // Held as an index, not a reference, because a nested push may move the vector's storage.
    const std::size_t slot = hookObjects.size();
    hookObjects.push_back(nullptr);
    std::size_t next = 0;  // creation-order position after the last called
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (g_lifecycleEpoch != epoch) break;
        Behaviour* behaviour = list[i].behaviour;
        // Set before the call, so a fallback never repeats the behaviour that caused it: if the
        // one at index 4 changes the lifecycle, checking resumes at 5.
        next = list[i].index + 1;
        if (behaviour == nullptr) continue;  // freed since the lists stood
        hookObjects[slot] = behaviour->_gameObject;
        try {
            if (late) {
                behaviour->LateUpdate();
            } else {
                behaviour->Update();
            }
        } catch (const std::exception& error) {
            platform::log::Debug::LogException(error, hookObjects[slot]->name());
        } catch (...) {
            platform::log::Debug::LogException(std::current_exception(), hookObjects[slot]->name());
        }
    }
    hookObjects.pop_back();
    // Also needed after the last list entry: its hook may have enabled an already started
    // behaviour further on, which then still runs in this pass.
    if (g_lifecycleEpoch != epoch && next < end) RunUpdatesChecked(late, next, end);
    --walkDepth;
}

}  // namespace detail

Host::Host(HostOptions options) : _impl(std::make_unique<detail::HostImpl>(*this, std::move(options))) {
    // Registered only once the implementation is built, so a constructor that throws leaves no
    // dangling entry.
    LiveHosts().push_back(this);
}

Host::~Host() {
    // The host is still registered while its scenes go, so hooks that reach for Host::Current()
    // find one.
    try {
        _impl->DestroyAllScenes();
    } catch (const std::exception& error) {
        platform::log::Debug::LogException(error, "Host");
    }
    // Removed by value, so hosts may be destroyed in any order; if this was the newest, the one
    // built before it becomes current again.
    std::erase(LiveHosts(), this);
}

void Host::DestroyAllScenes() {
    if (_impl->inStep) throw EngineException("Host::DestroyAllScenes called from inside a frame");
    _impl->DestroyAllScenes();
}

Host& Host::Current() {
    Host* host = TryCurrent();
    if (host == nullptr) throw EngineException("No engine Host is alive");
    return *host;
}

Host* Host::TryCurrent() {
    auto& hosts = LiveHosts();
    return hosts.empty() ? nullptr : hosts.back();
}

void Host::Step(float dt) {
    // Checked before anything changes, so a refused step leaves time and the frame count as they
    // were.
    if (!std::isfinite(dt) || dt < 0.0f) throw std::invalid_argument("Host::Step: dt must be finite and >= 0, got " + std::to_string(dt));
    detail::HostImpl& impl = *_impl;
    if (impl.inStep) throw EngineException("Host::Step called from inside a frame");
    impl.inStep = true;

    detail::TimeState& time = impl.time;
    // Time moves ahead of the idle check, so idle frames count too. With dt 0.02 and a time scale
    // of 0.5, deltaTime and time gain 0.01 while unscaledTime gains 0.02.
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;

    if (impl.FrameIsIdle()) {
        impl.phase = FramePhase::Render;  // where a full frame ends
        impl.inStep = false;
        return;
    }

    auto run = [&impl](FramePhase phase, auto&& builtIn) {
        impl.phase = phase;
        Guarded(phase, builtIn);
        impl.RunPhaseHandlers(phase);
    };
    auto none = [] {};
    run(FramePhase::Dispatch, [&impl] { impl.dispatcher.Drain(); });
    run(FramePhase::Input, [&impl] { impl.input.Latch(); });
    run(FramePhase::Update, [&impl] {
        // Starts come first, so a behaviour gets Start and its first Update in the same frame.
        impl.RunStarts();
        impl.RunUpdates(false);
    });
    run(FramePhase::Routines, none);
    run(FramePhase::Tweens, none);
    run(FramePhase::Tick, none);
    run(FramePhase::LateTick, none);
    run(FramePhase::LateUpdate, [&impl] { impl.RunUpdates(true); });
    // Written out because the order is reversed here: handlers run before the built-in work, so
    // what they queue for destruction goes in this same frame.
    impl.phase = FramePhase::EndOfFrame;
    impl.RunPhaseHandlers(FramePhase::EndOfFrame);
    Guarded(FramePhase::EndOfFrame, [&impl] {
        impl.RunPendingDestroys();
        impl.RunSceneJobs();
    });
    run(FramePhase::Render, none);

    // Compaction moves behaviours to new positions, so it waits until the frame's walks are over.
    impl.CompactBehaviours();
    impl.inStep = false;
}

PhaseHandlerToken Host::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    int index = static_cast<int>(phase);
    if (index < 0 || index >= kFramePhaseCount) throw std::invalid_argument("unknown frame phase");
    if (!handler) throw std::invalid_argument("AddPhaseHandler: empty handler");
    PhaseHandlerToken token = _impl->phaseHandlers[index]->Add(std::move(handler));
    // Without this bit FrameIsIdle could report an idle frame and the new handler would not be
    // called.
    _impl->phaseHandlerMask |= 1u << index;
    return token;
}

bool Host::inFrame() const { return _impl->inStep; }
FramePhase Host::currentPhase() const { return _impl->phase; }
InputDevice& Host::Input() { return _impl->input; }
platform::dispatch::MainThreadDispatcher& Host::Dispatcher() { return _impl->dispatcher; }
ComponentRegistry& Host::Components() { return _impl->registry; }
ApplicationInfo& Host::Application() { return _impl->app; }
const IClock& Host::Clock() const { return *_impl->clock; }

void Host::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
    _impl->screenWidth = width;
    _impl->screenHeight = height;
}

void Host::SetScreenDpi(float dpi) {
    // The negated comparison also refuses NaN, for which every ordering test is false.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) throw std::invalid_argument("screen dpi must be positive");
    _impl->screenDpi = dpi;
}

void Host::SetScreenSafeArea(Rect area) {
    if (!(area.width > 0.0f) || !(area.height > 0.0f)) throw std::invalid_argument("screen safe area must have a positive size");
    _impl->safeArea = area;
}

void Host::SetPaused(bool paused) {
    if (_impl->paused == paused) return;
    // Stored before the hooks run, so a hook that asks isPaused() sees the new state, and one that
    // sets the same state again returns at once.
    _impl->paused = paused;
    _impl->ForEachActiveBehaviour([this, paused](Behaviour& behaviour) {
        _impl->CallHook(behaviour, [&behaviour, paused] { behaviour.OnApplicationPause(paused); });
    });
}

void Host::SetFocused(bool focused) {
    if (_impl->focused == focused) return;
    // Stored first for the same reason as in SetPaused.
    _impl->focused = focused;
    _impl->ForEachActiveBehaviour([this, focused](Behaviour& behaviour) {
        _impl->CallHook(behaviour, [&behaviour, focused] { behaviour.OnApplicationFocus(focused); });
    });
}

bool Host::isPaused() const { return _impl->paused; }
bool Host::isFocused() const { return _impl->focused; }
bool Host::quitRequested() const { return _impl->quitRequested; }

}  // namespace platform::engine
