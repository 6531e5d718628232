/*
 * Shows a clan help request in one of several template layouts and runs the press that gives help.
 * Reinitialize and UpdateDescription both lead to SetState, which picks the layout by author,
 * fills it and leaves the button to ShowHelpButton. OnHelpClick starts an asynchronous give whose
 * answer may arrive after the entry was returned, respawned or disposed. The spawn serial, the
 * stored request and the _alive token together tell such late answers apart from current ones.
 */
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"

#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/controls/UIProgressBar.h"
#include "ui/menu/clans/chat/ChatClock.h"
#include "ui/menu/clans/chat/ChatLabels.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// "{0}/{1}" without a formatting pass (a refreshed request allocates little).
std::string NeedHelpCountText(int shown, int max) { return std::to_string(shown) + "/" + std::to_string(max); }

// The world position of a rectangle's centre: on the menu's overlay canvas
// the screen position the flight starts from.
platform::engine::Vector3 NeedHelpButtonCentre(const UIButton2022& button) {
    const auto* rect = button.gameObject().GetComponent<platform::ui::RectTransform>();
    platform::engine::Vector3 corners[4];
    if (rect == nullptr || !rect->GetWorldCorners(corners)) return button.transform().position();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 100) give (200, 70).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, corners[0].z};
}

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields,
                    NeedHelpMessageItem::NeedHelpMessageItemSettings& settings) {
    fields.Field("ItemType", settings.ItemType);
    fields.Field("Content", settings.Content);
    fields.Field("Name", settings.Name);
    fields.Field("Time", settings.Time);
    fields.Field("HelpCount", settings.HelpCount);
    fields.Field("ProgressBar", settings.ProgressBar);
    fields.Field("HelpButton", settings.HelpButton);
}

bool NeedHelpMessageItem::NeedHelpMessageItemSettings::IsValid() const {
    const bool common = Content.Get() != nullptr && Name.Get() != nullptr && Time.Get() != nullptr &&
                        HelpCount.Get() != nullptr && ProgressBar.Get() != nullptr;
    // A layout for the player's own request may lack a button, since SetState returns before it
    // would show one.
    return common && (ItemType != MessageItemType::OtherMessage || HelpButton.Get() != nullptr);
}

bool NeedHelpMessageItem::IsValid(const std::vector<NeedHelpMessageItemSettings>& settings) {
    // std::all_of is true for an empty range, so a template without layouts has to be rejected
    // first.
    if (settings.empty()) return false;
    return std::all_of(settings.begin(), settings.end(),
                       [](const NeedHelpMessageItemSettings& record) { return record.IsValid(); });
}

void NeedHelpMessageItem::Construct(meta::ICoinManager* coinManager, online::HelpManager* helpManager,
                                    fx::FXDroppableItemManager* droppableItemManager) {
    _coinManager = coinManager;
    _helpManager = helpManager;
    _droppableItemManager = droppableItemManager;
}

// The first record of a kind wins. The result points into _itemSettings, so that vector must not
// change while _currentSettings is in use.
const NeedHelpMessageItem::NeedHelpMessageItemSettings* NeedHelpMessageItem::FirstOfKind(MessageItemType kind) const {
    for (const NeedHelpMessageItemSettings& record : _itemSettings) {
        if (record.ItemType == kind) return &record;
    }
    return nullptr;
}

void NeedHelpMessageItem::Reinitialize(platform::engine::SceneObject* parent, Description message) {
    // Passes a copy, because the message is needed again for the cast below.
    MessageItem::Reinitialize(parent, message);
    // Makes answers to a give from an earlier spawn stale, even though the same object is in use
    // again.
    ++_spawnSerial;
    _giving = false;
    _given = false;
    _currentType = MessageItemType::OtherMessage;
    // This layout is also the fallback: SetState keeps it when the template has none for the
    // player's own requests.
    _currentSettings = FirstOfKind(MessageItemType::OtherMessage);
    if (_currentSettings == nullptr) {
        throw std::runtime_error("[NeedHelpMessageItem] The template has no layout of kind OtherMessage");
    }
    // A message of another class casts to null. The entry then shows the unnamed author, a count
    // of 0 and no button set up.
    SetState(std::dynamic_pointer_cast<const online::ChatMessageHelp>(message));
}

void NeedHelpMessageItem::UpdateDescription(std::shared_ptr<const online::ChatMessageHelp> helpMessage) {
    // Leaves the serial and the give flags alone, so a give under way still belongs to this entry
    // and a recorded one keeps the button off.
    SetMessage(helpMessage);
    SetState(std::move(helpMessage));
}

void NeedHelpMessageItem::SetState(std::shared_ptr<const online::ChatMessageHelp> helpMessage) {
    _helpMessage = std::move(helpMessage);
    // All layouts are hidden first, because a pooled entry may still show the one of its previous
    // author kind.
    for (const NeedHelpMessageItemSettings& record : _itemSettings) {
        if (platform::ui::RectTransform* content = record.Content.Get()) content->gameObject().SetActive(false);
    }
    _currentType = AuthorKind(_helpMessage.get());
    if (const NeedHelpMessageItemSettings* kind = FirstOfKind(_currentType)) _currentSettings = kind;
    if (_currentSettings == nullptr) return;
    const int max = _clansManager != nullptr ? _clansManager->GetSettings().MaxHelpCount
                                             : online::ClansManager::Settings{}.MaxHelpCount;
    const int given = _helpMessage != nullptr ? _helpMessage->HelpCount() : 0;
    // std::clamp needs its low bound not above its high one, hence the inner max for a negative
    // limit. With a limit of 5, a count of 7 is shown as 5/5.
    const int shown = std::clamp(given, 0, std::max(max, 0));
    // Shown first: a bar that wakes up now starts empty.
    if (platform::ui::RectTransform* content = _currentSettings->Content.Get()) content->gameObject().SetActive(true);
    chat::SetChatLabel(_currentSettings->Name.Get(), AuthorName(_helpMessage.get(), _currentType));
    // The layout may reuse a label that already shows this age key, so the age is forgotten to
    // force a write.
    ForgetAge();
    UpdateTimer();
    chat::SetChatLabel(_currentSettings->HelpCount.Get(), NeedHelpCountText(shown, max));
    if (UIProgressBar* bar = _currentSettings->ProgressBar.Get()) {
        // 3 of 5 fills the bar to 0.6. A limit of 0 or less shows it full and avoids dividing by
        // zero.
        bar->SetProgress(max > 0 ? static_cast<float>(shown) / static_cast<float>(max) : 1.0f);
    }
    if (_currentType == MessageItemType::MyMessage || _helpMessage == nullptr) return;  // no button of one's own
    ShowHelpButton(*_helpMessage, shown, max);
}

void NeedHelpMessageItem::ShowHelpButton(const online::ChatMessageHelp& help, int shown, int max) {
    UIButton2022* button = _currentSettings != nullptr ? _currentSettings->HelpButton.Get() : nullptr;
    if (button == nullptr) return;
    // Hidden before the age test, so the early return leaves a request that is too old without a
    // button.
    button->gameObject().SetActive(false);
    const int oldest = _clansManager != nullptr ? _clansManager->GetSettings().UnrefreshHelpMessageOlderThanDay
                                                : online::ClansManager::Settings{}.UnrefreshHelpMessageOlderThanDay;
    const double age = chat::AgeInDays(chat::ChatNow(_networkTimeManager), help.Message().created_at);
    // With a limit of 2 days, an age of exactly 2.0 still shows the button and 2.1 does not.
    if (age > oldest) return;
    // Refreshes and failed gives pass here again; the test keeps them from adding a second
    // listener.
    if (!_helpClick.active()) _helpClick = button->onClick().Add([this] { OnHelpClick(); });
    const auto& givers = help.FromUsers();
    const bool givenBefore = std::find(givers.begin(), givers.end(), OwnId()) != givers.end();
    // _given covers the time between the recorded gift and a refreshed request that lists the
    // player among its givers.
    button->SetInteractable(shown < max && !givenBefore && !_giving && !_given);
    button->gameObject().SetActive(true);
}

void NeedHelpMessageItem::UpdateTimer() {
    // Without a message CreatedAt is a default date, whose age would mean nothing.
    if (_currentSettings == nullptr || !_messageDescription) return;
    ShowAge(_currentSettings->Time.Get(), CreatedAt());
}

void NeedHelpMessageItem::OnHelpClick() {
    UIButton2022* button = _currentSettings != nullptr ? _currentSettings->HelpButton.Get() : nullptr;
    if (button == nullptr || _helpMessage == nullptr || _helpManager == nullptr || _giving) return;
    button->SetInteractable(false);
    // Set before GiveHelp is called, so a refresh during the give cannot turn the button on again.
    _giving = true;
    const std::uint64_t serial = _spawnSerial;
    std::weak_ptr<bool> alive = _alive;
    auto current = [this, alive, serial] {
        // The token comes first: if the entry is gone, the test stops before it reads a member
        // through this. Despawned does not change the serial, but it clears _helpMessage, which
        // the last test catches.
        return !alive.expired() && serial == _spawnSerial && _helpMessage != nullptr;
    };
    _helpManager->GiveHelp(*_helpMessage)
        .Then([this, current] {
            if (!current()) return;
            _giving = false;
            _given = true;
            UIButton2022* shown = _currentSettings != nullptr ? _currentSettings->HelpButton.Get() : nullptr;
            if (shown != nullptr) FlyCoin(*shown);
        })
        .Catch([this, current](std::exception_ptr error) {
            // Logged ahead of the staleness test, so a failure leaves a trace even when the entry
            // has moved on.
            core::LogSystem::Trace("[NeedHelpMessageItem] Unknown exception " + platform::promise::ErrorText(error));
            if (!current()) return;
            // Must precede ShowHelpButton, which reads the flag and would otherwise keep the
            // button off.
            _giving = false;
            if (_currentType == MessageItemType::OtherMessage) {
                const int max = _clansManager != nullptr ? _clansManager->GetSettings().MaxHelpCount : 0;
                // Repeats the whole decision instead of just enabling the button, so a request
                // that passed the age limit meanwhile loses it.
                ShowHelpButton(*_helpMessage, std::min(_helpMessage->HelpCount(), max), max);
            }
            if (_signalBus != nullptr) {
                _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::BonusCancel});
            }
        });
}

void NeedHelpMessageItem::FlyCoin(UIButton2022& button) {
    if (_droppableItemManager == nullptr) return;
    // The coins were paid when the server recorded the gift: the flight only shows them.
    fx::FXDroppableItem::Settings settings;
    // Without a coin manager the icon name keeps its default.
    if (_coinManager != nullptr) settings.Icon.name = _coinManager->CoinIcon();
    settings.ShowCount = false;
    auto coins = _droppableItemManager->SpawnItem(NeedHelpButtonCentre(button), 1, settings, true);
    _droppableItemManager->CompleteItem(coins, fx::UIDisplayElementType::CoinCounter, {}, {}, {}, 1.0f);
}

void NeedHelpMessageItem::Despawned() {
    // The base clears the message and the age; the rest here is this class's own state.
    MessageItem::Despawned();
    // The next spawn may use another layout with another button, so the listener is dropped and
    // added afresh by ShowHelpButton.
    _helpClick.Reset();
    // Makes UpdateTimer and OnHelpClick return early while the entry lies in the pool.
    _currentSettings = nullptr;
    _helpMessage.reset();
    _giving = false;
    _given = false;
}

void NeedHelpMessageItem::Dispose() {
    // Replacing the token frees the old one, so the weak pointers held by pending gives expire and
    // their answers are ignored.
    _alive = std::make_shared<bool>(true);
    _helpClick.Reset();
    MessageItem::Dispose();
}

void NeedHelpMessageItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    MessageItem::DescribeFields(fields);
    fields.Field("_itemSettings", _itemSettings);
}

}  // namespace ui
