/*
 * Does the type-independent work of the bus: finding slots, counting subscriptions, teardown and
 * throwing. The header's templates look a slot up here, then cast it to its signal type. Lookup
 * climbs the parent chain, whereas counts and teardown touch only this bus's own slots.
 */
#include "platform/signals/SignalBus.h"

namespace platform::signals {

SignalBus::~SignalBus() {
    for (auto& [type, slot] : _slots) {
        // A running Fire holds its own reference, so a slot can outlive the bus; clearing it stops
        // the listeners not yet called.
        slot->RemoveAll();
    }
}

std::size_t SignalBus::SubscriberCount() const {
    std::size_t total = 0;
    for (const auto* slot : _order) {
        total += slot->LiveCount();
    }
    return total;
}

std::vector<SignalSubscriberCount> SignalBus::SubscriberCounts() const {
    std::vector<SignalSubscriberCount> counts;
    counts.reserve(_order.size());
    // _order keeps the declaration order, which the unordered map cannot give.
    for (const auto* slot : _order) {
        counts.push_back({slot->Type().Name(), slot->LiveCount()});
    }
    return counts;
}

const SignalBus::SlotHolder* SignalBus::FindSlot(meta::TypeId type) const {
    for (const SignalBus* bus = this; bus != nullptr; bus = bus->_parent) {
        const auto it = bus->_slots.find(type);
        if (it != bus->_slots.end()) {
            // The nearest declaration wins, hiding a parent's. The pointer is to the map's own
            // element, which stays valid when later declarations rehash the map.
            return &it->second;
        }
    }
    return nullptr;
}

const SignalBus::SlotHolder& SignalBus::RequireSlot(meta::TypeId type, std::string_view operation) const {
    if (const SlotHolder* holder = FindSlot(type)) {
        return *holder;
    }
    throw SignalException("Cannot " + std::string(operation) + " signal " + std::string(type.Name()) +
                          ": it is not declared on this bus or its parents");
}

void SignalBus::ThrowNoSubscription(meta::TypeId type) {
    throw SignalException("Cannot unsubscribe from signal " + std::string(type.Name()) +
                          ": this owner and member are not subscribed");
}

void SignalBus::ThrowDuplicate(meta::TypeId type) {
    throw SignalException("Cannot subscribe to signal " + std::string(type.Name()) +
                          ": this owner and member are already subscribed");
}

void SignalBus::ThrowNullOwner(meta::TypeId type) {
    throw SignalException("Cannot subscribe to signal " + std::string(type.Name()) + ": the owner is null");
}

}  // namespace platform::signals
