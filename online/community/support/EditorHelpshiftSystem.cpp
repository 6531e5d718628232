/*
 * Opens the web help centre in place of a support screen, and answers each ticket with true
 * without sending it.
 */
#include "online/community/support/EditorHelpshiftSystem.h"

#include "core/logging/LogSystem.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/links/OpenableUrl.h"

namespace online {

void EditorHelpshiftSystem::ShowFAQs() {
    // An address that cannot be opened leaves only a warning in the log.
    if (!platform::ui::IsOpenableUrl(_helpCenterUrl)) {
        core::LogSystem::Warning("[Helpshift] The help centre's address cannot be opened: \"" + _helpCenterUrl + "\"");
        return;
    }
    _urlOpener.OpenURL(_helpCenterUrl);
}

platform::promise::Promise<bool> EditorHelpshiftSystem::CreateIssue(const std::string&, const std::string&) {
    return platform::promise::Promise<bool>::Resolved(true);
}

}  // namespace online
