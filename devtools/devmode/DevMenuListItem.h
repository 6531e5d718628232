#pragma once
// One pooled row of the developer menu's cheat and test lists: a label with
// a select button (kind Select), or a label with an option text between
// previous and next buttons plus a select button (kind Switch). The pool
// spawns it with (the callback, the ButtonParams, the choices): the row
// moves under the params' parent (keeping its local placement) and shows its
// kind. Previous and next only change the option shown; select runs the
// callback with the shown option's index and toasts "ui.common.ok" on true,
// "ui.common.error" on false. Despawning leaves it to the pool (which hides
// it and puts it back). Wrong params are programming faults: they throw.

#include "core/text/EnumInfo.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace ui {
class UIButton2022;
class WindowManager;
}  // namespace ui

namespace devtools {

class DevMenuListItem : public platform::engine::Behaviour {
public:
    enum class ItemType : std::int32_t { Select = 0, Switch = 1 };

    class IStateParams {
    public:
        virtual ~IStateParams() = default;
        virtual bool IsValid() const = 0;
    };
    class SelectStateParams final : public IStateParams {
    public:
        std::string LabelTextLocKey;
        bool IsValid() const override { return !LabelTextLocKey.empty(); }
    };
    class SwitchStateParams final : public IStateParams {
    public:
        std::string LabelTextLocKey;
        std::vector<std::string> OptionsText;
        std::int32_t OptionIndex = 0;
        bool IsValid() const override {
            return !LabelTextLocKey.empty() && !OptionsText.empty() && OptionIndex >= 0 &&
                   static_cast<std::size_t>(OptionIndex) < OptionsText.size();
        }
    };
    struct ButtonParams {
        platform::engine::SceneObject* UnderTransform = nullptr;
        DevMenuListItem::ItemType ItemType = DevMenuListItem::ItemType::Select;
        std::shared_ptr<IStateParams> StateParams;
        bool IsValid() const { return UnderTransform != nullptr && StateParams != nullptr && StateParams->IsValid(); }
    };
    struct StateDescription {
        DevMenuListItem::ItemType ItemType = DevMenuListItem::ItemType::Select;
        platform::engine::ObjectRef<platform::engine::SceneObject> StateTransform;
        platform::engine::ObjectRef<platform::ui::Text> LabelText;
        platform::engine::ObjectRef<ui::UIButton2022> SelectButton;
        platform::engine::ObjectRef<platform::ui::Text> OptionText;
        platform::engine::ObjectRef<ui::UIButton2022> PrevButton;
        platform::engine::ObjectRef<ui::UIButton2022> NextButton;
        bool IsValid() const;
    };

    // Given an option index; true when the action took.
    using PerformAction = std::function<bool(int)>;

    class Pool : public platform::di::ComponentMemoryPool<DevMenuListItem, PerformAction, ButtonParams,
                                                          const std::vector<std::any>*> {};

    void Construct(platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                   ui::WindowManager* windowManager);
    void Reinitialize(PerformAction performAction, ButtonParams buttonParams, const std::vector<std::any>* args);

    void SetState(ItemType itemType);
    void OnSelectClick();
    void OnPrevClick();
    void OnNextClick();
    void OnLocalize();
    void Despawned() {}

    static bool IsStateDescriptionsValid(const std::vector<StateDescription>* descriptions);

    ItemType CurrentItemType() const { return _itemType; }
    const ButtonParams& Params() const { return _buttonParams; }
    // What the row shows now (empty when its kind has no such text).
    std::string LabelShown() const;
    std::string OptionShown() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _localizationChanged = {}; }

private:
    std::string Localized(const std::string& key) const;
    void ShowParams();
    void ConnectButtons();
    void ShowLabel(const std::string& key);
    void Toast(const char* key) const;

    ItemType _itemType = ItemType::Select;
    std::vector<StateDescription> _stateDescriptions;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    ui::WindowManager* _windowManager = nullptr;
    const StateDescription* _stateDescription = nullptr;
    PerformAction _performAction;
    ButtonParams _buttonParams;
    // The choices: owned by the cheat registry's copy or the window's test list, kept alive while shown.
    const std::vector<std::any>* _args = nullptr;
    std::vector<platform::engine::CallbackToken> _clicks;
    bool _buttonsConnected = false;
    platform::signals::SubscriptionToken _localizationChanged;
    // The label last written and the key it shows (until the language changes).
    platform::engine::ObjectRef<platform::ui::Text> _shownLabel;
    std::string _shownLabelKey;
};

void DescribeFields(platform::engine::FieldVisitor& fields, DevMenuListItem::StateDescription& description);

}  // namespace devtools

CORE_ENUM_MEMBERS(devtools::DevMenuListItem::ItemType, Select, Switch)
