#pragma once
// The typed signal bus of one DI container.
//
// Protocol:
// - The owner of a signal declares it once (DeclareSignal<T>); listeners then
//   subscribe, either as owner + member function (ended by Unsubscribe with
//   the same pair) or as a callable (ended by the returned token).
// - Fire<T> calls, synchronously and in subscription order, every listener of
//   exactly T that was subscribed when the Fire began; each gets the value as
//   const T& (or its own copy when it takes T by value). A listener removed
//   during a Fire is not called any more, even later in the same Fire; one
//   added during a Fire is first called by the next Fire. Re-entrant Fire is
//   allowed. A listener that throws is logged (context: the signal's type
//   name) and the remaining listeners still run.
// - A bus made with a parent forwards every call about a signal it has not
//   declared itself to the parent, recursively; a signal declared here is
//   local to this bus. The parent must outlive the child. Subscriptions are
//   kept by the bus that declares the signal, so SubscriberCount and
//   SubscriberCounts report what this bus itself holds.
// - Undeclared signals, double declarations, double subscriptions of one
//   owner + member and missing subscriptions throw SignalException naming the
//   signal's type. TryFire and TryUnsubscribe are the quiet forms.
// Main thread only; no locks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/meta/TypeId.h"
#include "platform/meta/TypeName.h"
#include "platform/signals/SignalException.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/signals/detail/SignalSlot.h"

namespace platform::signals {

// One line of the subscription table: a declared signal and its live
// subscriptions on this bus.
struct SignalSubscriberCount {
    std::string_view TypeName;
    std::size_t Count = 0;

    friend bool operator==(const SignalSubscriberCount&, const SignalSubscriberCount&) = default;
};

// A callable that can listen to T: takes const T& (or T), or nothing.
template <class F, class T>
concept SignalListener = std::is_invocable_v<std::decay_t<F>&, const T&> || std::is_invocable_v<std::decay_t<F>&>;

class SignalBus {
public:
    explicit SignalBus(SignalBus* parent = nullptr) : _parent(parent) {}
    // Ends every subscription held here; tokens of this bus become empty.
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return _parent; }

    template <class T>
    void DeclareSignal() {
        CheckSignalType<T>();
        const auto type = meta::TypeId::Of<T>();
        if (_slots.contains(type)) {
            throw SignalException("Signal " + std::string(type.Name()) + " is already declared on this bus");
        }
        auto slot = std::make_shared<detail::SignalSlot<T>>();
        _order.push_back(slot.get());
        _slots.emplace(type, std::move(slot));
    }

    // Declared here or on a parent, i.e. Fire<T> would succeed.
    template <class T>
    bool IsDeclared() const {
        return FindSlot(meta::TypeId::Of<T>()) != nullptr;
    }

    // Owner + member subscriptions. The member takes const T&, T, or nothing.
    template <class T, class Owner>
    void Subscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(const T&)) {
        SubscribeMember<T>(owner, member);
    }
    template <class T, class Owner>
    void Subscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(T)) {
        SubscribeMember<T>(owner, member);
    }
    template <class T, class Owner>
    void Subscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)()) {
        SubscribeMember<T>(owner, member);
    }

    template <class T, class Owner>
    void Unsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(const T&)) {
        UnsubscribeMember<T, true>(owner, member);
    }
    template <class T, class Owner>
    void Unsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(T)) {
        UnsubscribeMember<T, true>(owner, member);
    }
    template <class T, class Owner>
    void Unsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)()) {
        UnsubscribeMember<T, true>(owner, member);
    }

    // As Unsubscribe, but a missing subscription (or signal) is no error.
    template <class T, class Owner>
    bool TryUnsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(const T&)) {
        return UnsubscribeMember<T, false>(owner, member);
    }
    template <class T, class Owner>
    bool TryUnsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)(T)) {
        return UnsubscribeMember<T, false>(owner, member);
    }
    template <class T, class Owner>
    bool TryUnsubscribe(std::type_identity_t<Owner>* owner, void (Owner::*member)()) {
        return UnsubscribeMember<T, false>(owner, member);
    }

    // Callable subscription; it lasts as long as the returned token.
    template <class T, SignalListener<T> F>
    [[nodiscard]] SubscriptionToken Subscribe(F&& listener) {
        CheckSignalType<T>();
        auto& holder = RequireSlot(meta::TypeId::Of<T>(), "subscribe to");
        auto& slot = static_cast<detail::SignalSlot<T>&>(*holder);
        const std::uint64_t id =
            slot.Add(std::make_unique<detail::CallableListener<T, std::decay_t<F>>>(std::forward<F>(listener)));
        return SubscriptionToken(holder, id);
    }

    void Unsubscribe(SubscriptionToken& token) noexcept { token.Reset(); }

    template <class T>
    void Fire(T value) {
        CheckSignalType<T>();
        FireOn<T>(RequireSlot(meta::TypeId::Of<T>(), "fire"), value);
    }

    // Fires only when T is declared; returns whether it was.
    template <class T>
    bool TryFire(T value) {
        CheckSignalType<T>();
        const auto* holder = FindSlot(meta::TypeId::Of<T>());
        if (holder == nullptr) {
            return false;
        }
        FireOn<T>(*holder, value);
        return true;
    }

    // Live subscriptions to T held by this bus (0 when T is not declared here).
    template <class T>
    std::size_t SubscriberCount() const {
        const auto it = _slots.find(meta::TypeId::Of<T>());
        return it == _slots.end() ? 0 : it->second->LiveCount();
    }

    // Live subscriptions that a Fire<T> here would reach: those of the bus
    // that declares T (this one or the nearest parent); 0 when undeclared.
    template <class T>
    std::size_t ListenerCount() const {
        const SlotHolder* holder = FindSlot(meta::TypeId::Of<T>());
        return holder == nullptr ? 0 : (*holder)->LiveCount();
    }

    // Live subscriptions held by this bus, over all its signals.
    std::size_t SubscriberCount() const;

    // One line per signal declared here, in declaration order (zero counts
    // included).
    std::vector<SignalSubscriberCount> SubscriberCounts() const;

private:
    using SlotHolder = std::shared_ptr<detail::SignalSlotBase>;

    template <class T>
    static constexpr void CheckSignalType() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>,
                      "a signal type is a plain type: no reference, const or volatile");
    }

    // This bus's slot for `type`, else the nearest parent's; nullptr if none.
    const SlotHolder* FindSlot(meta::TypeId type) const;
    // As FindSlot, but throws SignalException naming the type when undeclared.
    const SlotHolder& RequireSlot(meta::TypeId type, std::string_view operation) const;
    [[noreturn]] static void ThrowNoSubscription(meta::TypeId type);
    [[noreturn]] static void ThrowDuplicate(meta::TypeId type);
    [[noreturn]] static void ThrowNullOwner(meta::TypeId type);

    template <class T>
    static void FireOn(const SlotHolder& holder, const T& value) {
        // Keeps the slot alive should a listener destroy this bus.
        SlotHolder keep = holder;
        static_cast<detail::SignalSlot<T>&>(*keep).Fire(value);
    }

    template <class T, class Owner, class Member>
    void SubscribeMember(Owner* owner, Member member) {
        CheckSignalType<T>();
        const auto type = meta::TypeId::Of<T>();
        if (owner == nullptr) {
            ThrowNullOwner(type);
        }
        auto& slot = static_cast<detail::SignalSlot<T>&>(*RequireSlot(type, "subscribe to"));
        if (slot.HasMember(owner, member)) {
            ThrowDuplicate(type);
        }
        slot.Add(std::make_unique<detail::MemberListener<T, Owner, Member>>(owner, member));
    }

    template <class T, bool Required, class Owner, class Member>
    bool UnsubscribeMember(Owner* owner, Member member) {
        CheckSignalType<T>();
        const auto type = meta::TypeId::Of<T>();
        const SlotHolder* holder = Required ? &RequireSlot(type, "unsubscribe from") : FindSlot(type);
        const bool removed =
            holder != nullptr && static_cast<detail::SignalSlot<T>&>(**holder).RemoveMember(owner, member);
        if (Required && !removed) {
            ThrowNoSubscription(type);
        }
        return removed;
    }

    SignalBus* _parent;
    std::unordered_map<meta::TypeId, SlotHolder> _slots;
    std::vector<const detail::SignalSlotBase*> _order;
};

}  // namespace platform::signals
