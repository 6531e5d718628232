#pragma once
// One booster slot of the briefing: locked, to buy, not selected, selected,
// or in unlimited use with its countdown. A tap selects or deselects the
// booster, or, with none in stock, hides the briefing and opens the buy
// offer. The selection lives in the booster; the slot only shows it.
//
// Protocol: the container injects it with the window (Construct); the
// briefing window's Initialize calls Initialize (click and stock listeners)
// and sets the slot up at each show (Reinitialize, Select, SetAdvice). A
// stock change or the end of unlimited use re-evaluates the slot with the
// lock of its last set-up, so a slot the level locks stays locked for the
// whole briefing. Tick runs every frame while the window shows.

#include "core/enums/BoosterType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/enums/ELevelType.h"

#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace meta {
class IBooster;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class IBriefingBoosterManager;
class UIButton2022;
class WindowManager;

enum class EBriefingBoosterSlotState : int { Locked = 0, Buy = 1, NotSelected = 2, Selected = 3, Infinity = 4 };

class BriefingBoosterSlot : public platform::engine::Behaviour {
public:
    struct SlotStateParams {
        EBriefingBoosterSlotState State = EBriefingBoosterSlotState::Locked;
        std::string Sprite;
    };

    void Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                   core::ILocalizationSystem* localizationSystem, IBriefingBoosterManager& boosters,
                   core::LogSystem* logSystem);
    void Initialize();
    void Dispose();

    void Reinitialize(int currentLevel, save::ELevelType levelType, const meta::IBooster* booster, bool isLocked,
                      bool isAdvice);
    void Select(bool canUndo);
    void SetAdvice(bool isAdvice);
    void SetState(EBriefingBoosterSlotState state, bool canUndo);
    void ResetState() { SetState(EBriefingBoosterSlotState::Locked, true); }
    void OnButtonClick();
    void Tick();

    core::BoosterType Type() const;
    int Count() const;
    EBriefingBoosterSlotState State() const { return _currentState; }
    bool IsAdvice() const { return _isAdvice; }
    bool CanUndoSelection() const { return _canUndoSelection; }

    static bool IsSlotBgValid(const std::vector<SlotStateParams>& list);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override { Tick(); }
    void OnDestroy() override { Dispose(); }

private:
    void SetBackground(platform::ui::Image* image, const std::vector<SlotStateParams>& list,
                       EBriefingBoosterSlotState state, const char* what);
    std::string CountText() const;
    void OnBoosterCountChanged();

    platform::engine::ObjectRef<platform::ui::Image> _boosterIcon;
    platform::engine::ObjectRef<platform::ui::Image> _countImage;
    platform::engine::ObjectRef<platform::ui::Text> _countValue;
    platform::engine::ObjectRef<platform::engine::SceneObject> _adviceContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _timerContent;
    platform::engine::ObjectRef<platform::ui::Text> _timeValue;
    platform::engine::ObjectRef<UIButton2022> _button;
    platform::engine::ObjectRef<platform::ui::Image> _slotBackground;
    std::vector<SlotStateParams> _slotBackgrounds;
    std::vector<SlotStateParams> _countBackgrounds;

    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    IBriefingBoosterManager* _boosters = nullptr;
    core::LogSystem* _logSystem = nullptr;

    EBriefingBoosterSlotState _currentState = EBriefingBoosterSlotState::Locked;
    int _currentLevel = 0;
    save::ELevelType _levelType = save::ELevelType::Current;
    const meta::IBooster* _booster = nullptr;
    bool _isLocked = false;
    bool _isAdvice = false;
    bool _canUndoSelection = true;
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _countChanged;
};

}  // namespace ui
