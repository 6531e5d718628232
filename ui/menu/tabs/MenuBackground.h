#pragma once
// The menu's background picture: the scene's own sprite, or, while a story
// event (Halloween) is the first active event, the "MenuBackground" sprite of
// that event's atlas, which arrives later from the bundles. Refreshed when
// the container starts it and on level-settings, pack and event changes;
// before another scene loads it lets go of the picture.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class LogSystem;
}
namespace meta {
class IEventManager;
}
namespace online {
class IBundleProvider;
class PackManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
}
namespace save {
class ISaveManager;
}
namespace story {
class ComicsManager;
}

namespace ui {

class MenuBackground : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "MenuBackground";
    static constexpr const char* kAtlas = "HalloweenEvent.spriteatlas";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    MenuBackground() = default;
    MenuBackground(const MenuBackground&) = delete;
    MenuBackground& operator=(const MenuBackground&) = delete;

    void Construct(platform::signals::SignalBus& signalBus, story::ComicsManager* comicsManager,
                   online::PackManager* packManager, save::ISaveManager* saveManager, meta::IEventManager* eventManager,
                   online::IBundleProvider* bundleProvider, core::LogSystem* logSystem);

    void Initialize() override;
    void Refresh();
    void OnLoadingLevelPrepare();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _image;
    std::optional<std::string> _defaultSprite;
    meta::IEventManager* _eventManager = nullptr;
    online::IBundleProvider* _bundleProvider = nullptr;
    core::LogSystem* _logSystem = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    // Cleared on destruction: an atlas that arrives later finds no widget.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Binds the MenuBackground on the sub-canvas child "MenuBackground", made at once.
class MenuBackgroundInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
