/*
 * Fills the small informational overlays and shows or hides their objects. Each Construct stores
 * its services first, subscribes to the signals that can change its output, and then applies the
 * current state once, because the signals report only later changes. The three text overlays
 * rebuild their whole text in Refresh and write it to the first label found under their object;
 * the access switch has no text and only compares types. Hiding an overlay does not drop its
 * subscriptions, so a later signal can show it again.
 */
#include "ui/menu/overlays/MenuOverlays.h"

#include "app/access/GameAccessManager.h"
#include "core/runtime/GameVersion.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"

#include <span>

template <>
struct platform::engine::FieldEnum<save::EGameAccessType> {
    static constexpr FieldEnumMember kMembers[] = {{"Lifes", 0}, {"Energy", 1}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

namespace {

// TSignal is named by the caller and F is deduced. The signal's content is discarded, so this
// suits callbacks that read everything afresh; a null bus or an undeclared signal adds no token.
template <class TSignal, class F>
void HearOverlay(platform::signals::SignalBus* bus, std::vector<platform::signals::SubscriptionToken>& into, F then) {
    if (bus == nullptr || !bus->IsDeclared<TSignal>()) return;
    into.push_back(bus->Subscribe<TSignal>([then](const TSignal&) { then(); }));
}

// Searches child by child in order, starting below the object: a text component on the object
// itself is not considered. Reordering the children can therefore change which label is written.
platform::ui::Text* FirstLabel(platform::engine::SceneObject& object) {
    for (int i = 0; i < object.childCount(); ++i) {
        if (auto* text = object.GetChild(i).GetComponentInChildren<platform::ui::Text>(true)) return text;
    }
    return nullptr;
}

}  // namespace

void UIABIdentificators::Construct(const core::GameVersion* gameVersion, platform::signals::SignalBus& signalBus,
                                   save::ISaveManager*, online::ABTestManager* abTestManager) {
    _gameVersion = gameVersion;
    _abTestManager = abTestManager;
    // Copied into each subscription with a raw this, so the tokens must not outlive the component.
    const auto refresh = [this] { Refresh(); };
    HearOverlay<online::RemoteSettingsLoadedSignal>(&signalBus, _subscriptions, refresh);
    HearOverlay<online::ABTestSettingsChangedSignal>(&signalBus, _subscriptions, refresh);
    Refresh();
}

void UIABIdentificators::Refresh() {
    // A missing version counts as not QA, which hides the overlay when ShowOnlyInQA is set. With
    // ShowOnlyInQA off it is shown in every build type.
    const bool qa = _gameVersion != nullptr && _gameVersion->VersionType == core::GameVersionType::QA;
    gameObject().SetActive(qa || !ShowOnlyInQA);
    platform::ui::Text* label = FirstLabel(gameObject());
    if (label == nullptr) return;
    std::string text;
    bool first = true;
    // A flag, not text.empty(), decides on the line break, so an empty option still takes up its
    // line: "" followed by "B" gives an empty line and then "B".
    const auto add = [&](const std::string& option) {
        if (!first) text += '\n';
        first = false;
        text += option;
    };
    if (_abTestManager != nullptr) {
        // The order of the three groups fixes the order of the lines. Without a manager the label
        // is written empty.
        for (const auto& test : _abTestManager->GetRunningTests()) add(test->GetOptionValue());
        for (const auto& test : _abTestManager->GetRunningABCTests()) add(test->GetOptionValue());
        for (const auto& test : _abTestManager->GetRunningMultipleTests()) add(test->GetOptionValue());
    }
    // Option values are escaped so that markup characters in them appear as plain text.
    label->SetText(platform::ui::RichText::Escape(text));
}

void UIABIdentificators::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("ShowOnlyInQA", ShowOnlyInQA);
}

void UIVersionDisplay::Construct(const core::GameVersion* gameVersion,
                                 online::IRemoteSettingsManager* remoteSettingsManager,
                                 platform::signals::SignalBus& signalBusRef, save::ISaveManager* saveManager) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    _gameVersion = gameVersion;
    _remoteSettingsManager = remoteSettingsManager;
    _saveManager = saveManager;
    const auto refresh = [this] { Refresh(); };
    HearOverlay<online::RemoteSettingsLoadedSignal>(signalBus, _subscriptions, refresh);
    HearOverlay<online::LevelGroupChangedSignal>(signalBus, _subscriptions, refresh);
    HearOverlay<online::UserRegisteredOnBackendSignal>(signalBus, _subscriptions, refresh);
    Refresh();
}

void UIVersionDisplay::Refresh() {
    const bool qa = _gameVersion != nullptr && _gameVersion->VersionType == core::GameVersionType::QA;
    gameObject().SetActive(qa || !ShowOnlyInQA);
    platform::ui::Text* label = FirstLabel(gameObject());
    if (label == nullptr) return;
    // Application version "1.4" and settings version "57" give "v1.4.57"; without a settings
    // manager nothing follows the last dot.
    std::string text = "v" + platform::engine::Application::version() + "." +
                       (_remoteSettingsManager != nullptr ? _remoteSettingsManager->GetVersion() : std::string());
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // The login is added only for a registered profile and with ShowID on, so "v1.4.57" becomes
    // "v1.4.57 - name".
    if (profile != nullptr && profile->IsUserRegister() && ShowID) text += " - " + profile->GetUserLogin().value_or("");
    label->SetText(platform::ui::RichText::Escape(text));
}

void UIVersionDisplay::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("ShowOnlyInQA", ShowOnlyInQA);
    fields.Field("ShowID", ShowID);
}

void UIUserIdDisplay::Construct(platform::signals::SignalBus& signalBusRef, save::ISaveManager* saveManager) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    _saveManager = saveManager;
    const auto refresh = [this] { Refresh(); };
    HearOverlay<online::UserRegisteredOnBackendSignal>(signalBus, _subscriptions, refresh);
    HearOverlay<online::ServerApiLoadedSignal>(signalBus, _subscriptions, refresh);
    Refresh();
}

void UIUserIdDisplay::Refresh() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const bool registered = profile != nullptr && profile->IsUserRegister();
    gameObject().SetActive(registered);
    // Past this point the profile is known to be non-null, which the login read below relies on.
    // An unregistered user's label is left untouched, as its object is hidden.
    if (!registered) return;
    if (platform::ui::Text* label = FirstLabel(gameObject())) {
        label->SetText(platform::ui::RichText::Escape(profile->GetUserLogin().value_or("")));
    }
}

void UIGameAccessSwitch::Construct(platform::signals::SignalBus& signalBusRef, app::GameAccessManager* gameAccessManager) {
    platform::signals::SignalBus* signalBus = &signalBusRef;
    if (signalBus != nullptr && signalBus->IsDeclared<app::GameAccessTypeChangedSignal>()) {
        // The type comes from the signal itself, so the switch does not ask the manager again and
        // needs no pointer to it after Construct.
        _changed = signalBus->Subscribe<app::GameAccessTypeChangedSignal>(
            [this](const app::GameAccessTypeChangedSignal& signal) { Apply(signal.NewType); });
    }
    // Energy stands in for a missing manager: a switch set to Energy is then shown and one set to
    // Lifes is hidden.
    Apply(gameAccessManager != nullptr ? gameAccessManager->GetCurrentGameAccess() : save::EGameAccessType::Energy);
}

// Switches with different GameAccessType values act as alternatives: a change from Lifes to Energy
// hides the one and shows the other.
void UIGameAccessSwitch::Apply(save::EGameAccessType type) { gameObject().SetActive(type == GameAccessType); }

void UIGameAccessSwitch::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("GameAccessType", GameAccessType);
}

}  // namespace ui
