#pragma once
// Signals of the remote configuration and experiments, as the game shell
// listens to them. Their owner's installer declares them;
// RemoteSettingsSignalsStandInInstaller does until it is built.

namespace online {

// The profile's level group (or an A/B choice group data follow) changed.
struct LevelGroupChangedSignal {};

// The A/B-test choices in the profile changed.
struct ABTestSettingsChangedSignal {};

}  // namespace online
