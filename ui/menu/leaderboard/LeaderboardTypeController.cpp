/*
 * Keeps the world and country buttons in step with the scope held by the leaderboard manager.
 * Construct attaches the clicks and bus subscriptions and sets the labels, while Awake paints the
 * buttons through UpdateState. A click closes the clan info button and goes on to SetType, which
 * writes the scope to the manager and repaints from it. No copy of the scope is kept here, so the
 * manager must be written before UpdateState reads it. Dispose gives up the listeners, which
 * capture this.
 */
#include "ui/menu/leaderboard/LeaderboardTypeController.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ProfileSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"

namespace ui {

namespace {

// A button that is missing, or has no Image on its own object, is left alone; SetSprite is called
// only when the name differs from the one shown.
void ShowSprite(const platform::engine::ObjectRef<platform::ui::Button>& button, const std::string& sprite) {
    platform::ui::Button* pressed = button.Get();
    platform::ui::Image* image = pressed != nullptr ? pressed->gameObject().GetComponent<platform::ui::Image>() : nullptr;
    if (image != nullptr && image->sprite() != sprite) image->SetSprite(sprite);
}

}  // namespace

void LeaderboardTypeController::Construct(platform::signals::SignalBus& signalBus, ILeaderboardServices* leaderboardManager,
                                          core::ILocalizationSystem* localizationSystem,
                                          LeaderboardTeamButton* leaderboardTeamButton) {
    _signalBus = &signalBus;
    _leaderboardManager = leaderboardManager;
    _localizationSystem = localizationSystem;
    _leaderboardTeamButton = leaderboardTeamButton;
    // The tokens are kept so that Dispose can let go of listeners that capture this; a button not
    // set in the layout simply gets none.
    if (platform::ui::Button* world = World.Get()) _worldClick = world->onClick().Add([this] { OnWorldClick(); });
    if (platform::ui::Button* country = Country.Get()) _countryClick = country->onClick().Add([this] { OnCountryClick(); });
    if (_signalBus != nullptr) {
        leaderboard::SubscribeIfDeclared<app::LocalizationChangedSignal>(*_signalBus, _subscriptions, [this] { Localize(); });
        // The country code is read afresh on each update, so the country label follows a change of
        // it.
        leaderboard::SubscribeIfDeclared<online::LeaderboardUpdatedSignal>(*_signalBus, _subscriptions, [this] { Localize(); });
    }
    Localize();
}

void LeaderboardTypeController::Localize() {
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* text = WorldText.Get()) text->SetText(_localizationSystem->_("ui.tabs.leaderboard.world"));
    platform::ui::Text* text = CountryText.Get();
    if (text == nullptr) return;
    // Code DE gives "country.DE"; without a manager the key is just "country.". A key the language
    // lacks falls back to the generic label.
    const std::string key = "country." + (_leaderboardManager != nullptr ? _leaderboardManager->GetCountryCode() : std::string());
    text->SetText(_localizationSystem->KeyExists(key) ? _localizationSystem->_(key)
                                                      : _localizationSystem->_("ui.tabs.leaderboard.country"));
}

void LeaderboardTypeController::UpdateState() {
    // Without a manager, World counts as chosen, so Awake can paint the buttons even with nothing
    // injected.
    const bool world =
        _leaderboardManager == nullptr || _leaderboardManager->GetLeaderboardType() == online::ELeaderboardType::World;
    ShowSprite(World, world ? ActiveSprite : UnactiveSprite);
    ShowSprite(Country, world ? UnactiveSprite : ActiveSprite);
}

void LeaderboardTypeController::OnWorldClick() {
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
    SetType(online::ELeaderboardType::World);
}

void LeaderboardTypeController::OnCountryClick() {
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
    SetType(online::ELeaderboardType::Country);
}

void LeaderboardTypeController::SetType(online::ELeaderboardType type) {
    if (_leaderboardManager == nullptr || type == _leaderboardManager->GetLeaderboardType()) return;
    _leaderboardManager->SetLeaderboardType(type);
    UpdateState();
}

void LeaderboardTypeController::Dispose() {
    _worldClick.Reset();
    _countryClick.Reset();
    _subscriptions.clear();
}

void LeaderboardTypeController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("World", World);
    fields.Field("Country", Country);
    fields.Field("WorldText", WorldText);
    fields.Field("CountryText", CountryText);
    fields.Field("ActiveSprite", ActiveSprite);
    fields.Field("UnactiveSprite", UnactiveSprite);
}

}  // namespace ui
