/*
 * Stores the services that list pages share and lifts the bottom of the scroll view on screens
 * with a notch. The layout is adjusted once, during Construct; afterwards the base only switches
 * the list's object on and off.
 */
#include "ui/menu/tabs/ContentList.h"

#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace ui {

namespace {

// A safe area at most this much shorter than the screen is no notch.
constexpr float kNotchPixels = 20.0f;

}  // namespace

void ContentList::Construct(online::ClansManager* clansManager, LoadingIcon* loadingIcon,
                            platform::signals::SignalBus& signalBus, core::ILocalizationSystem* localizationSystem,
                            save::ISaveManager* saveManager, online::ProfileManager* profileManager,
                            platform::di::Id<"UiSafeZoneOffset", const float*> safeZoneOffset) {
    _clansManager = clansManager;
    _loadingIcon = loadingIcon;
    _signalBus = &signalBus;
    _localizationSystem = localizationSystem;
    _saveManager = saveManager;
    _profileManager = profileManager;
    // 40 where the tabs installer bound none (tests).
    if (const float* offset = safeZoneOffset.Get()) _safeZoneOffset = *offset;
    // The services are stored before this point, so a list without a scroll view still has them.
    platform::ui::RectTransform* scroll = _scrollView.Get();
    if (scroll == nullptr) return;
    const float screenHeight = static_cast<float>(platform::engine::Screen::height());
    // A screen 2400 high with a safe area of 2380 differs by exactly 20 and stays as it is; with
    // 2300 the offset applies.
    if (screenHeight - platform::engine::Screen::safeArea().height > kNotchPixels) {
        platform::engine::Vector2 offset = scroll->offsetMin();
        // Added to the present value, so running Construct twice would raise the edge twice: 0,
        // 40, 80.
        offset.y += _safeZoneOffset;
        scroll->SetOffsetMin(offset);
    }
}

void ContentList::Show() { gameObject().SetActive(true); }

void ContentList::Hide() { gameObject().SetActive(false); }

void ContentList::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_scrollView", _scrollView);
}

}  // namespace ui
