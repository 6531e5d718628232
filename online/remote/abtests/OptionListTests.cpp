/*
 * Writes the chosen group to the active profile, if there is one, and records the option in the
 * test either way. The level group kinds also announce the change after the profile is written, so
 * a listener reading the profile finds the new group.
 */
#include "online/remote/abtests/OptionListTests.h"

#include "online/remote/abtests/ABTestEffects.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveStorage.h"

namespace online {

namespace {
constexpr int kLevelGroupCount = 5;    // GameLevelGroup A to E
constexpr int kEconomyGroupCount = 5;  // EconomyGroup E1 to E5
}  // namespace

// Does not wrap: option 7 selects group C and is stored as 7.
void ABCTestLevelGroup::Toggle(int option, platform::di::DiContainer& container) {
    if (save::ISaveStorage* profile = abtest_effects::ActiveProfile(container)) {
        profile->SetLevelGroup(option == 0   ? core::GameLevelGroup::A
                               : option == 1 ? core::GameLevelGroup::B
                                             : core::GameLevelGroup::C);
        profile->SetIsGroupLevel();
    }
    abtest_effects::LevelGroupChanged(container);
    SelectedOption = option;
}

void ABCDETestLevelGroup::Toggle(int option, platform::di::DiContainer& container) {
    // Wraps by the number of groups, not of options, because the index is cast straight to the
    // enum. Option 6 becomes 1, group B, and -1 becomes 4, group E.
    const int index = Wrap(option, kLevelGroupCount);
    if (save::ISaveStorage* profile = abtest_effects::ActiveProfile(container)) {
        profile->SetLevelGroup(static_cast<core::GameLevelGroup>(index));
        profile->SetIsGroupLevel();
    }
    abtest_effects::LevelGroupChanged(container);
    SelectedOption = index;
}

void ABCDETestEconomy::Toggle(int option, platform::di::DiContainer& container) {
    // The same wrapping as for level groups, so 7 becomes 2, group E3; no signal is sent.
    const int index = Wrap(option, kEconomyGroupCount);
    if (save::ISaveStorage* profile = abtest_effects::ActiveProfile(container)) {
        profile->SetEconomyGroup(static_cast<save::EconomyGroup>(index));
    }
    SelectedOption = index;
}

const std::vector<std::string>& ABCDETestMoreAds::GetEnabledCountries() const {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace online
