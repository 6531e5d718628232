/*
 * Shows one mail, lists its gifts as pooled rows and pays them out when the continue button is
 * tapped. Show copies the mail into _message, and what follows works on that copy: the rows, the
 * claim, the marks and the closing notice. A tap runs Claim, which grants and reports, then
 * FlyClaimedIcons, which plays the flights queued during the grant, and then the close. _claimed
 * guards the payout within one show, and IsCoinsGetted guards it for the mail itself. Most
 * managers may be null, in which case their part of the work is skipped.
 */
#include "ui/windows/rewards/InboxMessageWindow.h"

#include "analytics/core/AnalyticsHelper.h"
#include "analytics/core/AnalyticsItemMap.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/EnumInfo.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/community/MailManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/rewards/RewardGrants.h"

#include <algorithm>

namespace ui {

using core::ChestSetItemType;
using InboxTarget = fx::UIDisplayElementType;

namespace {

// Matches on the enum value's name, case-sensitively, so renaming a ChestSetItemType value can
// change the amount text shown for it.
bool InboxKindNameHas(ChestSetItemType type, std::string_view part) {
    return core::EnumToString(type).find(part) != std::string::npos;
}

}  // namespace

InboxMessageWindow::InboxMessageWindow() { _isBlurOnShow = true; }

// The scroll and the canvas groups are looked up here from the object references, so those must be
// filled before injection. A component that isn't found stays null, and the other methods check
// for that.
void InboxMessageWindow::Construct(MenuWindowManager& menuWindowManager, meta::IBonusManager* bonusManager,
                                   meta::IBoosterManager* boosterManager, meta::ICoinManager* coinManager,
                                   meta::IEnergyManager* energyManager, online::MailManager* mailManager,
                                   fx::FXDroppableItemManager* droppableItemManager,
                                   platform::di::Lazy<InboxMessageRewardItem::Pool> pool) {
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _coinManager = coinManager;
    _energyManager = energyManager;
    _mailManager = mailManager;
    _droppableItemManager = droppableItemManager;
    _pool = std::move(pool);
    if (auto* view = _rewardsView.Get()) _scroll = view->GetComponent<platform::ui::ScrollRect>();
    if (auto* left = _leftArrow.Get()) _leftGroup = left->gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (auto* right = _rightArrow.Get()) _rightGroup = right->gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (auto* next = _continueButton.Get()) _continueGroup = next->gameObject().GetComponent<platform::ui::CanvasGroup>();
    menuWindowManager.RegisterWindow(*this);
}

// The tokens kept in _listeners hold the subscriptions until Dispose clears them. Each arrow
// passes itself to ScrollBy so that only the tapped one is locked during the move.
void InboxMessageWindow::Initialize() {
    BaseWindow::Initialize();
    UIButton2022* left = _leftArrow.Get();
    UIButton2022* right = _rightArrow.Get();
    if (left != nullptr) _listeners.push_back(left->onClick().Add([this, left] { ScrollBy(-0.15f, left); }));
    if (right != nullptr) _listeners.push_back(right->onClick().Add([this, right] { ScrollBy(0.15f, right); }));
    if (_scroll != nullptr) {
        _listeners.push_back(_scroll->onValueChanged().Add([this](float position) { OnScrollValueChanged(position); }));
    }
    if (UIButton2022* next = _continueButton.Get()) _listeners.push_back(next->onClick().Add([this] { OnContinueClick(); }));
}

void InboxMessageWindow::Dispose() {
    BaseWindow::Dispose();
    _listeners.clear();
    ClearItems();
}

// A wrong argument returns before anything is changed, so the window neither opens nor loses the
// mail it held.
void InboxMessageWindow::Show(std::vector<std::any> args) {
    if (args.empty() || std::any_cast<online::InboxMessage>(&args[0]) == nullptr) {
        core::LogSystem::Error("[InboxMessageWindow] Show expects an InboxMessage");
        return;
    }
    _message = std::any_cast<online::InboxMessage>(args[0]);
    // The same window instance serves many mails, so the guard is reset here. Without it the
    // second mail could not be claimed.
    _claimed = false;
    gameObject().transform().SetAsLastSibling();
    // Texts of the backend are shown as they are, never as markup.
    if (auto* title = _titleText.Get()) title->SetText(platform::ui::RichText::Escape(_message.Title));
    if (auto* body = _bodyText.Get()) body->SetText(platform::ui::RichText::Escape(_message.Body));
    if (auto* signature = _signatureText.Get()) signature->SetText(platform::ui::RichText::Escape(_message.Signature));
    SetRewards(_message.Gifts);
    // The button starts invisible and locked; OnShowComplete brings it back, so a tap during the
    // show animation can't claim.
    SetContinue(0.0f, false);
    BaseWindow::Show(std::move(args));
}

// The two halves are independent: without a canvas group the alpha is ignored, but the button is
// still locked or unlocked.
void InboxMessageWindow::SetContinue(float alpha, bool interactable) {
    if (_continueGroup != nullptr) _continueGroup->SetAlpha(alpha);
    if (UIButton2022* next = _continueButton.Get()) next->SetInteractable(interactable);
}

// With a canvas group the button fades in for one second and unlocks only at the end. Without one
// there is nothing to fade, so it unlocks at once.
void InboxMessageWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    if (_continueGroup == nullptr) {
        SetContinue(1.0f, !_claimed);
        return;
    }
    // The tween may outlive the window, so its callback goes through a reference that is checked
    // instead of capturing this.
    platform::engine::ObjectRef<InboxMessageWindow> self(this);
    platform::tween::DOFade(*_continueGroup, 1.0f, 1.0f).OnComplete([self] {
        InboxMessageWindow* window = self.Get();
        // Claim can be called from outside during the fade; unlocking the button afterwards would
        // offer a mail that is already claimed.
        if (window != nullptr && !window->_claimed) {
            if (UIButton2022* next = window->_continueButton.Get()) next->SetInteractable(true);
        }
    });
}

void InboxMessageWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The manager may open the next mail in this same window during this call, which replaces
    // _message. The ID must therefore be passed before anything else touches the mail.
    if (_mailManager != nullptr) _mailManager->OnInboxMessageWindowClosed(_message.MailID);
    // Tested after the call above on purpose: if the next mail is already showing, its Show has
    // locked the button, and unlocking it here would allow a tap before that show has ended.
    if (!_isShowing) {
        if (UIButton2022* next = _continueButton.Get()) next->SetInteractable(true);
    }
}

// A row that fails to despawn is logged and passed over, so the remaining rows still go back to
// the pool and the list always ends empty.
void InboxMessageWindow::ClearItems() {
    for (InboxMessageRewardItem* item : _items) {
        if (item != nullptr) {
            try {
                _pool.Get().Despawn(item);
            } catch (const std::exception& error) {
                core::LogSystem::Warning(std::string("[InboxMessageWindow] ") + error.what());
            }
        }
    }
    _items.clear();
}

void InboxMessageWindow::SetRewards(const std::vector<online::InboxMessageGift>& gifts) {
    auto* view = _rewardsView.Get();
    // Without gifts the list is just hidden. Rows of an earlier mail stay in _items until the next
    // mail with gifts or Dispose returns them.
    if (gifts.empty()) {
        if (view != nullptr) view->SetActive(false);
        return;
    }
    ClearItems();
    if (view != nullptr) view->SetActive(true);
    platform::engine::Transform* content = nullptr;
    if (_scroll != nullptr && _scroll->content() != nullptr) content = &_scroll->content()->transform();
    for (const online::InboxMessageGift& gift : gifts) {
        _items.push_back(_pool.Get().Spawn(GetRewardIcon(gift.Type), GetRewardCountString(gift), content));
    }
    // Up to two gifts are shown without scrolling; a third one turns on both arrows and horizontal
    // dragging.
    const bool scrolls = gifts.size() > 2;
    if (auto* left = _leftArrow.Get()) left->gameObject().SetActive(scrolls);
    if (auto* right = _rightArrow.Get()) right->gameObject().SetActive(scrolls);
    // Clears the offset a previous mail's scrolling may have left on the shared content object.
    if (content != nullptr) content->SetLocalPosition({0, 0, 0});
    if (_scroll != nullptr) _scroll->SetHorizontal(scrolls);
}

// The counted, timed and bonus variants of a booster share one briefing icon. A missing manager
// gives an empty name silently, while a type not listed here also logs an error.
std::string InboxMessageWindow::GetRewardIcon(ChestSetItemType type) const {
    auto booster = [this](core::BoosterType kind) {
        return _boosterManager != nullptr ? _boosterManager->GetBriefingIcon(kind) : std::string();
    };
    switch (type) {
        case ChestSetItemType::Coin: return _coinManager != nullptr ? _coinManager->CoinStackIcon() : std::string();
        case ChestSetItemType::AccelerationBooster:
        case ChestSetItemType::AccelerationBoosterInfinity:
        case ChestSetItemType::AccelerationBonus: return booster(core::BoosterType::Acceleration);
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity: return _energyManager != nullptr ? _energyManager->EnergyIcon() : std::string();
        case ChestSetItemType::FireworksStrikeBonus:
        case ChestSetItemType::FireworksStrikeBooster:
        case ChestSetItemType::FireworksStrikeBoosterInfinity: return booster(core::BoosterType::FireworksStrikeBooster);
        case ChestSetItemType::QuickResourcesBonus:
        case ChestSetItemType::QuickResourcesBooster:
        case ChestSetItemType::QuickResourcesBoosterInfinity: return booster(core::BoosterType::QuickResources);
        case ChestSetItemType::ProductionVanBooster:
        case ChestSetItemType::ProductionVanBoosterInfinity: return booster(core::BoosterType::ProductionVan);
        case ChestSetItemType::SuperWorkerBooster:
        case ChestSetItemType::SuperWorkerBoosterInfinity:
        case ChestSetItemType::SuperWorkerBonus: return booster(core::BoosterType::SuperWorker);
        default: break;
    }
    core::LogSystem::Error("[InboxMessageWindow] Unknown reward type " + core::EnumToString(type) + ", can't find sprite");
    return {};
}

std::string InboxMessageWindow::GetRewardCountString(const online::InboxMessageGift& gift) const {
    // Must come before the Booster test below, since a name such as AccelerationBoosterInfinity
    // contains both words and would otherwise read as a count. The LifeInfinity format serves
    // every timed gift.
    if (InboxKindNameHas(gift.Type, "Infinity")) return rewards::RewardAmountText(ChestSetItemType::LifeInfinity, gift.Count, _localizationSystem);
    // The gift counts packs but the text shows lives: 3 packs at 5 lives per game read "+15".
    // Without an energy manager the factor is 1, giving "+3".
    if (gift.Type == ChestSetItemType::LifeRestore) {
        return "+" + std::to_string(gift.Count * (_energyManager != nullptr ? _energyManager->EnergyPerGame() : 1));
    }
    // Two AccelerationBooster read "x2", while kinds matching none of the tests, such as 100
    // coins, fall through to "+100".
    if (InboxKindNameHas(gift.Type, "Bonus") || InboxKindNameHas(gift.Type, "Booster")) return "x" + std::to_string(gift.Count);
    return "+" + std::to_string(gift.Count);
}

// Moves the list by a share of its scroll range: from 0.5 a delta of 0.15 ends at 0.65. The arrow
// stays locked for the 0.2 seconds of the move, so quick taps on it can't start competing tweens.
// The tween's callbacks hold checked references because the scroll or the arrow may be destroyed
// before it ends.
void InboxMessageWindow::ScrollBy(float delta, UIButton2022* arrow) {
    if (_scroll == nullptr) return;
    if (arrow != nullptr) arrow->SetInteractable(false);
    platform::engine::ObjectRef<UIButton2022> arrowRef(arrow);
    platform::ui::ScrollRect* scroll = _scroll;
    platform::engine::ObjectRef<platform::ui::ScrollRect> scrollRef(scroll);
    const float end = scroll->horizontalNormalizedPosition() + delta;
    platform::tween::Tween::To(
        [scrollRef] { return scrollRef.Get() != nullptr ? scrollRef.Get()->horizontalNormalizedPosition() : 0.0f; },
        [scrollRef](float value) {
            if (auto* live = scrollRef.Get()) live->SetHorizontalNormalizedPosition(value);
        },
        end, 0.2f)
        .SetEase(platform::tween::Ease::OutCubic)
        .OnComplete([arrowRef] {
            if (UIButton2022* live = arrowRef.Get()) live->SetInteractable(true);
        });
}

// Each arrow fades out towards its own end of the list: at position 0.25 the left one has alpha
// 0.25 and the right one 0.75.
void InboxMessageWindow::OnScrollValueChanged(float position) {
    if (_leftGroup != nullptr) _leftGroup->SetAlpha(position);
    if (_rightGroup != nullptr) _rightGroup->SetAlpha(1.0f - position);
}

void InboxMessageWindow::OnContinueClick() {
    // A refused claim stops here, so a repeated tap neither flies icons nor closes the window a
    // second time.
    if (!Claim()) return;
    FlyClaimedIcons();
    OnCloseClick();
}

bool InboxMessageWindow::Claim() {
    if (_claimed || !_isShowing) return false;
    // Set before any grant or callback runs, so a call that comes back into Claim from one of them
    // is turned away.
    _claimed = true;
    SetContinue(0.0f, false);
    // A mail whose gifts were taken earlier skips only the grant; the marks and the callback below
    // still run.
    if (!_message.IsCoinsGetted) GrantGifts();
    // A mail without an ID has nothing to mark at the manager, yet its gifts are granted and its
    // callback runs.
    if (!_message.MailID.empty() && _mailManager != nullptr) {
        _mailManager->MarkRead(_message.MailID);
        _mailManager->MarkGet(_message.MailID);
    }
    // Changes the window's own copy, so it is set whether or not there was an ID to mark. It
    // precedes the callback.
    _message.IsCoinsGetted = true;
    if (_message.Callback) _message.Callback();
    return true;
}

// Emptying the queue afterwards makes a second call fly nothing.
void InboxMessageWindow::FlyClaimedIcons() {
    for (const IconFlight& flight : _flights) {
        rewards::FlyIcons(_droppableItemManager, flight.From, flight.Count, flight.Icon, flight.Target, flight.Seconds);
    }
    _flights.clear();
}

// Queues a flight instead of starting it, which lets Claim be used without visuals. Nothing is
// queued without a droppable item manager or for a count of zero or less.
void InboxMessageWindow::AddFlight(const platform::engine::Vector3& from, int count, std::string icon,
                                   fx::UIDisplayElementType target, float seconds) {
    if (_droppableItemManager == nullptr || count <= 0) return;
    _flights.push_back(IconFlight{from, count, std::move(icon), target, seconds});
}

// Walks the gifts once, doing three things for each: granting it through its manager, queueing its
// icons and adding it to the analytics items. One letter report at the end covers them all.
void InboxMessageWindow::GrantGifts() {
    _flights.clear();
    analytics::AnalyticsItemMap items;
    // Flights start at the gift list, or at the window itself when the layout has no list.
    const platform::engine::Vector3 from = _rewardsView.Get() != nullptr ? _rewardsView.Get()->transform().position()
                                                                         : transform().position();
    const std::string lifeIcon = _energyManager != nullptr ? _energyManager->EnergyIcon() : std::string();
    for (const online::InboxMessageGift& gift : _message.Gifts) {
        // Limits only the visuals: a gift of 500 coins still grants 500, but no more than
        // kMaxFlyingIcons icons fly.
        const int icons = std::min(gift.Count, rewards::kMaxFlyingIcons);
        core::BonusType bonus{};
        core::BoosterType booster{};
        bool granted = true;
        switch (gift.Type) {
            case ChestSetItemType::Coin:
                _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, gift.Count, {}});
                if (_coinManager != nullptr) _coinManager->Increase(gift.Count, true);
                AddFlight(from, icons,
                                  _coinManager != nullptr ? _coinManager->CoinIcon() : std::string(), InboxTarget::CoinCounter);
                items.Add(analytics::EAnalyticsItemType::Coin, gift.Count);
                break;
            case ChestSetItemType::LifeRestore:
                if (_energyManager != nullptr) {
                    rewards::GrantLifePacks(*_energyManager, *_signalBus, gift.Count, meta::EnergyStorage::ESourceType::Mail);
                }
                AddFlight(from, icons, lifeIcon, InboxTarget::LifeCounter);
                items.Add(analytics::EAnalyticsItemType::LifeRestore, gift.Count);
                break;
            case ChestSetItemType::LifeIncreaseMax: {
                if (_energyManager == nullptr) break;
                // Read before the maximum is raised, as the increase may change both values. With
                // 3 lives missing and a maximum of 5, the count is 5; it sets the number of icons
                // and the reported amount.
                const int count = std::max(_energyManager->NotEnoughEnergy(), _energyManager->GetMaximumEnergy());
                _energyManager->IncreaseMaximumEnergy();
                AddFlight(from, count, lifeIcon, InboxTarget::LifeCounter);
                items.Add(analytics::EAnalyticsItemType::LifeIncreaseMax, count);
                break;
            }
            case ChestSetItemType::LifeInfinity:
                // Count is in minutes, the manager takes hours and the flight takes seconds: a
                // gift of 90 becomes 1.5 here and 5400 for the flight, while analytics gets the
                // plain 90. One icon stands for the whole duration.
                if (_energyManager != nullptr) _energyManager->AddInfinityEnergy(static_cast<float>(gift.Count) / 60.0f);
                AddFlight(from, 1, lifeIcon, InboxTarget::LifeCounter,
                                  static_cast<float>(gift.Count) * 60.0f);
                items.Add(analytics::EAnalyticsItemType::LifeInfinity, gift.Count);
                break;
            default:
                // The remaining types are tried as bonus, timed booster and counted booster in
                // turn. The first conversion that succeeds fills bonus or booster and decides the
                // grant.
                if (core::EnumExtensions::GetBonusType(gift.Type, bonus)) {
                    if (_bonusManager != nullptr) {
                        _bonusManager->IncreaseBonusCount(bonus, gift.Count);
                        AddFlight(from, icons, _bonusManager->GetBriefingIcon(bonus), InboxTarget::MainMenu);
                    }
                    items.Add(analytics::AnalyticsHelper::ConvertType(bonus), gift.Count);
                } else if (core::EnumExtensions::GetBoosterInfinityType(gift.Type, booster)) {
                    if (_boosterManager != nullptr) {
                        // The same minutes as for infinite lives: a gift of 30 adds 0.5 hours, and
                        // its single icon carries 1800 seconds.
                        _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(gift.Count) / 60.0f);
                        AddFlight(from, 1, _boosterManager->GetBriefingIcon(booster),
                                          InboxTarget::MainMenu, static_cast<float>(gift.Count) * 60.0f);
                    }
                    items.Add(analytics::AnalyticsHelper::ConvertInfType(booster), gift.Count);
                } else if (core::EnumExtensions::GetBoosterType(gift.Type, booster)) {
                    if (_boosterManager != nullptr) {
                        _boosterManager->IncreaseBoosterCount(booster, gift.Count);
                        AddFlight(from, icons, _boosterManager->GetBriefingIcon(booster), InboxTarget::MainMenu);
                    }
                    items.Add(analytics::AnalyticsHelper::ConvertType(booster), gift.Count);
                } else {
                    core::LogSystem::Error("[InboxMessageWindow] Unknown reward [" + core::EnumToString(gift.Type) + "], can't claim");
                    // An unknown type only loses its sound; the loop goes on, so the other gifts
                    // of the mail are still granted.
                    granted = false;
                }
                break;
        }
        if (granted) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::MenuGemFlying});
    }
    // Only mails with an ID are reported. A mail with an empty gift list is reported too, with no
    // items.
    if (!_message.MailID.empty() && _gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->LetterOpened(_message.MailID, _message.Title, items);
    }
}

// Lists only the object references. The scroll and the canvas groups are absent because Construct
// derives them from these.
void InboxMessageWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_titleText", _titleText);
    fields.Field("_bodyText", _bodyText);
    fields.Field("_signatureText", _signatureText);
    fields.Field("_rewardsView", _rewardsView);
    fields.Field("_leftArrow", _leftArrow);
    fields.Field("_rightArrow", _rightArrow);
    fields.Field("_continueButton", _continueButton);
}

}  // namespace ui
