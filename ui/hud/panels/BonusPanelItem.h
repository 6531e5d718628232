#pragma once
// One slot of the bonus panel: a bonus that is locked, out of stock (tap to
// buy), ready with its stock, or running with its time left. Pooled
// (BonusPanelItem::Pool, spawned with its parent and bonus).
//
// Protocol: the pool spawns it (Reinitialize: put under the parent keeping
// its local values, bonus stored, briefing icon and stock shown, visible and
// interactable, effects stopped); the panel then sets its state with
// SetState whenever anything that may change it happens. A tap acts on the
// state the slot shows: Ready starts the bonus (the slot turns Active at
// once), Empty opens the purchase window. Each frame a running timed bonus
// shows its seconds left and its used-up part on the overlay. Despawned (by
// the pool) sets the state Ready and forgets the bonus; destruction drops the
// button's listener.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Color.h"

#include <string>
#include <vector>

namespace app {
class GameManager;
}
namespace meta {
class IBonusManager;
class IBonus;
}  // namespace meta
namespace platform::engine {
class ParticleSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class WindowManager;
class UIButton2022;

enum class BonusPanelItemState : int { Locked = 0, Empty = 1, Ready = 2, Active = 3 };

class BonusPanelItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<BonusPanelItem, platform::engine::SceneObject*, meta::IBonus*> {
    protected:
        void OnDespawned(BonusPanelItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(platform::signals::SignalBus& signalBus, WindowManager* windowManager, app::GameManager* gameManager,
                   meta::IBonusManager* bonusManager);

    void Reinitialize(platform::engine::SceneObject* parent, meta::IBonus* bonus);
    void SetState(BonusPanelItemState state);
    void ToggleFx(bool active);
    void OnButtonClick();
    void Despawned();

    meta::IBonus* Bonus() const { return _bonus; }
    BonusPanelItemState State() const { return _currentState; }
    bool Visible() const;
    void SetVisible(bool visible);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    // "99+" above 99, else the stock in decimal.
    static std::string CountText(int count);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ListenToButton();
    void ShowStock();
    static void SetObjectActive(platform::engine::SceneObject* object, bool active);

    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::engine::ObjectRef<platform::ui::Image> _foregroundImage;
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::engine::SceneObject> _lockState;
    platform::engine::ObjectRef<platform::engine::SceneObject> _buyState;
    platform::engine::ObjectRef<platform::engine::SceneObject> _countState;
    platform::engine::ObjectRef<platform::ui::Text> _countText;
    platform::engine::Color _timerTextColor = platform::engine::Color::white();
    platform::engine::ObjectRef<UIButton2022> _button;
    std::vector<platform::engine::ObjectRef<platform::engine::ParticleSystem>> _particleEffects;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    BonusPanelItemState _currentState = BonusPanelItemState::Empty;
    meta::IBonus* _bonus = nullptr;

    // The button's click list this slot listens to: the button makes its
    // list when it is injected, which may come after this slot.
    const platform::engine::CallbackList<>* _listenedList = nullptr;
    platform::engine::CallbackToken _clickToken;
};

}  // namespace ui
