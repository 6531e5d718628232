#pragma once
// The support service as its installer binds it, with the device's backend
// facade on the local server (signed in when a test calls SignInAndTakeOver):
// the local support SDK, the player's analytics properties and profile,
// running A/B tests, the remote settings' version and the build's version.
// Install builds the container; `counts` journals every
// HelpshiftNotificationUpdatedSignal with the count read at that moment.

#include "analytics/AnalyticsUserProperties.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/runtime/GameVersion.h"
#include "online/community/support/HelpshiftSystem.h"
#include "online/community/support/HelpshiftSystemInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/support/LocalSupportSdk.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/online/backend/BackendFacadeFixture.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "tests/support/RunningABTests.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support_test {

using platform::di::DiContainer;

// Answers from a plain field, so a test can choose what the config_version field reports; the
// default "7" is the value the custom fields test expects.
class HelpshiftRemoteSettings final : public test_support::FakeRemoteSettingsManager {
public:
    std::string GetVersion() const override { return version; }
    std::string version = "7";
};

class HelpshiftFixture : public test_support::BackendFacadeFixture {
protected:
    // Installs nothing, so a test can still sign in or alter settings first. The values set here
    // come back in the tests: "user-42" as a ticket's identifier, 3072 as system_total_ram, "Ann"
    // as nick_name.
    void SetUp() override {
        BackendFacadeFixture::SetUp();
        abTests = std::make_unique<test_support::RunningABTests>(saves);
        properties.UserID("user-42");
        properties.SystemTotalRAM(3072);
        properties.GameVersion("1.0.0.1");
        properties.TeamUserName("Ann");
    }
    // Goes against the order of making: the container first, because its bindings refer to the
    // test list, then the test list, then the base's part.
    void TearDown() override {
        Uninstall();
        abTests.reset();
        BackendFacadeFixture::TearDown();
    }

    // The shipped identity, tickets to the local server.
    online::HelpshiftSettings Settings() const {
        online::HelpshiftSettings settings;
        settings.DomainName = "marrowfen.support.example.invalid";
        settings.AppId = "marrowfen_platform_desktop";
        // The address is taken from the running server, so Settings can be called only while that
        // server is up. TokenWrite is left unset, which is why a ticket sent with these settings
        // shows "none" as its authorization.
        settings.ApiUrl = server->BaseUrl() + "/support";
        return settings;
    }

    // Can be called with nothing installed or twice in a row: the null check skips the component
    // and the resets find nothing to drop. Install, TearDown and the test of a ticket cut short
    // all rely on it.
    void Uninstall() {
        // The handler behind the token reads system, so the subscription is let go before the
        // component is destroyed.
        tokens.clear();
        // The component goes while the container's bus it unsubscribes from still lives.
        if (system != nullptr) platform::engine::Object::DestroyImmediate(&system->gameObject());
        // Both are plain pointers to objects owned elsewhere; clearing them keeps a second
        // Uninstall from destroying the same object again.
        system = nullptr;
        sdk = nullptr;
        container.reset();
        localization.reset();
    }
    // Replaces whatever was installed before, while the server's tickets and the log carry on.
    // After two installs with one filed ticket each, Issues() holds two.
    void Install(online::HelpshiftSettings settings, core::GameVersionType type = core::GameVersionType::Prod) {
        Uninstall();
        container = std::make_unique<DiContainer>();
        DiContainer& c = *container;
        c.DeclareSignal<app::LocalizationChangedSignal>();
        online::HelpshiftSystemInstallerSettings record;
        record.HelpshiftSettings = std::move(settings);
        record.HelpCenterUrl = "https://marrowfen.support.example.invalid/hc/";
        c.Install<online::HelpshiftSystemInstaller>(record);
        c.Bind<platform::ui::IUrlOpener>().FromInstance(opener);
        // There is a manager only after a sign-in. Signing in after Install leaves this container
        // without one, so a test has to install again to send a session.
        if (manager) c.Bind<online::BackendManager>().FromInstance(*manager);
        c.Bind<analytics::AnalyticsUserProperties>().FromInstance(properties);
        // The language system needs the container's own bus, so it is made by a factory while the
        // container resolves it, and kept in the fixture where tests can switch the language.
        // AsSingle matters: a second run of the factory would emplace again and destroy the object
        // already handed out.
        c.BindInterfacesAndSelfTo<app::LocalizationSystem>()
            .FromMethod([this](DiContainer& built) {
                localization.emplace(core::ELanguage::EN, Languages(), built.Bus(), nullptr, nullptr);
                return &*localization;
            })
            .AsSingle();
        // The build type decides the ticket texts: Prod leaves them as given, QA and Stage put "Qa
        // " in front.
        c.Bind<core::GameVersion>().FromInstance(core::GameVersion{"1.0.0.1", type});
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<online::ABTestManager>().FromInstance(abTests->Manager());
        c.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
        c.Build();
        system = &c.Resolve<online::HelpshiftSystem>();
        tokens.clear();
        sdk = dynamic_cast<platform::support::LocalSupportSdk*>(&c.Resolve<platform::support::ISupportSdk>());
        ASSERT_NE(sdk, nullptr);
        // Each install starts with an empty journal, so a test compares only the announcements of
        // its latest system.
        counts.clear();
        tokens.push_back(c.Bus().Subscribe<online::HelpshiftNotificationUpdatedSignal>(
            [this](const online::HelpshiftNotificationUpdatedSignal&) { counts.push_back(system->GetNotificationCount()); }));
    }

    // Russian is there so that a test can switch to it and see the SDK follow; one key per
    // language is enough for that.
    static std::vector<app::LocalizationSystem::LocalizationAssetParams> Languages() {
        std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
        assets[0].Asset = {"en", {"ui.common.ok"}, {"OK"}};
        assets[1].Asset = {"ru", {"ui.common.ok"}, {"ОК"}};
        return assets;
    }

    // The tickets the local server keeps, oldest first.
    nlohmann::json Issues() {
        return test_support::BackendHttpClient(server->Port()).Send("GET", "/test/support/issues").Json();
    }
    // Every log line holding `text`.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> lines;
        for (const auto& entry : recorder.entries) {
            // A message starts with its level, such as "[Debug] ", so the search is for a part and
            // the whole line is returned. A short text can therefore also match longer lines.
            if (entry.message.find(text) != std::string::npos) lines.push_back(entry.message);
        }
        return lines;
    }
    // True only when the promise resolved with the expected answer. A rejected or never settled
    // ticket gives false even when `expected` is false, so a test for a refused ticket can't pass
    // by accident.
    bool Resolved(const platform::promise::Promise<bool>& ticket, bool expected) {
        if (!Await(ticket) || !ticket.IsResolved()) return false;
        return ticket.Value() == expected;
    }

    platform::ui::RecordingUrlOpener opener;
    analytics::AnalyticsUserProperties properties;
    std::optional<app::LocalizationSystem> localization;
    std::unique_ptr<test_support::RunningABTests> abTests;
    HelpshiftRemoteSettings remote;
    std::unique_ptr<DiContainer> container;
    // Not owned, and valid only between Install and Uninstall; every Install sets new ones.
    online::HelpshiftSystem* system = nullptr;
    platform::support::LocalSupportSdk* sdk = nullptr;
    std::vector<int> counts;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace support_test
