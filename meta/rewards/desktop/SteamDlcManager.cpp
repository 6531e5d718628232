/*
 * Turns each owned add-on that the profile does not list yet into a product grant and a gift
 * message. A pass runs at start and again when a purchase result window hides. It refills
 * _received from the profile first, so the stored string decides and the member is only its
 * working copy. The static helpers edit the same string without an instance, and a change made
 * through them is seen by the next pass.
 */
#include "meta/rewards/desktop/SteamDlcManager.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/PremiumProduct.h"
#include "online/community/InboxMessage.h"
#include "platform/services/desktopstore/DesktopStore.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <sstream>

namespace meta {

namespace {

// The two characters shrink to one newline, so the search resumes just behind it at one place
// further. In "a%n%nb" the hits are at 1 and then 2, and both are replaced.
std::string ReplaceLineBreaks(std::string text) {
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

SteamDlcManager::SteamDlcManager(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                                 ui::MenuWindowManager& menuWindowManager, PremiumMarket& premiumMarket,
                                 const SteamDlcSettings& settings, core::ILocalizationSystem& localization,
                                 platform::services::desktopstore::IDesktopStore& desktopStore)
    : _signalBus(signalBus),
      _saveManager(saveManager),
      _menuWindowManager(menuWindowManager),
      _premiumMarket(premiumMarket),
      _settings(settings),
      _localization(localization),
      _desktopStore(desktopStore) {}

void SteamDlcManager::Initialize() {
    // Where the signal is not declared there is no retry on hiding, and only the pass below runs.
    if (_signalBus.IsDeclared<ui::WindowHideSignal>()) {
        _windowHide = _signalBus.Subscribe<ui::WindowHideSignal>([this](const ui::WindowHideSignal& s) { OnWindowHide(s); });
    }
    TryReceiveDlc();
}

void SteamDlcManager::Dispose() { _windowHide = {}; }

void SteamDlcManager::OnWindowHide(const ui::WindowHideSignal& signal) {
    // The cast gives nullptr for a null pointer or another kind of window, so those hides are
    // ignored.
    if (dynamic_cast<ui::PurchaseResultWindow*>(signal.Window) != nullptr) TryReceiveDlc();
}

void SteamDlcManager::TryReceiveDlc() {
    GetDlcInfoFromSave(_saveManager, _received);
    for (const SteamDlcInfo& dlc : _settings.SteamDlc) {
        // The list is asked first, so the store is not queried for add-ons already granted. Two
        // entries with the same id grant once, because the first one puts the id into _received.
        if (IsDlcReceived(dlc.SteamDlcId) || !IsDlcInstalled(dlc.SteamDlcId)) continue;
        const PremiumProduct* product = _premiumMarket.GetProduct(dlc.ProductId);
        // The id is not recorded here, so the add-on is tried again on the next pass, and the
        // remaining entries still get their turn.
        if (product == nullptr) {
            core::LogSystem::Error("SteamDlcManager. No store product '" + dlc.ProductId + "' for the dlc " +
                                   std::to_string(dlc.SteamDlcId));
            continue;
        }
        // A copy, so that the window below does not depend on the market's own record staying
        // unchanged through the purchase processing.
        const PremiumProduct granted = *product;
        ReceiveDlcPurchase(dlc.SteamDlcId, granted);
        ShowPurchaseResultWindow(granted);
    }
}

bool SteamDlcManager::IsDlcReceived(std::uint32_t id) const {
    return std::find(_received.begin(), _received.end(), id) != _received.end();
}

bool SteamDlcManager::IsDlcInstalled(std::uint32_t id) const { return _desktopStore.IsDlcInstalled(id); }

void SteamDlcManager::ReceiveDlcPurchase(std::uint32_t id, const PremiumProduct& product) {
    _premiumMarket.ProcessDlcPurchasing(product, std::to_string(id));
    // The id has to be in the list before the update, which rewrites the whole stored string from
    // it.
    _received.push_back(id);
    UpdateDlcInfoInSave(_saveManager, _received);
}

void SteamDlcManager::ShowPurchaseResultWindow(const PremiumProduct& product) {
    online::InboxMessage message;
    message.Title = _localization._("ui.steam.dlc.message.title");
    message.Body = ReplaceLineBreaks(_localization._("ui.steam.dlc.message.body"));
    message.Signature = _localization._("ui.window.inbox_message.update.signature");
    // Gives the message a callback that can be called and does nothing.
    message.Callback = [] {};
    auto gift = [&message](core::ChestSetItemType type, int count) {
        online::InboxMessageGift item;
        item.Type = type;
        item.Count = count;
        message.Gifts.push_back(item);
    };
    if (product.Coins > 0) gift(core::ChestSetItemType::Coin, product.Coins);
    // The count is in minutes: 2 hours become 120. Zero coins or hours add no gift at all.
    if (product.EnergyHours > 0) gift(core::ChestSetItemType::LifeInfinity, product.EnergyHours * 60);
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        // The flag only picks the item type; Count is passed on unchanged for both kinds.
        gift(booster.IsInfinity ? core::EnumExtensions::GetInfinityChestItemTypeFromBooster(booster.BoosterType)
                                : core::EnumExtensions::GetChestItemTypeFromBooster(booster.BoosterType),
             booster.Count);
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        gift(core::EnumExtensions::GetChestItemTypeFromBonus(bonus.BonusType), bonus.Count);
    }
    // The message is moved away here, and the gift lambda refers to it, so every gift has to be
    // added before this line.
    _menuWindowManager.Show<ui::InboxMessageWindow>({std::any(std::move(message))});
}

// Replaces whatever the caller's list held. With no active profile or no stored key the list ends
// up empty.
void SteamDlcManager::GetDlcInfoFromSave(save::ISaveManager& saveManager, std::vector<std::uint32_t>& list) {
    list.clear();
    save::ISaveStorage* profile = saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    std::istringstream pieces(profile->TryGet<std::string>(kSaveKey).value_or(std::string()));
    std::string piece;
    while (pieces >> piece) {
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be a number that fits 32 bits without a sign. "12 x7 34" gives 12
        // and 34, while "34x" fails because parsing stops before its end. A rejected piece is
        // missing from the list, so the next update drops it from the profile too.
        if (error != std::errc() || end != piece.data() + piece.size()) {
            core::LogSystem::Error("SteamDlcManager. Failed parse the dlc '" + piece + "'.");
            continue;
        }
        list.push_back(id);
    }
}

void SteamDlcManager::UpdateDlcInfoInSave(save::ISaveManager& saveManager, const std::vector<std::uint32_t>& list) {
    save::ISaveStorage* profile = saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    std::string text;
    // The blank goes in front of every id but the first: 12 and 34 become "12 34". An empty list
    // stores an empty text and keeps the key.
    for (std::uint32_t id : list) text += (text.empty() ? "" : " ") + std::to_string(id);
    profile->Set(kSaveKey, text);
    saveManager.Save(true);
}

// Erases every copy of the id and saves even if there was none. An add-on still owned is then
// granted again by the next pass.
void SteamDlcManager::RemoveDlcIdFromSave(save::ISaveManager& saveManager, std::uint32_t id) {
    std::vector<std::uint32_t> list;
    GetDlcInfoFromSave(saveManager, list);
    std::erase(list, id);
    UpdateDlcInfoInSave(saveManager, list);
}

// Forgets all grants at once. A live manager keeps its _received until its next pass reads the
// profile again.
void SteamDlcManager::RemoveDlcInfoFromSave(save::ISaveManager& saveManager) {
    save::ISaveStorage* profile = saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    profile->Remove(kSaveKey);
    saveManager.Save(true);
}

}  // namespace meta
