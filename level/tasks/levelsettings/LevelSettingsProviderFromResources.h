#pragma once
// The built-in-resources provider: records per level group were never built
// in, so every operation throws NotImplementedException.

#include "level/tasks/levelsettings/ILevelSettingsProvider.h"

#include "platform/di/Inject.h"

#include <stdexcept>

namespace level {

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class LevelSettingsProviderFromResources : public ILevelSettingsProvider {
public:
    using Interfaces = platform::di::Interfaces<ILevelSettingsProvider>;
    void GetLevelSettings(int, core::GameLevelGroup, Callback) override { Fail(); }
    void GetStrikeLevelSettings(int, core::GameLevelGroup, Callback) override { Fail(); }
    void GetHalloweenLevelSettings(int, core::GameLevelGroup, Callback) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw NotImplementedException("Not implemented for A/B model"); }
};

}  // namespace level
