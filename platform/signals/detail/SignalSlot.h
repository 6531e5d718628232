#pragma once
// The listeners of one signal type on one bus.
//
// Protocol: Fire walks the listeners present when it started, in subscription
// order, checking each one's liveness flag just before the call. While any
// Fire of this slot runs (depth > 0), Add appends behind the walked range (so
// the newcomer is first called by the next Fire) and removal only clears the
// flag; those listeners are destroyed and their entries erased when the depth
// is back to zero. A listener therefore is never destroyed while it runs, and
// nothing is allocated per Fire.
//
// Subscribing and unsubscribing cost no walk over the listeners: an index
// finds an entry by its id and the member listeners by their owner. Outside a
// Fire a removed listener is destroyed at once and leaves a dead entry, and
// the dead entries are erased in one sweep once they are half of the list, so
// n subscriptions and removals cost O(n) in all.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/meta/TypeId.h"
#include "platform/meta/TypeName.h"

namespace platform::signals::detail {

class SignalSlotBase {
public:
    explicit SignalSlotBase(meta::TypeId type) : _type(type) {}
    virtual ~SignalSlotBase() = default;
    SignalSlotBase(const SignalSlotBase&) = delete;
    SignalSlotBase& operator=(const SignalSlotBase&) = delete;

    meta::TypeId Type() const { return _type; }
    std::size_t LiveCount() const { return _liveCount; }

    // Ends the subscription `id`; false when it is not live.
    virtual bool Remove(std::uint64_t id) = 0;
    // Ends every subscription (the bus is going away).
    virtual void RemoveAll() = 0;

protected:
    meta::TypeId _type;
    std::size_t _liveCount = 0;
};

template <class T>
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Invoke(const T& value) = 0;
    // True when this listener is `member` (of type `memberType`) on `owner`.
    virtual bool IsMember(const void* /*owner*/, meta::TypeId /*memberType*/, const void* /*member*/) const {
        return false;
    }
    // The owner of a member listener; nullptr for a callable.
    virtual const void* OwnerKey() const { return nullptr; }
};

template <class T, class F>
class CallableListener final : public Listener<T> {
public:
    explicit CallableListener(F f) : _f(std::move(f)) {}
    void Invoke(const T& value) override {
        if constexpr (std::is_invocable_v<F&, const T&>) {
            std::invoke(_f, value);
        } else {
            std::invoke(_f);
        }
    }

private:
    F _f;
};

template <class T, class Owner, class Member>
class MemberListener final : public Listener<T> {
public:
    MemberListener(Owner* owner, Member member) : _owner(owner), _member(member) {}
    void Invoke(const T& value) override {
        if constexpr (std::is_invocable_v<Member, Owner*, const T&>) {
            (_owner->*_member)(value);
        } else {
            (_owner->*_member)();
        }
    }
    bool IsMember(const void* owner, meta::TypeId memberType, const void* member) const override {
        return owner == _owner && memberType == meta::TypeId::Of<Member>() &&
               *static_cast<const Member*>(member) == _member;
    }
    const void* OwnerKey() const override { return _owner; }

private:
    Owner* _owner;
    Member _member;
};

template <class T>
class SignalSlot final : public SignalSlotBase {
public:
    SignalSlot() : SignalSlotBase(meta::TypeId::Of<T>()) {}

    std::uint64_t Add(std::unique_ptr<Listener<T>> listener) {
        const std::uint64_t id = _nextId++;
        if (const void* owner = listener->OwnerKey()) {
            _byOwner.emplace(owner, id);
        }
        _positions.emplace(id, _entries.size());
        _entries.push_back(Entry{id, true, std::move(listener)});
        ++_liveCount;
        return id;
    }

    bool Remove(std::uint64_t id) override {
        const auto found = _positions.find(id);
        if (found == _positions.end() || !_entries[found->second].alive) {
            return false;
        }
        Kill(found->second);
        return true;
    }

    template <class Owner, class Member>
    bool HasMember(const Owner* owner, const Member& member) const {
        return Find(owner, member) != npos;
    }

    template <class Owner, class Member>
    bool RemoveMember(const Owner* owner, const Member& member) {
        const std::size_t index = Find(owner, member);
        if (index == npos) {
            return false;
        }
        Kill(index);
        return true;
    }

    void RemoveAll() override {
        for (Entry& entry : _entries) {
            if (entry.alive) {
                entry.alive = false;
                ++_deadCount;
            }
        }
        _byOwner.clear();
        _liveCount = 0;
        if (_depth > 0) {
            _killedInFire = true;
        } else {
            Compact();
        }
    }

    void Fire(const T& value) {
        const std::size_t count = _entries.size();
        DepthGuard guard(*this);
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].alive) {
                continue;
            }
            // The listener object stays put even if _entries reallocates
            // during the call (a subscription made by the handler).
            Listener<T>* listener = _entries[i].listener.get();
            try {
                listener->Invoke(value);
            } catch (...) {
                log::Debug::LogException(std::current_exception(), meta::TypeName<T>());
            }
        }
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Entry {
        std::uint64_t id;
        bool alive;
        // Null once a dead entry's listener was destroyed outside a Fire.
        std::unique_ptr<Listener<T>> listener;
    };

    struct DepthGuard {
        explicit DepthGuard(SignalSlot& slot) : slot(slot) { ++slot._depth; }
        ~DepthGuard() {
            if (--slot._depth == 0 && slot._killedInFire) {
                slot.Compact();
            }
        }
        SignalSlot& slot;
    };

    template <class Owner, class Member>
    std::size_t Find(const Owner* owner, const Member& member) const {
        const auto memberType = meta::TypeId::Of<Member>();
        const auto [first, last] = _byOwner.equal_range(static_cast<const void*>(owner));
        for (auto it = first; it != last; ++it) {
            const std::size_t index = _positions.at(it->second);
            if (_entries[index].listener->IsMember(owner, memberType, &member)) {
                return index;
            }
        }
        return npos;
    }

    void Kill(std::size_t index) {
        Entry& entry = _entries[index];
        entry.alive = false;
        --_liveCount;
        ++_deadCount;
        if (const void* owner = entry.listener->OwnerKey()) {
            const auto [first, last] = _byOwner.equal_range(owner);
            for (auto it = first; it != last; ++it) {
                if (it->second == entry.id) {
                    _byOwner.erase(it);
                    break;
                }
            }
        }
        if (_depth > 0) {
            _killedInFire = true;
            return;
        }
        // Destroyed only once this slot is consistent again, so its
        // destructor may use the slot.
        std::unique_ptr<Listener<T>> doomed = std::move(entry.listener);
        if (_deadCount * 2 > _entries.size()) {
            Compact();
        }
        doomed.reset();
    }

    // Moves the dead entries to the back, keeping the order of the live ones,
    // then drops them one by one. A listener is destroyed only after the
    // slot is consistent again, so its destructor may use this slot.
    void Compact() {
        _killedInFire = false;
        std::size_t write = 0;
        for (std::size_t read = 0; read < _entries.size(); ++read) {
            if (!_entries[read].alive) {
                continue;
            }
            if (write != read) {
                std::swap(_entries[write], _entries[read]);
                _positions[_entries[write].id] = write;
            }
            ++write;
        }
        for (std::size_t i = write; i < _entries.size(); ++i) {
            _positions.erase(_entries[i].id);
        }
        while (!_entries.empty() && !_entries.back().alive) {
            std::unique_ptr<Listener<T>> doomed = std::move(_entries.back().listener);
            _entries.pop_back();
            --_deadCount;
            doomed.reset();
        }
    }

    std::vector<Entry> _entries;
    // Entry id to its index in _entries (dead entries included until erased).
    std::unordered_map<std::uint64_t, std::size_t> _positions;
    // Owner to the ids of its live member listeners.
    std::unordered_multimap<const void*, std::uint64_t> _byOwner;
    std::uint64_t _nextId = 1;
    std::size_t _deadCount = 0;
    int _depth = 0;
    // A listener removed during a Fire waits for the depth to be back to zero.
    bool _killedInFire = false;
};

}  // namespace platform::signals::detail
