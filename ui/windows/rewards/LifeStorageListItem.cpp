/*
 * Runs one row of the stored lives list, from showing a pack to handing it over on a click.
 * Construct stores the services and hooks the button, Reinitialize fills in the texts and fades
 * the row in, and OnGetClick consumes the pack and fades the row out. The fades work on one canvas
 * group that Group() finds or adds, so Despawned can stop whichever is running by killing the
 * tweens on that group. The id kept in _storage ties the click to the pack last given to
 * Reinitialize.
 */
#include "ui/windows/rewards/LifeStorageListItem.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <span>

// Pairs the source type names with their numbers, 0 to 11. The list is kept by hand, so a new
// enumerator needs an entry here too. As an explicit specialization it has to stand before the
// first code that uses it.
template <>
struct platform::engine::FieldEnum<meta::EnergyStorage::ESourceType> {
    static constexpr FieldEnumMember kMembers[] = {
        {"LevelChest", 0}, {"StarChest", 1},      {"AdChest", 2},     {"User", 3},
        {"Initial", 4},    {"SuperAdChest", 5},   {"ChallengeChest", 6}, {"EventChest", 7},
        {"ResourcesChest", 8}, {"DailyReward", 9}, {"Mail", 10},      {"PromoChest", 11}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

// A free function in namespace ui, where argument-dependent lookup finds it for the struct nested
// in LifeStorageListItem.
void DescribeFields(platform::engine::FieldVisitor& fields, LifeStorageListItem::LocalizationSettings& entry) {
    fields.Field("SourceType", entry.SourceType);
    fields.Field("LocalizationKey", entry.LocalizationKey);
}

// The empty test is needed because all_of is true for an empty range; without it a list with no
// entries would pass.
bool LifeStorageListItem::IsLocalizationSettingsValid(const std::vector<LocalizationSettings>& settings) {
    return !settings.empty() &&
           std::all_of(settings.begin(), settings.end(), [](const LocalizationSettings& s) { return s.IsValid(); });
}

void LifeStorageListItem::Construct(core::ILocalizationSystem* localizationSystem, meta::IEnergyManager* energyManager,
                                    meta::IEnergyStorageManager* energyStorageManager, WindowManager& windowManager) {
    _localizationSystem = localizationSystem;
    _energyManager = energyManager;
    _energyStorageManager = energyStorageManager;
    _windowManager = &windowManager;
    // The row stays invisible until Reinitialize fades it in.
    Group().SetAlpha(0.0f);
    if (UIButton2022* button = _getButton.Get()) _click = button->onClick().Add([this] { OnGetClick(); });
}

// Looks the component up once, adds it if the object has none, and caches it, so callers get a
// reference without testing for null.
platform::ui::CanvasGroup& LifeStorageListItem::Group() {
    if (_canvasGroup == nullptr) {
        _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
        if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    }
    return *_canvasGroup;
}

// Reads the cache directly, so asking for the alpha never adds a component; before Group() has run
// the answer is 1.
float LifeStorageListItem::Alpha() const { return _canvasGroup != nullptr ? _canvasGroup->alpha() : 1.0f; }

void LifeStorageListItem::Reinitialize(platform::engine::Transform* parent, meta::EnergyStorage storage) {
    _storage = std::move(storage);
    if (parent != nullptr) gameObject().SetParent(&parent->gameObject(), false);
    if (auto* from = _from.Get()) {
        std::string caption;
        if (_storage.SourceType == meta::EnergyStorage::ESourceType::User) {
            // A player's name is shown as it is, never as markup.
            caption = platform::ui::RichText::Escape(_storage.SourceName);
        } else {
            // The first entry with a matching source type wins, so a later duplicate has no
            // effect.
            auto it = std::find_if(_localizationSettings.begin(), _localizationSettings.end(),
                                   [&](const LocalizationSettings& s) { return s.SourceType == _storage.SourceType; });
            if (it != _localizationSettings.end() && it->IsValid() && _localizationSystem != nullptr) {
                caption = _localizationSystem->_(it->LocalizationKey);
            }
        }
        // Set even when no caption was found, so a reused row can't keep the text of its previous
        // pack.
        from->SetText(std::move(caption));
    }
    if (auto* count = _count.Get()) count->SetText("+" + std::to_string(_storage.Count));
    // OnGetClick switches the button off, so a reused row needs it switched on again.
    if (UIButton2022* button = _getButton.Get()) button->SetInteractable(true);
    platform::tween::DOFade(Group(), 1.0f, 0.5f);
}

void LifeStorageListItem::Despawned() {
    // The fade is killed before the alpha is set; a running one would go on writing its own values
    // over the 0.
    platform::tween::Kill(&Group());
    Group().SetAlpha(0.0f);
}

void LifeStorageListItem::OnGetClick() {
    UIButton2022* button = _getButton.Get();
    // Switched off before anything else, so a second click during the fade can't ask for the same
    // pack again.
    if (button != nullptr) button->SetInteractable(false);
    if (_energyManager == nullptr || _energyStorageManager == nullptr) return;
    // With full lives the pack is kept: the player sees the error and the button comes back for a
    // later try.
    if (_energyManager->IsFull()) {
        if (_windowManager != nullptr) ShowOkDialog(*_windowManager, "ui.common.error", "ui.common.error.lifes.full");
        if (button != nullptr) button->SetInteractable(true);
        return;
    }
    _energyStorageManager->ConsumeEnergy(_storage.Id);
    // The fade lasts half a second and the row may be destroyed meanwhile, so the callback holds
    // an ObjectRef and tests it instead of capturing this.
    platform::engine::ObjectRef<LifeStorageListItem> self(this);
    platform::tween::DOFade(Group(), 0.0f, 0.5f).OnComplete([self] {
        LifeStorageListItem* item = self.Get();
        if (item == nullptr) return;
        // The row is only deactivated here; it goes back to the pool when the window despawns its
        // rows.
        item->gameObject().SetActive(false);
        if (UIButton2022* live = item->_getButton.Get()) live->SetInteractable(true);
    });
}

// The click callback captures this, so its token is let go with the row.
void LifeStorageListItem::OnDestroy() { _click.Reset(); }

void LifeStorageListItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_from", _from);
    fields.Field("_count", _count);
    fields.Field("_getButton", _getButton);
    fields.Field("_localizationSettings", _localizationSettings);
}

}  // namespace ui
