/*
 * Chooses the menu's background sprite from the event state. Construct stores the services and
 * turns the signals into calls to Refresh or OnLoadingLevelPrepare; Initialize then records the
 * scene's own sprite and refreshes for the first time. Refresh either puts that sprite back at
 * once or asks for an atlas whose callback sets the picture later, so its result may come after it
 * returns. The recorded sprite is the shared state: while it is empty, the default branch leaves
 * the image alone.
 */
#include "ui/menu/tabs/MenuBackground.h"

#include "app/scenes/LoadingLevelSignals.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "meta/events/EventManager.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/PackManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "save/ISaveManager.h"
#include "story/comics/ComicsManager.h"
#include "ui/menu/tabs/SubCanvasComponent.h"

namespace ui {

void MenuBackground::Construct(platform::signals::SignalBus& signalBusRef, story::ComicsManager*, online::PackManager*,
                               save::ISaveManager*, meta::IEventManager* eventManager,
                               online::IBundleProvider* bundleProvider, core::LogSystem* logSystem) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    _eventManager = eventManager;
    _bundleProvider = bundleProvider;
    _logSystem = logSystem;
    // Dropping the old tokens first keeps a repeated Construct from refreshing twice for one
    // signal.
    _subscriptions.clear();
    if (signalBus == nullptr) return;
    // Subscribes a member function to a signal type, discarding the signal's contents. A type not
    // declared on this bus is skipped, so the widget also works where some signals are absent.
    const auto hear = [&]<class TSignal>(auto handler) {
        if (signalBus->IsDeclared<TSignal>()) {
            _subscriptions.push_back(signalBus->Subscribe<TSignal>([this, handler](const TSignal&) { (this->*handler)(); }));
        }
    };
    hear.template operator()<level::LevelSettingsInitializedSignal>(&MenuBackground::Refresh);
    hear.template operator()<online::LoadedLevelPackSignal>(&MenuBackground::Refresh);
    hear.template operator()<online::RemovedLevelPackSignal>(&MenuBackground::Refresh);
    hear.template operator()<meta::EventUpdatedSignal>(&MenuBackground::Refresh);
    hear.template operator()<app::LoadingLevelPrepareSignal>(&MenuBackground::OnLoadingLevelPrepare);
}

void MenuBackground::Initialize() {
    // The sprite must be recorded before Refresh, which may replace it; afterwards the scene's own
    // picture could not be restored.
    if (platform::ui::Image* image = _image.Get()) _defaultSprite = image->sprite();
    Refresh();
}

void MenuBackground::Refresh() {
    platform::ui::Image* image = _image.Get();
    std::shared_ptr<meta::IEvent> active;
    if (_eventManager != nullptr) {
        if (auto events = _eventManager->GetCurrentEvents()) {
            for (const auto& event : *events) {
                // The first active event decides alone, and its type is tested only after the
                // loop. With an inactive Halloween, then an active event of another type, then an
                // active Halloween, the second is chosen and the default sprite is used.
                if (event && event->GetEventState() == meta::EEventState::Active) {
                    active = event;
                    break;
                }
            }
        }
    }
    if (!active || active->GetEventType() != meta::EEventType::Halloween) {
        if (image != nullptr && _defaultSprite.has_value()) image->SetSprite(*_defaultSprite);
        return;
    }
    if (_bundleProvider == nullptr) return;
    // The callback holds only a weak reference, so it can tell whether the widget was destroyed
    // before it touches any member through this.
    std::weak_ptr<bool> alive = _alive;
    _bundleProvider->GetAtlasFromBundleAsync(
        kAtlas, [this, alive](std::shared_ptr<const platform::engine::SpriteAtlas> atlas) {
            if (alive.expired() || !atlas) return;
            if (_logSystem != nullptr) {
                _logSystem->LogDebug("[MenuBackground] Load Atlas ", atlas->name(), " ", atlas->name());
            }
            const std::string* sprite = atlas->GetSprite("MenuBackground");
            // The image is fetched anew, since it may have gone while the atlas was loading.
            platform::ui::Image* target = _image.Get();
            if (sprite != nullptr && target != nullptr) target->SetSprite(*sprite);
        });
}

void MenuBackground::OnLoadingLevelPrepare() {
    // Once the recorded sprite is forgotten, a later Refresh with no Halloween event cannot put it
    // back on the emptied image.
    _defaultSprite.reset();
    if (platform::ui::Image* image = _image.Get()) image->SetSprite(std::string());
}

void MenuBackground::OnDestroy() {
    // Releasing the flag makes the weak references of pending atlas requests expire.
    _alive.reset();
    _alive = std::make_shared<bool>(false);
    _subscriptions.clear();
}

void MenuBackground::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_image", _image);
}

void MenuBackgroundInstaller::InstallBindings() {
    BindSubCanvasComponent<MenuBackground>(Container(), "MenuBackground", "MenuBackgroundInstaller");
}

}  // namespace ui
