/*
 * Runs the friends board from injection to disposal. Construct stores the services and pool,
 * writes the captions and subscribes; Show then fills _items from the pool and sets which
 * invitation widgets are active, and Hide gives the rows back. _items is the one record of the
 * rows taken out, so spawning and despawning both go through it. Dispose ends the subscriptions,
 * whose handlers hold a bare this.
 */
#include "ui/menu/leaderboard/FacebookList.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/records/UserDescription.h"
#include "online/community/ProfileManager.h"
#include "online/community/SocialSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/ScrollRect.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"

#include <exception>

namespace ui {

void FacebookList::Construct(platform::signals::SignalBus& signalBus, ILeaderboardServices* leaderboardManager,
                             platform::di::Lazy<LeaderboardItem::FacebookPool> pool) {
    // The list's own bus pointer is not given by the container: the board takes the bus itself.
    _signalBus = &signalBus;
    _leaderboardManager = leaderboardManager;
    _pool = std::move(pool);
    // Writes the captions now, because the subscription below brings just later language changes.
    // The localization system is a member this method does not set, so it has to be in place
    // beforehand.
    Localize();
    leaderboard::SubscribeIfDeclared<app::LocalizationChangedSignal>(*_signalBus, _subscriptions, [this] { Localize(); });
    leaderboard::SubscribeIfDeclared<online::SocialSystemLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                              [this] { UpdateUsers(); });
    leaderboard::SubscribeIfDeclared<online::FacebookLoginChangedSignal>(*_signalBus, _subscriptions,
                                                                          [this] { UpdateUsers(); });
}

void FacebookList::Localize() {
    if (_localizationSystem == nullptr) return;
    // Looks up each label on its own, so one that is not wired is skipped and the others still get
    // their text.
    auto put = [this](const platform::engine::ObjectRef<platform::ui::Text>& label, const char* key) {
        if (platform::ui::Text* text = label.Get()) text->SetText(_localizationSystem->_(key));
    };
    put(_withFriendText, "ui.tabs.leaderboard.with_friend");
    put(_infoText, "ui.tabs.leaderboard.coming_soon");
    put(_connectText, "ui.tabs.leaderboard.facebook_connect");
}

void FacebookList::Show() {
    // Also covers a null service: IsLocked answers true for it, which is what makes the unchecked
    // call two lines below valid.
    if (leaderboard::IsLocked(_saveManager, _leaderboardManager)) return;
    _isShowing = true;
    const bool logged = _leaderboardManager->IsFacebookLogged();
    if (!logged) {
        // Clears the row of an earlier Show first; otherwise two Shows in a row would list the
        // player twice.
        DespawnAll();
        if (_profileManager != nullptr) {
            const online::UserDescription& user = _profileManager->GetUser();
            online::LeaderBoardPlayerEntry own;
            // The id lets LeaderboardItem::Reinitialize recognise the row as the player's own and
            // tint it.
            own.user_id = user.id;
            own.rank = 1;
            own.level = user.last_level;
            own.medals = user.medal_count;
            own.name = user.name;
            own.avatar = user.avatar_url;
            own.score = user.GetScore();
            _items.push_back(_pool->Spawn(std::move(own)));
        }
    }
    // Label and button follow the same flag, and are set on both paths so that a changed log-in
    // state is picked up at the next Show.
    if (platform::ui::Text* text = _withFriendText.Get()) text->gameObject().SetActive(!logged);
    if (platform::ui::Button* button = _connectButton.Get()) button->gameObject().SetActive(!logged);
    ContentList::Show();
}

void FacebookList::Hide() {
    _isShowing = false;
    DespawnAll();
    ContentList::Hide();
}

void FacebookList::DespawnAll() {
    for (LeaderboardItem* item : _items) {
        // The try sits inside the loop so that one row the pool refuses is logged and the rest
        // still go back.
        try {
            _pool->Despawn(item);
        } catch (const std::exception& error) {
            core::LogSystem::Warning(std::string("[FacebookList] ") + error.what());
        }
    }
    // Runs even after failures, so no row is offered to the pool a second time.
    _items.clear();
}

void FacebookList::Dispose() {
    // Dispose can come both from its owner and from OnDestroy; the flag turns the second call into
    // nothing.
    if (_disposed) return;
    _disposed = true;
    _subscriptions.clear();
    // The pool is the container's: it disposes it with the page.
    _items.clear();
}

void FacebookList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_withFriendText", _withFriendText);
    fields.Field("_infoText", _infoText);
    fields.Field("_connectText", _connectText);
    fields.Field("_connectButton", _connectButton);
    fields.Field("_scroll", _scroll);
}

}  // namespace ui
