#pragma once
// A pool of reusable items with 0 to 5 spawn arguments. Nest it in the item
// and bind it in an installer:
//
//   class Bubble {
//   public:
//       class Pool : public platform::di::MemoryPool<Bubble, Vector3> {};
//       void Reinitialize(Vector3 position);
//   };
//   Container().BindMemoryPool<Bubble::Pool>().WithInitialSize(4);
//
// Protocol:
// - Spawn(args...) hands out a kept item, or a new one (made through the
//   binding; OnCreated runs for each new item, growing by the settings), then
//   OnSpawned(item), then Reinitialize(args..., item), whose default calls
//   item->Reinitialize(args...) (an item without one needs a pool that
//   overrides the step, else the Spawn throws DiException).
// - Despawn(item) takes an item that is out back, then OnDespawned(item);
//   an item that is not out (never spawned, or already returned) is refused
//   with DiException and nothing changes. Kept items beyond MaxSize are
//   destroyed (OnDestroyed).
// - Clear() destroys every kept item (OnDestroyed first); items that are out
//   stay out. Dispose() clears; the container calls it at teardown.
// - Plain items are owned by the pool; component items by their objects
//   (ComponentMemoryPool). The pool is made by BindMemoryPool; a pool made
//   otherwise cannot make items.
// Main thread only.

#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/MemoryPoolSettings.h"
#include "platform/di/detail/TypeList.h"
#include "platform/meta/TypeName.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::di {

namespace detail {
struct PoolAccess;

// How a pool makes and frees its items (given by BindMemoryPool).
template <class TItem>
struct PoolItemSource {
    std::function<TItem*()> create;
    std::function<void(TItem*)> destroy;
};
}  // namespace detail

template <class TItem, class... TArgs>
class MemoryPool : public IDisposable {
public:
    static_assert(sizeof...(TArgs) <= 5, "a memory pool takes at most 5 spawn arguments");
    using Item = TItem;
    using Arguments = detail::TypeList<TArgs...>;

    MemoryPool() = default;
    ~MemoryPool() override = default;
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    TItem* Spawn(TArgs... args) {
        TItem* item = TakeKept();
        _out[item] = true;
        ++_numActive;
        OnSpawned(item);
        Reinitialize(std::move(args)..., item);
        return item;
    }

    void Despawn(TItem* item) {
        auto it = _out.find(item);
        if (it == _out.end() || !it->second) {
            const bool kept = std::find(_inactive.begin(), _inactive.end(), item) != _inactive.end();
            throw DiException("Despawn: the item is not out of pool '" + PoolName() + "'" +
                              (kept ? " (it was already returned)" : item == nullptr ? " (null)" : ""));
        }
        it->second = false;
        --_numActive;
        if (!IsUsable(item)) {
            _out.erase(it);
            OnDestroyed(item);  // its object went away while it was out
            return;
        }
        _inactive.push_back(item);
        OnDespawned(item);
        if (static_cast<int>(_inactive.size()) > _settings.MaxSize && !_inactive.empty() && _inactive.back() == item) {
            _inactive.pop_back();
            DestroyItem(item);
        }
    }

    void Clear() {
        std::vector<TItem*> kept = std::move(_inactive);
        _inactive.clear();
        for (TItem* item : kept) DestroyItem(item);
    }

    void Dispose() override { Clear(); }

    int NumActive() const { return _numActive; }
    int NumInactive() const { return static_cast<int>(_inactive.size()); }
    int NumTotal() const { return NumActive() + NumInactive(); }
    const MemoryPoolSettings& Settings() const { return _settings; }

protected:
    virtual void OnCreated(TItem* item) { (void)item; }
    virtual void OnDestroyed(TItem* item) { (void)item; }
    virtual void OnSpawned(TItem* item) { (void)item; }
    virtual void OnDespawned(TItem* item) { (void)item; }
    virtual void Reinitialize(TArgs... args, TItem* item) {
        if constexpr (requires { item->Reinitialize(std::move(args)...); }) {
            item->Reinitialize(std::move(args)...);
        } else if constexpr (sizeof...(TArgs) > 0) {
            ((void)args, ...);
            throw DiException("'" + std::string(meta::TypeName<TItem>()) +
                              "' has no Reinitialize taking the spawn arguments, and pool '" + PoolName() +
                              "' does not override Reinitialize");
        }
    }
    // False for an item that may not be handed out any more (a destroyed component).
    virtual bool IsUsable(const TItem* item) const {
        (void)item;
        return true;
    }

private:
    friend struct detail::PoolAccess;

    std::string PoolName() const { return std::string(meta::TypeName(typeid(*this))); }

    void Setup(MemoryPoolSettings settings, detail::PoolItemSource<TItem> source) {
        _settings = settings;
        _source = std::move(source);
        for (int i = 0; i < _settings.InitialSize; ++i) AddNew();
    }

    TItem* TakeKept() {
        while (!_inactive.empty()) {
            TItem* item = _inactive.back();
            _inactive.pop_back();
            if (IsUsable(item)) return item;
            _out.erase(item);
            OnDestroyed(item);
        }
        Expand();
        TItem* item = _inactive.back();
        _inactive.pop_back();
        return item;
    }

    void Expand() {
        if (!_source.create) {
            throw DiException("pool '" + PoolName() + "' was not made by BindMemoryPool; it cannot make items");
        }
        int count = 1;
        switch (_settings.Expand) {
            case MemoryPoolSettings::ExpandMethod::Disabled:
                throw DiException("pool '" + PoolName() + "' is empty and may not grow (fixed size " +
                                  std::to_string(_settings.InitialSize) + ")");
            case MemoryPoolSettings::ExpandMethod::Doubling:
                count = std::max(1, NumTotal());
                break;
            case MemoryPoolSettings::ExpandMethod::OneAtATime:
                break;
        }
        for (int i = 0; i < count; ++i) AddNew();
    }

    void AddNew() {
        TItem* item = _source.create();
        _inactive.push_back(item);
        _out[item] = false;
        OnCreated(item);
    }

    void DestroyItem(TItem* item) {
        const bool usable = IsUsable(item);
        _out.erase(item);
        OnDestroyed(item);
        if (usable && _source.destroy) _source.destroy(item);
    }

    MemoryPoolSettings _settings;
    detail::PoolItemSource<TItem> _source;
    std::vector<TItem*> _inactive;
    // Whether each item made is out. Its entry is made with the item, so a
    // spawn or a return allocates nothing.
    std::unordered_map<TItem*, bool> _out;
    int _numActive = 0;
};

namespace detail {
struct PoolAccess {
    template <class TItem, class... TArgs>
    static void Setup(MemoryPool<TItem, TArgs...>& pool, MemoryPoolSettings settings, PoolItemSource<TItem> source) {
        pool.Setup(settings, std::move(source));
    }
};
}  // namespace detail

}  // namespace platform::di
