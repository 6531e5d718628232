#pragma once
// The shown bars of one kind: at most one per key, in the order they
// started, each with its timing. Keys are weak (ObjectRef for states,
// weak_ptr for tasks), so a key destroyed while its bar is shown is never
// read: DropDead returns its bar, and every lookup skips it. The set returns
// its bars to the pool it was made with; a bar object destroyed elsewhere is
// handed to the pool's despawn, which drops it.
//
// Managers call DropDead at the top of each handler and tick, then Find,
// Add or Remove; Advance runs one pass over the bars with a per-bar rate
// and allocates nothing. Main thread only; no handler re-enters the set.

#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarRules.h"

#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace detail {
template <class T>
bool IsKeyAlive(const platform::engine::ObjectRef<T>& key) {
    return key.Get() != nullptr;
}
template <class T>
bool IsKeyAlive(const std::weak_ptr<T>& key) {
    return !key.expired();
}
}  // namespace detail

template <class TKeyRef, class TBar, class TPool>
class BarSet {
public:
    struct Entry {
        TKeyRef Key;
        const void* Raw = nullptr;  // the key's address, for lookups while it lives
        TBar* Bar = nullptr;
        platform::engine::ObjectRef<TBar> BarRef;
        BarTiming Timing;
    };

    explicit BarSet(TPool& pool) : _pool(pool) { _entries.reserve(16); }

    Entry* Find(const void* raw) {
        if (raw == nullptr) return nullptr;
        for (Entry& entry : _entries) {
            if (entry.Raw == raw && detail::IsKeyAlive(entry.Key)) return &entry;
        }
        return nullptr;
    }

    // Hands a bar out of the pool with the spawn arguments and keeps it for the key.
    template <class... TArgs>
    Entry& Spawn(TKeyRef key, const void* raw, BarTiming timing, TArgs&&... args) {
        TBar* bar = _pool.Spawn(std::forward<TArgs>(args)...);
        _entries.push_back(Entry{std::move(key), raw, bar, platform::engine::ObjectRef<TBar>(bar), timing});
        return _entries.back();
    }

    // Grows the pool to `count` bars and the list to room for as many, so
    // that shows in play build nothing (a bar's spawn is undone by the next).
    template <class... TArgs>
    void Warm(int count, TArgs... args) {
        if (count <= 0) return;
        _entries.reserve(static_cast<std::size_t>(count));
        std::vector<TBar*> taken;
        while (_pool.NumActive() < count) taken.push_back(_pool.Spawn(args...));
        for (TBar* bar : taken) _pool.Despawn(bar);
    }

    bool Remove(const void* raw) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->Raw == raw && detail::IsKeyAlive(it->Key)) {
                TBar* bar = it->Bar;
                _entries.erase(it);
                _pool.Despawn(bar);
                return true;
            }
        }
        return false;
    }

    // Returns the bars of keys that are gone (and drops bars destroyed elsewhere).
    void DropDead() {
        for (std::size_t i = 0; i < _entries.size();) {
            Entry& entry = _entries[i];
            if (detail::IsKeyAlive(entry.Key) && entry.BarRef.Get() != nullptr) {
                ++i;
                continue;
            }
            TBar* bar = entry.Bar;
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            _pool.Despawn(bar);
        }
    }

    // Returns every bar, the last started first.
    void Clear() {
        while (!_entries.empty()) {
            TBar* bar = _entries.back().Bar;
            _entries.pop_back();
            _pool.Despawn(bar);
        }
    }

    // Every live bar: timing.Timeout -= step * rate(entry), then the fill
    // rule's value, clamped. A rate below 0 skips the bar this frame.
    template <class FRate>
    void Advance(float step, EBarFill fill, FRate&& rate) {
        for (Entry& entry : _entries) {
            const float r = rate(entry);
            if (r < 0) continue;
            entry.Timing.Timeout -= step * r;
            entry.Bar->SetFillAmount(BarFillOf(fill, entry.Timing));
        }
    }

    std::vector<Entry>& Entries() { return _entries; }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Count() const { return _entries.size(); }

private:
    TPool& _pool;
    std::vector<Entry> _entries;
};

}  // namespace ui
