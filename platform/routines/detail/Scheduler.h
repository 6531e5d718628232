#pragma once
// Engine-internal: the routines of one Host.
//
// One Scheduler per Host, made on the first start and found again through a
// registry keyed by the Host. It lives in the Host's phase handlers (they own
// it), so it dies with the Host, after every scene object is gone.
//
// Entries are kept in start order (ids increase). Every operation that can
// run routine code (a pass, a start, a stop that frees a frame) counts
// itself in `_depth`. While it is above zero `_entries` neither grows nor
// shrinks, so a pass walks it by pointer: a start goes to `_started` (a
// deque, whose entries keep their places), dead entries stay in place, and
// both are settled when the depth is back to zero. A pass visits only the
// entries present when it began. An entry whose routine is running is never
// freed under it: its frame is freed when the resume returns.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::engine {
class Host;
}

namespace platform::routines::detail {

class Scheduler final : public std::enable_shared_from_this<Scheduler> {
public:
    explicit Scheduler(platform::engine::Host& host) : _host(host) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The host's scheduler, made (and hooked into the frame loop) on first use.
    static std::shared_ptr<Scheduler> For(platform::engine::Host& host);
    // nullptr when no routine was ever started on the host.
    static std::shared_ptr<Scheduler> Find(platform::engine::Host& host);
    // The scheduler a handle came from, while its host lives.
    static std::shared_ptr<Scheduler> Of(const RoutineHandle& handle) { return handle._scheduler.lock(); }

    RoutineHandle Start(platform::engine::Behaviour& owner, Routine routine, RoutineLifetime lifetime);
    // `owner` non-null: only a routine of that owner.
    bool Stop(const RoutineHandle& handle, const platform::engine::Behaviour* owner = nullptr);
    void StopAll(const platform::engine::Behaviour& owner);
    bool IsRunning(const RoutineHandle& handle, const platform::engine::Behaviour* owner = nullptr) const;

private:
    // What a pass does not read lives apart, so that the entries the pass
    // walks stay small (40 bytes rather than over 100).
    struct Cold {
        platform::engine::ObjectRef<platform::engine::Behaviour> owner;
        std::uint32_t enableCount = 0;
        std::string ownerName;  // for the log when the owner is gone
        platform::engine::CallbackToken destroyToken;
    };
    struct Entry {
        RoutinePromise::Handle root;
        bool alive = true;
        bool running = false;
        RoutineLifetime lifetime = RoutineLifetime::UntilDestroyed;
        // detail::g_lifecycleEpoch when the owner last passed CheckOwner; a
        // later pass with the same count skips the check.
        std::uint64_t checkedEpoch = ~std::uint64_t{0};
        std::uint64_t id = 0;
        std::unique_ptr<Cold> cold;
    };
    enum class Pass { Routines, EndOfFrame };

    class DepthGuard {
    public:
        explicit DepthGuard(Scheduler& scheduler) : _scheduler(scheduler) { ++_scheduler._depth; }
        ~DepthGuard() {
            if (--_scheduler._depth == 0) _scheduler.Compact();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Scheduler& _scheduler;
    };

    void Hook();
    template <Pass pass>
    void RunPass();
    // The owner when the entry may still run, else stops the entry and gives nullptr.
    platform::engine::Behaviour* CheckOwner(Entry& entry);
    // CheckOwner unless nothing that could stop an owner happened since the
    // entry's last check.
    bool OwnerMayRun(Entry& entry);
    bool IsReady(RoutinePromise& leaf, Pass pass, int frame);
    // The host's frame and clocks, which a wait is stamped with.
    Moment Now();
    // `leaf`: Leaf(entry.root).
    void Resume(Entry& entry, RoutinePromise::Handle leaf, const Moment& now);
    // After a resume that ended the routine or found it stopped.
    void Finish(Entry& entry);
    void Kill(Entry& entry);
    void FreeFrame(Entry& entry);
    Entry* FindEntry(std::uint64_t id) const;
    void Compact();
    // Keeps the cold part of an ended entry for the next start (a start then
    // allocates nothing for it).
    void Recycle(std::unique_ptr<Cold> cold);
    static constexpr std::size_t kSpareColdLimit = 64;

    static RoutinePromise::Handle Leaf(RoutinePromise::Handle root) {
        while (root.promise()._child) root = root.promise()._child;
        return root;
    }

    platform::engine::Host& _host;
    std::vector<Entry> _entries;
    // Started since the depth was last zero; their ids follow _entries'.
    std::deque<Entry> _started;
    std::vector<std::unique_ptr<Cold>> _spareCold;
    std::uint64_t _nextId = 0;
    int _depth = 0;
    bool _dirty = false;
    // Some routine waits for an end of frame: the end-of-frame pass has work.
    bool _endOfFrameWanted = false;
    platform::engine::CallbackToken _routinesPhase;
    platform::engine::CallbackToken _endOfFramePhase;
};

}  // namespace platform::routines::detail
