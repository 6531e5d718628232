/*
 * InstallBindings passes the container and the stored template to BindMenuWindow, instantiated
 * here for FeedbackInputWindow, so both that helper and the window's own header have to be
 * included. The string argument is the installer's class name.
 */
#include "ui/windows/settings/FeedbackInputWindowInstaller.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/packs/UrlSettings.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/IFeedbackServices.h"
#include "ui/windows/settings/FeedbackInputWindow.h"
#include "ui/windows/settings/MenuWindowBinding.h"

namespace ui {

void FeedbackInputWindowInstaller::InstallBindings() { BindMenuWindow<FeedbackInputWindow>(Container(), _template, "FeedbackInputWindowInstaller"); }

}  // namespace ui
