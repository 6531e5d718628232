/*
 * InstallBindings delegates to BindMenuWindow, instantiated here for FeedbackWindow with the
 * container and the template given to the constructor. The window type is the template argument,
 * and the string argument repeats the installer's class name.
 */
#include "ui/windows/settings/FeedbackWindowInstaller.h"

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
#include "ui/windows/settings/FeedbackWindow.h"
#include "ui/windows/settings/MenuWindowBinding.h"

namespace ui {

void FeedbackWindowInstaller::InstallBindings() { BindMenuWindow<FeedbackWindow>(Container(), _template, "FeedbackWindowInstaller"); }

}  // namespace ui
