#pragma once
// The life-restore button: pressable exactly while the lives are not full
// (refreshed on every EnergyCountChangedSignal). A press grants nothing: it
// answers with the refusal sound when the lives are full, else one more
// click.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UIButton.h"

#include <string_view>

namespace meta {
class IEnergyManager;
}

namespace ui {

class UIRestoreEnergyButton : public UIButton {
public:
    static constexpr std::string_view ClassName = "UIRestoreEnergyButton";
    using InjectBase = UIButton;
    void Construct(meta::IEnergyManager* energyManager) { _energyManager = energyManager; }

    void Refresh();

protected:
    void OnCreated() override;
    void OnButtonClick() override;
    void OnDestroyed() override;

private:
    meta::IEnergyManager* _energyManager = nullptr;
    platform::signals::SubscriptionToken _energyChanged;
};

}  // namespace ui
