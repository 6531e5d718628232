#pragma once
// The member page of the clan window (main tab 1 while a clan is held): the
// members against the clan's maximum, the members ranked by level, medals
// and helps, one pooled row each behind the sliding loading bar, the bubble
// of a tapped member and the clan info button.
//
// Protocol: the container injects the view (the loading bar goes down by its
// height and hides), initialises it (the info button heard) and disposes it
// (also on destruction), which clears it. The clan window calls LoadMembers
// when the member tab is chosen and ClearState after it hides. LoadMembers
// clears the list, shows "{0}/{1}" of the held clan's member count and the
// clans service's maximum, and starts the fill on the shared runner: the bar
// slides in, the scroll goes to the top, one row every 0.1 s (the bar shows
// "{0}%" of the rows placed, the layout is rebuilt after each), then one
// frame, and the bar slides back out. A row's tap hides a showing bubble and
// shows it for that row's member at the row's button. A new LoadMembers or
// ClearState stops a running fill; rows go back to the pool without their
// listeners. Without a held clan LoadMembers only clears, and the info
// button does nothing; with one it shows ClanInfoWindow for it.

#include "online/backend/records/TeamDescription.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/clans/rows/ClanListRows.h"
#include "ui/menu/clans/rows/LoadingBarSettings.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"

#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class ILocalizationSystem;
class LogSystem;
}  // namespace core
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::engine {
class Transform;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace ui {

class MainMenuTeamMemberBubble;
class MenuWindowManager;
class UIButton2022;
class WindowManager;

class MainMenuTeamView : public platform::engine::Behaviour,
                         public platform::di::IInitializable,
                         public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuTeamView";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using LoadingBarSettings = ui::LoadingBarSettings;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, app::AsyncManager& asyncManager,
                   online::ClansManager* clansManager, WindowManager& windowManager,
                   MenuWindowManager* menuWindowManager, core::ILocalizationSystem* localizationSystem,
                   online::ProfileManager* profileManager, MainMenuListItem::Pool& pool);
    void Initialize() override;
    void Dispose() override;

    void LoadMembers();
    void ClearState();
    void SpawnTeamMembers(platform::engine::Transform* parent, const online::TeamDescription& team);
    void OnTeamInfoClick();
    void RefreshLayout(platform::ui::RectTransform* rect);

    std::vector<MainMenuListItem*> ListItems() const { return _listItems.Live(); }
    bool IsSpawning() const { return !_spawnRoutine.IsEmpty(); }
    const LoadingBarSettings& LoadingBar() const { return _loadingBar; }
    MainMenuTeamMemberBubble* Bubble() const { return _teamMemberBubble.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    platform::routines::Routine SpawnRoutine(platform::engine::Transform* parent, online::TeamDescription team);
    void StopSpawning();

    platform::engine::ObjectRef<platform::ui::ScrollRect> _teamMembersScroll;
    platform::engine::ObjectRef<platform::ui::Text> _teamMembersCount;
    platform::engine::ObjectRef<UIButton2022> _teamInfoButton;
    platform::engine::ObjectRef<MainMenuTeamMemberBubble> _teamMemberBubble;
    LoadingBarSettings _loadingBar;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    // Weak: the shared runner may go first at teardown.
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    online::ClansManager* _clansManager = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    MainMenuListItem::Pool* _pool = nullptr;

    ClanListRows _listItems;
    platform::routines::RoutineHandle _spawnRoutine;
    platform::engine::CallbackToken _infoClick;
};

}  // namespace ui
