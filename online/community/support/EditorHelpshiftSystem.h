#pragma once
// The support service without its SDK: the questions screen is the
// service's web help centre for the game, opened in the device's browser
// (an address the opener would refuse is not handed to it); no message ever
// waits, and every ticket counts as filed at once. No installer binds it.

#include "online/community/support/IHelpshiftSystem.h"

#include <string>

namespace platform::ui {
class IUrlOpener;
}

namespace online {

class EditorHelpshiftSystem final : public IHelpshiftSystem {
public:
    EditorHelpshiftSystem(platform::ui::IUrlOpener& urlOpener, std::string helpCenterUrl)
        : _urlOpener(urlOpener), _helpCenterUrl(std::move(helpCenterUrl)) {}

    void ShowFAQs() override;
    int GetNotificationCount() const override { return 0; }
    platform::promise::Promise<bool> CreateIssue(const std::string& title, const std::string& message) override;

private:
    platform::ui::IUrlOpener& _urlOpener;
    std::string _helpCenterUrl;
};

}  // namespace online
