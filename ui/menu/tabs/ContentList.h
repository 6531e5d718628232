#pragma once
// The base of the content lists of the tab pages (the leaderboard page's
// boards, the clans page's lists): a list page that the page's list tabs
// show and hide. Show activates the list's object, Hide deactivates it;
// subclasses extend or replace both (a replacing Show activates the object
// itself).
//
// Protocol: the container runs this Construct before the subclasses' own
// (SubConstruct). On a screen whose safe area is more than 20 pixels shorter
// than the screen, the list's scroll view gets shorter from below by the
// safe-zone offset (bound under "UiSafeZoneOffset", 40 by default).

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
}
namespace save {
class ISaveManager;
}

namespace ui {

class LoadingIcon;

class ContentList : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "ContentList";

    void Construct(online::ClansManager* clansManager, LoadingIcon* loadingIcon, platform::signals::SignalBus& signalBus,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   online::ProfileManager* profileManager,
                   platform::di::Id<"UiSafeZoneOffset", const float*> safeZoneOffset);

    virtual void Show();
    virtual void Hide();
    void Dispose() override {}

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    platform::ui::RectTransform* ScrollView() const { return _scrollView.Get(); }

    platform::engine::ObjectRef<platform::ui::RectTransform> _scrollView;
    online::ClansManager* _clansManager = nullptr;
    LoadingIcon* _loadingIcon = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    float _safeZoneOffset = 40.0f;
};

}  // namespace ui
