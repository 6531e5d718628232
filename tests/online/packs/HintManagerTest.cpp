// The loading hints: read in number order with the "_android" twin standing
// in for a missing key, handed out in turn, read again on a language change.
#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "online/packs/HintManager.h"
#include "platform/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class TableLocalization final : public core::ILocalizationSystem {
public:
    std::map<std::string, std::string> texts;
    std::string _(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        return found != texts.end() ? found->second : std::string(key);
    }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

TEST(HintManagerTest, HintsComeInTurnWithTheTwinForAMissingKeyAndFollowTheLanguage) {
    TableLocalization localization;
    localization.texts = {{"ui.window.loadinglevel.hint1", "Tap trees"},
                          {"ui.window.loadinglevel.hint2_android", "Use boosters"},
                          {"ui.window.loadinglevel.hint4", "never reached: hint3 is missing"}};
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::LocalizationChangedSignal>();
    online::HintManager hints(localization, bus);
    hints.Initialize();
    EXPECT_EQ(hints.GetNextHint(), "Tap trees");
    EXPECT_EQ(hints.GetNextHint(), "Use boosters");
    EXPECT_EQ(hints.GetNextHint(), "Tap trees");

    localization.texts = {{"ui.window.loadinglevel.hint1", "Тапайте деревья"},
                          {"ui.window.loadinglevel.hint2", "Бустеры"}};
    bus.Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(hints.GetNextHint(), "Бустеры");  // the turn goes on

    // A list shorter than the turn starts again at its first hint.
    localization.texts = {{"ui.window.loadinglevel.hint1", "one"}, {"ui.window.loadinglevel.hint2", "two"},
                          {"ui.window.loadinglevel.hint3", "three"}};
    bus.Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(hints.GetNextHint(), "one");
    EXPECT_EQ(hints.GetNextHint(), "two");
    localization.texts.erase("ui.window.loadinglevel.hint3");
    bus.Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(hints.GetNextHint(), "one");

    localization.texts.clear();
    bus.Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(hints.GetNextHint(), "");
    hints.Dispose();
}

}  // namespace
