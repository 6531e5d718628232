#pragma once
// The coin count alone: a plain decimal number, shown when built, on every
// coin change and once more just before the first frame (the wallet may have
// changed between the injection and the start).
//
// Protocol: the container injects it (Construct); its text is required (an
// assert when missing). Destruction releases the subscription.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace meta {
class ICoinManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class UISimpleCoinDisplay : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UISimpleCoinDisplay";

    void Construct(meta::ICoinManager& coinManager, platform::signals::SignalBus& signalBus);

    platform::engine::Vector3 GetPosition();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int count);

    platform::engine::ObjectRef<platform::ui::Text> _coinsTextField;
    meta::ICoinManager* _coinManager = nullptr;
    platform::signals::SubscriptionToken _coinsUpdated;
};

}  // namespace ui
