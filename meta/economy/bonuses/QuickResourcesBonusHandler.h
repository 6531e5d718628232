#pragma once
// The quick-resources bonus's effect in a level scene: its start gives the
// level's stock Food and Wood, each the bonus's Multiplier cut to a whole
// number (1 when the bonus is not loaded, read when the handler is made).
// The resource box and the flying resources are not drawn yet (the effects
// are not built), so the resources arrive with the start. It has no stop.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace level {
class ResourceManager;
}

namespace meta {

class IBonusManager;

class QuickResourcesBonusHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::ResourceManager*, IBonusManager*>;
    QuickResourcesBonusHandler(platform::signals::SignalBus& bus, level::ResourceManager* resources = nullptr,
                               IBonusManager* bonuses = nullptr);

    void Initialize() override;
    void Dispose() override { _start.Reset(); }
    int Amount() const { return _amount; }

private:
    platform::signals::SignalBus& _bus;
    level::ResourceManager* _resources;
    int _amount = 1;
    platform::signals::SubscriptionToken _start;
};

}  // namespace meta
