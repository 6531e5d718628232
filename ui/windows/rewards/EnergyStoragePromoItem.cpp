/*
 * Exchanges a rewarded ad for one game's worth of lives. A press goes from the full-lives check to
 * the ad request, whose outcome arrives later: a result goes to OnAdResult, a rejection to
 * analytics and the error dialog. EnergyPerGame supplies the amount at every stage: the caption,
 * the reward named in the request and the payout.
 */
#include "ui/windows/rewards/EnergyStoragePromoItem.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/store/AdSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/UIButtonPressHandler.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/level/AdFailure.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/IEnergyAds.h"

namespace ui {

void EnergyStoragePromoItem::Construct(meta::IEnergyManager* energyManager, WindowManager& windowManager,
                                       analytics::IGameAnalyticsGroup* gameAnalyticsGroup, IEnergyAds* adSystem,
                                       core::ILocalizationSystem* localizationSystem,
                                       platform::signals::SignalBus& signalBus) {
    _energyManager = energyManager;
    _windowManager = &windowManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _adSystem = adSystem;
    _localizationSystem = localizationSystem;
    _signalBus = &signalBus;
    if (platform::ui::Button* button = _receiveButton.Get()) {
        // An existing press handler is reused and one is added only when missing, so other
        // listeners on the same button share it.
        auto* handler = button->gameObject().GetComponent<UIButtonPressHandler>();
        if (handler == nullptr) handler = &button->gameObject().AddComponent<UIButtonPressHandler>();
        _press = handler->OnPress().Add([this] { OnReceiveClick(); });
    }
}

// Unlike the stored-pack row, this one runs no tweens and keeps no pack, so writing the texts is
// all a spawn needs.
void EnergyStoragePromoItem::Reinitialize() { Localize(); }

void EnergyStoragePromoItem::Localize() {
    if (_localizationSystem == nullptr) return;
    if (auto* caption = _receiveButtonText.Get()) caption->SetText(_localizationSystem->_("ui.energystorage.get"));
    if (auto* source = _sourceText.Get()) source->SetText(_localizationSystem->_("ui.energystorage.ad.source"));
    if (auto* amount = _reasonText.Get()) {
        // The amount is the value at the time of the spawn. Without an energy manager the caption
        // reads 0 instead of failing.
        const std::string count[] = {std::to_string(_energyManager != nullptr ? _energyManager->EnergyPerGame() : 0)};
        amount->SetText(_localizationSystem->_("ui.energystorage.energy", count));
    }
}

void EnergyStoragePromoItem::Toggle(bool on) {
    if (platform::ui::Button* button = _receiveButton.Get()) button->SetInteractable(on);
}

void EnergyStoragePromoItem::ShowAdError() {
    if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.ad");
}

void EnergyStoragePromoItem::OnReceiveClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    // Both services are checked here for the whole flow: OnAdResult uses them without checking
    // again.
    if (_energyManager == nullptr || _adSystem == nullptr) return;
    if (_energyManager->IsFull()) {
        if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.lifes.full");
        return;
    }
    // The ad can outlast the row, so both continuations hold an ObjectRef and return quietly when
    // the row has been destroyed.
    platform::engine::ObjectRef<EnergyStoragePromoItem> self(this);
    _adSystem->ShowAdEnergyReward({{analytics::EAnalyticsItemType::LifeRestore, _energyManager->EnergyPerGame()}})
        .Then([self](AdShowResult result) {
            if (EnergyStoragePromoItem* item = self.Get()) item->OnAdResult(result);
        })
        .Catch([self](std::exception_ptr error) {
            EnergyStoragePromoItem* item = self.Get();
            if (item == nullptr) return;
            // The exception is turned into a code and a message for analytics only; the player
            // sees the same general ad error as for a Failed result.
            const AdFailure failure = DescribeAdFailure(error);
            if (item->_gameAnalyticsGroup != nullptr) {
                item->_gameAnalyticsGroup->AdException(meta::EAdPlacement::LifesForAd, failure.Code, failure.Message);
            }
            item->ShowAdError();
        });
}

// Called only from the continuation of OnReceiveClick, after its null checks on the energy manager
// and the ad system. Failed returns early, so the row stays active and the player can try again.
void EnergyStoragePromoItem::OnAdResult(AdShowResult result) {
    if (result == AdShowResult::Failed) {
        ShowAdError();
        return;
    }
    // Only a watched ad pays; a skipped one grants nothing.
    if (result == AdShowResult::Success) _energyManager->RestoreEnergy(_energyManager->EnergyPerGame());
    // Reached after a success and after a skip alike. Readiness is asked once the ad has ended, so
    // the row stays only while another ad can follow.
    if (!_adSystem->IsAdEnergyRewardReadyToShow()) gameObject().SetActive(false);
}

// The press callback captures this, so it must not outlive the row.
void EnergyStoragePromoItem::OnDestroy() { _press.Reset(); }

void EnergyStoragePromoItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_reasonText", _reasonText);
    fields.Field("_receiveButton", _receiveButton);
    fields.Field("_receiveButtonText", _receiveButtonText);
    fields.Field("_sourceText", _sourceText);
}

}  // namespace ui
