#pragma once
// Starts the attribution client when the project context is built (debug
// flag, developer key, package name as app id, the callbacks' listener),
// then, on Initialize, runs the data-sharing consent check once per start:
// only a player located in "US:CA" is concerned; a stored "no" applies the
// sharing filter at once; without an answer the consent dialog is shown on
// the menu and its answer is stored and saved at once (a denial survives a
// kill of the app), a "no" applying the filter. The developer key is sent
// to the client only, never logged.

#include <cstdint>
#include <string>

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

namespace app {
class GameManager;
class AsyncManager;
}  // namespace app
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
}
namespace platform::attribution {
class IAttributionSdk;
}

namespace analytics {

class AppsFlyerTrackerCallbacks;

class AppsFlyerInitializer final : public platform::di::IInitializable {
public:
    static constexpr std::int32_t COPPA_COMPLIANCE_NA = 0;
    static constexpr std::int32_t COPPA_COMPLIANCE_YES = 1;
    static constexpr std::int32_t COPPA_COMPLIANCE_NO = 2;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject = platform::di::Inject<app::GameManager&, save::ISaveManager&, ui::WindowManager&, app::AsyncManager&,
                                        AppsFlyerTrackerCallbacks&, platform::attribution::IAttributionSdk&,
                                        platform::di::Id<"AndroidPackageName", std::string>,
                                        platform::di::Id<"AppleId", std::string>,
                                        platform::di::Id<"UWPAppID", std::string>,
                                        platform::di::Id<"DevKey", std::string>,
                                        platform::di::Id<"IsLogging", bool>>;
    AppsFlyerInitializer(app::GameManager& gameManager, save::ISaveManager& saveManager,
                         ui::WindowManager& windowManager, app::AsyncManager& asyncManager,
                         AppsFlyerTrackerCallbacks& trackerCallbacks, platform::attribution::IAttributionSdk& attribution,
                         std::string androidPackageName, std::string appleId, std::string uwpAppId, std::string devKey,
                         bool isLogging);

    void Initialize() override;

private:
    platform::routines::Routine CheckCOPPACompliance();
    void Deny();

    app::GameManager& _gameManager;
    save::ISaveManager& _saveManager;
    ui::WindowManager& _windowManager;
    app::AsyncManager& _asyncManager;
    platform::attribution::IAttributionSdk& _attribution;
};

}  // namespace analytics
