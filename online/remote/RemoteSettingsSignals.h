#pragma once
// Signals of the remote configuration and experiments, as the game shell
// listens to them. ABTestManagerInstaller declares ABTestSettingsChangedSignal;
// RemoteSettingsSignalsStandInInstaller declares LevelGroupChangedSignal until
// the remote settings are built.

namespace online {

// The profile's level group (or an A/B choice group data follow) changed.
struct LevelGroupChangedSignal {};

// The running A/B tests or an option of one changed (after every start pass
// and developer toggle); holders of variant-dependent data read them again.
struct ABTestSettingsChangedSignal {};

}  // namespace online
