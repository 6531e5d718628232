#pragma once
// The home screen's scroll of what runs now: the active sale's button, then
// one button per active live event, both kinds taken from the project-wide
// pools. The scroll shows while it has an entry, its arrows with more than
// three.
//
// Protocol: the menu's container constructs it (Construct), initialises it
// (fills it, then follows the event and sale announcements, each refilling
// its kind) and disposes it. Entering LevelLoading returns every button to
// its pool, and so does Dispose: a button left under a menu that goes away
// would be destroyed with it while its pool still counts it.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSSaleButton.h"

#include <string_view>
#include <vector>

namespace app {
struct GameStateStartChangeSignal;
}
namespace meta {
class IEventManager;
class ISaleManager;
}  // namespace meta
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class ScrollRect;
}

namespace ui {

class UIButton2022;

class HSEventsScroll : public platform::engine::Behaviour,
                       public platform::di::IInitializable,
                       public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "HSEventsScroll";
    static constexpr int kEntriesWithoutArrows = 3;

    void Construct(platform::signals::SignalBus& signalBus, meta::ISaleManager* saleManager,
                   meta::IEventManager* eventManager, HSSaleButton::Pool& hsSaleButtonPool,
                   HSEventButton::Pool& hsEventButtonPool);

    void Initialize() override;
    void Dispose() override;

    void HandleSales();
    void HandleEvents();
    void ClearSales();
    void ClearEvents();
    void CheckScrollVisibility();

    const std::vector<HSSaleButton*>& SaleButtons() const { return _saleButtons; }
    const std::vector<HSEventButton*>& EventButtons() const { return _eventButtons; }
    platform::engine::SceneObject* Content() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void OnGameStateStartChange(const app::GameStateStartChangeSignal& signal);
    void OnEventUpdated();
    void OnSaleUpdated();

    platform::engine::ObjectRef<platform::ui::ScrollRect> _scrollRect;
    platform::engine::ObjectRef<UIButton2022> _upButton;
    platform::engine::ObjectRef<UIButton2022> _downButton;
    platform::signals::SignalBus* _signalBus = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    HSSaleButton::Pool* _hsSaleButtonPool = nullptr;
    HSEventButton::Pool* _hsEventButtonPool = nullptr;
    std::vector<HSSaleButton*> _saleButtons;
    std::vector<HSEventButton*> _eventButtons;
    platform::signals::SubscriptionToken _gameStateStartChange;
    platform::signals::SubscriptionToken _eventUpdated;
    platform::signals::SubscriptionToken _saleUpdated;
    platform::signals::SubscriptionToken _saleArtUpdated;
    platform::signals::SubscriptionToken _purchase;
};

}  // namespace ui
