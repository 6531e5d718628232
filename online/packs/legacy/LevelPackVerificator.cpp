/*
 * Judges an older pack by its version and by comparing its two checksums with a table. Pack 1
 * passes both tests, and another pack passes the checksum test only if the table lists both of its
 * files. A routine is started by Initialize and restarted when the level group changes.
 */
#include "online/packs/legacy/LevelPackVerificator.h"

#include "app/async/AsyncManager.h"
#include "core/runtime/GameVersion.h"
#include "online/packs/UrlSettings.h"
#include "online/packs/legacy/LevelPack.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"

namespace online {

LevelPackVerificator::LevelPackVerificator(app::AsyncManager& asyncManager, INetworkManager& networkManager,
                                           int countPack, const UrlSettings& urlSettings,
                                           const core::GameVersion& version, save::ISaveManager* saveManager,
                                           platform::signals::SignalBus& signalBus, core::LogSystem& logSystem)
    : _version(version),
      _countPack(countPack),
      _url(urlSettings.UrlGcdnPackServer),
      _asyncManager(asyncManager),
      _networkManager(networkManager),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _logSystem(logSystem) {}

void LevelPackVerificator::Initialize() {
    _verificator = _asyncManager.StartRoutine(LoadingVerificator());
    _hasVerificator = true;
    // The handler captures this, so Dispose has to release the token while the object still
    // exists.
    _groupChanged = _signalBus.Subscribe<LevelGroupChangedSignal>([this] { OnLevelGroupChanged(); });
}

void LevelPackVerificator::Dispose() { _groupChanged = {}; }

void LevelPackVerificator::OnLevelGroupChanged() {
    // The old routine is stopped before its handle is overwritten, as it could not be reached
    // afterwards.
    if (_hasVerificator) platform::routines::StopRoutine(_verificator);
    _verificator = _asyncManager.StartRoutine(LoadingVerificator());
    _hasVerificator = true;
}

bool LevelPackVerificator::IsVerificationRunning() const {
    // The flag is tested first, so a handle that was never assigned is not queried.
    return _hasVerificator && platform::routines::IsRunning(_verificator);
}

platform::routines::Routine LevelPackVerificator::LoadingVerificator() {
    // The table has no source any more: the routine ends at its first step.
    co_return;
}

bool LevelPackVerificator::CheckLevelPackVersion(const LevelPack& pack) const {
    return pack.Setting.Version == _version.Version || pack.Setting.Number == 1;
}

bool LevelPackVerificator::CheckLevelPackChecksum(const LevelPack& pack) const {
    // The checksums recorded for pack 1 are app package paths, not digests, so they are not
    // compared with the table.
    if (pack.Setting.Number == 1) return true;
    if (!_isVerification) return false;
    // Pack 3 needs the entries "levelpack3" and "levelpack3_settings", and both must equal the
    // recorded checksums; one missing entry is enough to fail.
    const std::string key = "levelpack" + std::to_string(pack.Setting.Number);
    auto main = _dictionary.find(key);
    auto settings = _dictionary.find(key + "_settings");
    if (main == _dictionary.end() || settings == _dictionary.end()) return false;
    return main->second == pack.Setting.MainCheckSum && settings->second == pack.Setting.SettingsCheckSum;
}

}  // namespace online
