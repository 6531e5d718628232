#pragma once
// The device in a clan it founded on the in-process local server, with the
// clan and help services, the English texts, the window components and a
// 1080x1920 menu canvas: for the benches of the clan window and its views.
// The server clock stands still, so no age and no help countdown changes;
// after the founding the network reads as failed, so the reloads a timed
// call starts wait on the connection and the server is not loaded.

#include "ClanServicesWorld.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/text/LocalizationAsset.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/community/IProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"
#include "ui/menu/clans/chat/ServiceMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench_world {

struct ClanWorld : ClanServicesWorld {
    ClanWorld() {
        host().SetScreenSize(1080, 1920);
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        help->HelpRequestSent();

        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Info,
                          core::ELogType::Info, logHandler);
        std::vector<app::LocalizationSystem::LocalizationAssetParams> languages(1);
        languages[0].Asset = app::LocalizationAsset::LoadFile(test_support::ContentDir() / "texts" / "en.json");
        localization.emplace(core::ELanguage::EN, languages);
        canvas = &platform::engine::SceneObject::Create("MenuCanvas");
        canvas->AddComponent<platform::ui::Canvas>();
        canvas->AddComponent<platform::ui::RectTransform>();
    }
    ~ClanWorld() override { DestroyScenes(); }

    // The four chat entry pools from their shipped templates under `parent`,
    // and the pool of pools.
    static void BindChatPools(platform::di::DiContainer& c, platform::engine::SceneObject* parent) {
        ChatPool<ui::ServiceMessageItem::Pool>(c, "ServiceMessageItem", parent);
        ChatPool<ui::TextMessageItem::Pool>(c, "TextMessageItem", parent);
        ChatPool<ui::NeedHelpMessageItem::Pool>(c, "NeedHelpMessageItem", parent);
        ChatPool<ui::RequestEnterMessageItem::Pool>(c, "RequestEnterMessageItem", parent);
        c.Bind<ui::MessagesPool>().AsSingle();
    }
    template <class TPool>
    static void ChatPool(platform::di::DiContainer& c, const std::string& name, platform::engine::SceneObject* parent) {
        c.BindMemoryPool<TPool>()
            .WithInitialSize(1)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/chat/" + name))
            .UnderTransform([parent](platform::di::DiContainer&) { return parent; });
    }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<app::LocalizationSystem> localization;
    platform::engine::SceneObject* canvas = nullptr;
};

}  // namespace bench_world
