#pragma once
// The level-pack downloads as the pack window follows them (the pack
// manager's queries): whether one runs, how far it is, whether a level's
// pack is on the device, and where the last download came from.

#include "online/packs/EPackType.h"

#include <map>
#include <string>

namespace ui {

class ILevelPackDownloads {
public:
    virtual ~ILevelPackDownloads() = default;
    virtual bool IsLoadingLevelPack() const = 0;
    // 0 to 1; 0 while none runs.
    virtual float GetDownloadProgress() const = 0;
    virtual float GetDownloadTotalInMegabytes() const = 0;
    virtual float GetDownloadCurrentInMegabytes() const = 0;
    virtual bool IsLoadedLevelPackForLevel(int level, online::EPackType packType) const = 0;
    // "url": where the last download came from; "error": its last error text.
    virtual std::map<std::string, std::string> GetLastLoadInfo() const = 0;
};

}  // namespace ui
