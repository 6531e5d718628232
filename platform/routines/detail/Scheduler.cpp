#include "platform/routines/detail/Scheduler.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/log/Debug.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::routines::detail {

using platform::engine::Behaviour;
using platform::engine::FramePhase;
using platform::engine::Host;
using platform::engine::SceneObject;

namespace {

// Absorbs the rounding of float frame times summed into the host's clock, so
// that 0.7 s are over after two frames of 0.35 s.
constexpr double kTimeTolerance = 1e-6;

struct RegistryEntry {
    Host* host;
    std::weak_ptr<Scheduler> scheduler;
};

// A host's scheduler dies with the host (its phase handlers own it), so a
// dead entry is one whose host is gone, even if a new host took its address.
std::vector<RegistryEntry>& Registry() {
    static std::vector<RegistryEntry> registry;
    std::erase_if(registry, [](const RegistryEntry& entry) { return entry.scheduler.expired(); });
    return registry;
}

}  // namespace

std::shared_ptr<Scheduler> Scheduler::Find(Host& host) {
    for (const RegistryEntry& entry : Registry()) {
        if (entry.host == &host) return entry.scheduler.lock();
    }
    return nullptr;
}

std::shared_ptr<Scheduler> Scheduler::For(Host& host) {
    if (auto existing = Find(host)) return existing;
    auto scheduler = std::make_shared<Scheduler>(host);
    scheduler->Hook();
    Registry().push_back({&host, scheduler});
    return scheduler;
}

void Scheduler::Hook() {
    auto self = shared_from_this();
    _routinesPhase = _host.AddPhaseHandler(FramePhase::Routines, [self] { self->RunPass<Pass::Routines>(); });
    _endOfFramePhase = _host.AddPhaseHandler(FramePhase::EndOfFrame, [self] { self->RunPass<Pass::EndOfFrame>(); });
}

Scheduler::~Scheduler() {
    // Normally empty: every owner's object was destroyed before the host's
    // phase handlers (which own this) go.
    for (auto& entry : _entries) FreeFrame(entry);
    for (auto& entry : _started) FreeFrame(entry);
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine, RoutineLifetime lifetime) {
    if (!routine) throw std::invalid_argument("StartRoutine: the routine is empty (moved from or default-made)");
    SceneObject& object = owner.gameObject();
    if (owner.IsBeingDestroyed()) {
        platform::log::Debug::LogWarning("Routine not started: its owner is being destroyed", object.name());
        return {};
    }
    if (lifetime == RoutineLifetime::UntilDeactivated && !owner.isActiveAndEnabled()) {
        platform::log::Debug::LogWarning("Routine not started: its owner is not active and enabled", object.name());
        return {};
    }

    std::unique_ptr<Cold> cold;
    if (!_spareCold.empty()) {
        cold = std::move(_spareCold.back());
        _spareCold.pop_back();
    } else {
        cold = std::make_unique<Cold>();
    }
    cold->owner = &owner;
    cold->ownerName = object.name();
    cold->enableCount = owner.enableCount();
    DepthGuard guard(*this);
    Entry& entry = _started.emplace_back();
    entry.id = ++_nextId;
    entry.root = routine.Release();
    entry.cold = std::move(cold);
    entry.lifetime = lifetime;
    entry.cold->destroyToken = object.OnDestroying().Add([this, id = entry.id](SceneObject&) {
        DepthGuard inner(*this);
        if (Entry* found = FindEntry(id)) Kill(*found);
    });

    RoutineHandle handle(weak_from_this(), entry.id);
    Resume(entry, entry.root, Now());
    return handle;
}

bool Scheduler::Stop(const RoutineHandle& handle, const Behaviour* owner) {
    if (handle._scheduler.lock().get() != this) return false;
    DepthGuard guard(*this);
    Entry* entry = FindEntry(handle._id);
    if (entry == nullptr || !entry->alive) return false;
    if (owner != nullptr && entry->cold->owner.id() != owner->instanceId()) return false;
    Kill(*entry);
    return true;
}

void Scheduler::StopAll(const Behaviour& owner) {
    DepthGuard guard(*this);
    // Kill may run routine code that starts more: those go on running.
    for (Entry& entry : _entries) {
        if (entry.alive && entry.cold->owner.id() == owner.instanceId()) Kill(entry);
    }
    const std::size_t started = _started.size();
    for (std::size_t i = 0; i < started; ++i) {
        Entry& entry = _started[i];
        if (entry.alive && entry.cold->owner.id() == owner.instanceId()) Kill(entry);
    }
}

bool Scheduler::IsRunning(const RoutineHandle& handle, const Behaviour* owner) const {
    if (handle._scheduler.lock().get() != this) return false;
    const Entry* entry = FindEntry(handle._id);
    if (entry == nullptr || !entry->alive) return false;
    return owner == nullptr || entry->cold->owner.id() == owner->instanceId();
}

template <Scheduler::Pass pass>
void Scheduler::RunPass() {
    if constexpr (pass == Pass::EndOfFrame) {
        if (!_endOfFrameWanted) return;
        _endOfFrameWanted = false;
    }
    DepthGuard guard(*this);
    // Nothing a routine does moves the host's frame or clock within a pass.
    const Moment now = Now();
    const int frame = now.frame;
    // Started during the pass (in _started): first resumed in the next pass.
    Entry* const end = _entries.data() + _entries.size();
    for (Entry* next = _entries.data(); next != end; ++next) {
        Entry& entry = *next;
        if (!entry.alive) continue;
        const RoutinePromise::Handle leaf = Leaf(entry.root);
        Wait& wait = leaf.promise()._wait;
        if (wait.kind == WaitKind::NextFrame) {
            // The common wait, decided here: no outside code runs to find out.
            if (pass == Pass::Routines && OwnerMayRun(entry) && wait.frame < frame) Resume(entry, leaf, now);
            continue;
        }
        const bool endOfFrame = wait.kind == WaitKind::EndOfFrame;
        if ((pass == Pass::EndOfFrame) != endOfFrame) continue;  // the other pass's business
        if (!OwnerMayRun(entry)) continue;
        // A predicate may stop this routine (or free its owner): keep the frame until it returns.
        entry.running = true;
        const bool ready = IsReady(leaf.promise(), pass, frame);
        entry.running = false;
        if (!entry.alive) {
            FreeFrame(entry);
            continue;
        }
        if (!ready) {
            if (endOfFrame) _endOfFrameWanted = true;
            continue;
        }
        // Only a predicate runs outside code that could have changed the owner.
        if (wait.kind != WaitKind::Predicate || OwnerMayRun(entry)) Resume(entry, Leaf(entry.root), now);
    }
}

Behaviour* Scheduler::CheckOwner(Entry& entry) {
    Behaviour* owner = entry.cold->owner.Get();
    bool keep = owner != nullptr && !owner->IsBeingDestroyed();
    if (keep && entry.lifetime == RoutineLifetime::UntilDeactivated) {
        keep = owner->isActiveAndEnabled() && owner->enableCount() == entry.cold->enableCount;
    }
    if (keep) return owner;
    Kill(entry);
    return nullptr;
}

bool Scheduler::OwnerMayRun(Entry& entry) {
    const std::uint64_t epoch = platform::engine::detail::g_lifecycleEpoch;
    if (entry.checkedEpoch == epoch) return true;
    if (CheckOwner(entry) == nullptr) return false;
    entry.checkedEpoch = epoch;
    return true;
}

bool Scheduler::IsReady(RoutinePromise& leaf, Pass pass, int frame) {
    Wait& wait = leaf._wait;
    if (pass == Pass::EndOfFrame) {
        return wait.kind == WaitKind::EndOfFrame &&
               (wait.frame < frame || (wait.frame == frame && wait.beforeEndOfFrame));
    }
    if (wait.kind == WaitKind::EndOfFrame || wait.frame >= frame) return false;
    const auto& time = _host.Internal().time;
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time.time + kTimeTolerance >= wait.seconds;
        case WaitKind::SecondsRealtime: return time.unscaledTime + kTimeTolerance >= wait.seconds;
        case WaitKind::Settled: return *wait.settled;
        case WaitKind::Predicate:
            try {
                return wait.test(wait.context);
            } catch (...) {
                leaf._error = std::current_exception();  // rethrown inside the routine
                return true;
            }
        case WaitKind::None:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

Moment Scheduler::Now() {
    const auto& impl = _host.Internal();
    return {impl.time.frameCount, impl.inStep && impl.phase < FramePhase::EndOfFrame, impl.time.time,
            impl.time.unscaledTime, &_endOfFrameWanted};
}

inline void Scheduler::Resume(Entry& entry, RoutinePromise::Handle leaf, const Moment& now) {
    leaf.promise()._wait.kind = WaitKind::None;
    entry.running = true;
    const Moment* outer = std::exchange(g_resumeMoment, &now);  // a routine may start one on another host
    leaf.resume();  // never throws: the routine's promise keeps its exception
    g_resumeMoment = outer;
    entry.running = false;
    if (!entry.alive || entry.root.done()) Finish(entry);
}

void Scheduler::Finish(Entry& entry) {
    if (entry.root.done()) {
        if (const std::exception_ptr& error = entry.root.promise()._error) {
            Behaviour* owner = entry.cold->owner.Get();
            platform::log::Debug::LogException(error, owner != nullptr ? owner->name() : entry.cold->ownerName);
        }
        Kill(entry);
    } else {
        FreeFrame(entry);  // stopped while it ran
    }
}

void Scheduler::Kill(Entry& entry) {
    entry.alive = false;
    _dirty = true;
    entry.cold->destroyToken.Reset();
    if (!entry.running) FreeFrame(entry);
}

void Scheduler::FreeFrame(Entry& entry) {
    // Destroying the frame runs the routine's destructors, which may start or
    // stop routines; the entry stays in place until the next compaction.
    if (RoutinePromise::Handle root = std::exchange(entry.root, nullptr)) root.destroy();
}

Scheduler::Entry* Scheduler::FindEntry(std::uint64_t id) const {
    auto byId = [](const Entry& entry, std::uint64_t value) { return entry.id < value; };
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id, byId);
    if (it != _entries.end() && it->id == id) return const_cast<Entry*>(&*it);
    auto started = std::lower_bound(_started.begin(), _started.end(), id, byId);
    return started != _started.end() && started->id == id ? const_cast<Entry*>(&*started) : nullptr;
}

void Scheduler::Compact() {
    if (_dirty) {
        for (Entry& entry : _entries) {
            if (!entry.alive) Recycle(std::move(entry.cold));
        }
        std::erase_if(_entries, [](const Entry& entry) { return !entry.alive; });
        _dirty = false;
    }
    for (Entry& entry : _started) {
        if (entry.alive) {
            _entries.push_back(std::move(entry));
        } else {
            Recycle(std::move(entry.cold));
        }
    }
    _started.clear();
}

void Scheduler::Recycle(std::unique_ptr<Cold> cold) {
    if (cold == nullptr || _spareCold.size() >= kSpareColdLimit) return;
    cold->destroyToken.Reset();
    cold->owner = nullptr;
    _spareCold.push_back(std::move(cold));
}

}  // namespace platform::routines::detail
