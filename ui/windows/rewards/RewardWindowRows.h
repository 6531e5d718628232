/*
 * Binds a reward window in the container together with the memory pool that makes the window's
 * list rows. BindWindowWithPool does the work for both row functions below it, which differ in the
 * window, the pool type and the two paths they pass. The pool finds its parent through a callback
 * that resolves the window from the container, so the window's own binding has to exist for the
 * rows to be placed.
 */
#pragma once
// The menu window manager's rows of the reward windows that bring a pool of
// rows: the window, then its pool made from the row's template under the
// window's list content. The daily rewards window binds as a plain row
// (BindWindowRow<DailyRewardsWindow>). Includes what the windows inject.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "devtools/ICheatSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/wallet/IEnergyMarket.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/community/MailManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/windows/installers/WindowRows.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "ui/windows/rewards/InboxMessageRewardItem.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/rewards/LifeStorageListItem.h"
#include "ui/windows/rewards/LifeStorageWindow.h"

#include <string>

namespace ui {

// The constants go in pairs: a template path names the row to load, and the content path after it
// names the object inside the window that holds those rows. Renaming an object on a content path
// in the window's template makes the pool's parent lookup throw.
inline constexpr const char* kLifeStorageListItemTemplate = "ui/windows/rewards/LifeStorageListItem";
inline constexpr const char* kLifeStorageListContent = "Window/Storage/List/Viewport/Content";
inline constexpr const char* kInboxMessageRewardItemTemplate = "ui/windows/rewards/InboxMessageRewardItem";
inline constexpr const char* kInboxMessageRewardsContent = "Window/Rewards/Viewport/Content";

// TWindow must offer gameObject() and a ClassName, which the error text uses. The callback keeps
// contentPath as a bare pointer, so the text has to live as long as the pool's binding; the
// literals above do, a temporary string's c_str() would not.
template <class TWindow, class TPool>
void BindWindowWithPool(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                        const WindowPlacement& placement, const char* itemTemplate, const char* contentPath,
                        int initialSize) {
    BindWindowRow<TWindow>(c, windowTemplate, placement);
    // Copied so that the callback owns the text; placement is only a reference and may be gone by
    // the time the callback runs.
    const std::string installer = placement.Installer;
    c.BindMemoryPool<TPool>()
        .WithInitialSize(initialSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load(itemTemplate))
        .UnderTransform([contentPath, installer](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            // The path is looked up from the window's own object, so it is written relative to the
            // window.
            platform::engine::SceneObject* content = container.Resolve<TWindow>().gameObject().Find(contentPath);
            // Throwing here names the installer, the window and the path, where a null parent
            // would say nothing about which of them is wrong.
            if (content == nullptr) {
                throw platform::di::DiException(installer + ": the window " + std::string(TWindow::ClassName) +
                                                " has no \"" + contentPath + "\"");
            }
            return content;
        });
}

// The last argument is the pool's initial size: five rows.
inline void BindLifeStorageWindowRow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                                     const WindowPlacement& placement) {
    BindWindowWithPool<LifeStorageWindow, LifeStorageListItem::Pool>(c, windowTemplate, placement,
                                                                     kLifeStorageListItemTemplate,
                                                                     kLifeStorageListContent, 5);
}

// Same road as the life storage row. A change to how rows are made or parented belongs in
// BindWindowWithPool and then reaches both windows.
inline void BindInboxMessageWindowRow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                                      const WindowPlacement& placement) {
    BindWindowWithPool<InboxMessageWindow, InboxMessageRewardItem::Pool>(c, windowTemplate, placement,
                                                                         kInboxMessageRewardItemTemplate,
                                                                         kInboxMessageRewardsContent, 5);
}

}  // namespace ui
