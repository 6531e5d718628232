/*
 * Builds the achievement rows, keeps their counters current and closes the window on request. The
 * first Show asks the achievement system for the settings and current counts and spawns one pooled
 * row per entry; _items then maps each id to its row. Progress signals go through FindItem to that
 * row, and before the rows exist they are dropped, because the first Show reads the counts itself.
 * Construct has to run before Show, or there is nothing to build the rows from.
 */
#include "ui/windows/rewards/AchievementWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "devtools/ICheatSystem.h"
#include "fx/audio/AudioSignals.h"
#include "meta/rewards/achievements/AchievementSignals.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace ui {

void AchievementWindow::Construct(MenuWindowManager& menuWindowManager, meta::IAchievementSystem& achievementSystem,
                                  AchievementListItem::Pool& pool, devtools::ICheatSystem* cheatSystem) {
    _menu = &menuWindowManager;
    _achievementSystem = &achievementSystem;
    _pool = &pool;
    _cheatSystem = cheatSystem;
    // Registration comes last, so the manager gets a window whose own pointers are already set.
    menuWindowManager.RegisterWindow(*this);
}

void AchievementWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* ok = _okButton.Get()) _clicks.push_back(ok->onClick().Add([this] { OnOkClick(); }));
    // The subscription is made just where the signal is declared, so the window also works in a
    // context without achievement progress.
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::AchievementProgressSignal>()) {
        _progress = _signalBus->Subscribe<meta::AchievementProgressSignal>(
            [this](const meta::AchievementProgressSignal& signal) { OnAchievementProgress(signal); });
    }
}

void AchievementWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    _progress.Reset();
}

void AchievementWindow::OnDestroy() { Dispose(); }

void AchievementWindow::Show(std::vector<std::any>) {
    // _built is set once the system and the pool are both present; a Show without them leaves it
    // false, and a later Show can still build the rows.
    if (!_built && _achievementSystem != nullptr && _pool != nullptr) {
        _built = true;
        for (const meta::SingleAchievementSettings& achievement : _achievementSystem->GetSettings().Achievements) {
            const int count = _achievementSystem->GetAchievementProgress(achievement.Id).first;
            AchievementListItem* item = _pool->Spawn(&achievement, count);
            // Ids are expected to be unique: for a repeated id emplace keeps the first row, and
            // progress goes to that one.
            _items.emplace(achievement.Id, item);
        }
    }
    Localize();
    BaseWindow::Show({});
}

void AchievementWindow::Localize() {
    BaseWindow::Localize();
    // Without a localization system the key itself is shown, for example
    // "ui.window.achievement.ok".
    auto set = [this](const platform::engine::ObjectRef<platform::ui::Text>& ref, const std::string& key) {
        if (platform::ui::Text* text = ref.Get()) text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(key) : key);
    };
    set(_headerText, std::string(kTextPrefix) + "header");
    set(_okText, std::string(kTextPrefix) + "ok");
}

void AchievementWindow::OnOkClick() {
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
    if (_menu != nullptr) _menu->Hide(*this);
}

void AchievementWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    if (_signalBus != nullptr) _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

void AchievementWindow::OnAchievementProgress(const meta::AchievementProgressSignal& signal) {
    if (AchievementListItem* item = FindItem(signal.AchievementId)) item->SetCount(signal.Count, signal.MaxCount);
}

AchievementListItem* AchievementWindow::FindItem(const std::string& achievementId) const {
    auto it = _items.find(achievementId);
    return it == _items.end() ? nullptr : it->second;
}

void AchievementWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
    fields.Field("_okButton", _okButton);
    fields.Field("_okText", _okText);
}

}  // namespace ui
