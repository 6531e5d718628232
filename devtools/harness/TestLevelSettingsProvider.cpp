/*
 * Routes all three kinds of request through one helper that hands the stored record to the
 * callback before returning.
 */
#include "devtools/harness/TestLevelSettingsProvider.h"

#include <stdexcept>

namespace devtools {

void TestLevelSettingsProvider::Answer(const Callback& callback) const {
    if (!_levelSettings) throw std::logic_error("Call SetProvidedLevelSettings() first.");
    // The callback gets a pointer into this provider, not a copy; setting another record changes
    // what it points to.
    if (callback) callback(&*_levelSettings);
}

void TestLevelSettingsProvider::GetLevelSettings(int, core::GameLevelGroup, Callback callback) { Answer(callback); }

void TestLevelSettingsProvider::GetStrikeLevelSettings(int, core::GameLevelGroup, Callback callback) {
    Answer(callback);
}

void TestLevelSettingsProvider::GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback callback) {
    Answer(callback);
}

}  // namespace devtools
