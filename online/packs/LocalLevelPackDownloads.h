#pragma once
// Stand-in for the pack manager's downloads until the level packs are
// built: the shipped packs are all the game has, so no download runs and
// every level's pack is on the device.

#include "ui/windows/level/ILevelPackDownloads.h"

namespace online {

class LocalLevelPackDownloads final : public ui::ILevelPackDownloads {
public:
    bool IsLoadingLevelPack() const override { return false; }
    float GetDownloadProgress() const override { return 0; }
    float GetDownloadTotalInMegabytes() const override { return 0; }
    float GetDownloadCurrentInMegabytes() const override { return 0; }
    bool IsLoadedLevelPackForLevel(int, EPackType) const override { return true; }
    std::map<std::string, std::string> GetLastLoadInfo() const override { return {{"url", ""}, {"error", ""}}; }
};

}  // namespace online
