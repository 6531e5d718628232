/*
 * Stores the flag in the test first, then carries the variant's effect to the active profile and,
 * for some kinds, to the events or the signal bus. A missing profile skips only the profile write;
 * the flag, the signals and the event reset still go ahead.
 */
#include "online/remote/abtests/TwoOptionTests.h"

#include "meta/rewards/IEventManager.h"
#include "online/packs/ChangeS3ServerSignal.h"
#include "online/remote/abtests/ABTestEffects.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveStorage.h"

namespace online {

using abtest_effects::ActiveProfile;

// Sends no level group signal, unlike the kinds with three or five groups.
void ABTestLevelGroup::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) {
        profile->SetLevelGroup(flag ? core::GameLevelGroup::B : core::GameLevelGroup::A);
        profile->SetIsGroupLevel();
    }
}

void ABTestReturnHome::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) profile->SetIsReturnHome(flag);
}

void ABTestHintTutorial::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) profile->SetIsHintTutorial(flag);
}

void ABTestStars::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) profile->SetIsStarsABTest(flag);
    // Comes after the profile write, so that listeners reading the profile see the new flag.
    abtest_effects::LevelGroupChanged(container);
}

void ABTestEvent::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) profile->SetIsEventABTest(flag);
    // The reset follows the stored flag, so anything it reads from the profile is already current.
    // It is skipped when no event manager can be resolved.
    if (auto* events = container.TryResolve<meta::IEventManager>()) events->Reset();
    abtest_effects::LevelGroupChanged(container);
}

void ABTestNewCDN::Toggle(bool flag, platform::di::DiContainer& container) {
    Enabled = flag;
    if (save::ISaveStorage* profile = ActiveProfile(container)) profile->SetIsNewCDN(flag);
    container.Bus().TryFire(ChangeS3ServerSignal{});
}

const std::vector<std::string>& ABTestForCountry::GetDisabledCountries() const {
    // Static because the caller gets a reference; this kind filters by enabled countries alone.
    static const std::vector<std::string> none;
    return none;
}

}  // namespace online
