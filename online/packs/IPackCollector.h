#pragma once
// What the pack facade asks of a pack collector: which packs are on the
// device, the start of a missing one, the all-packs run, the saved list.

#include "online/packs/EPackType.h"

#include <map>
#include <string>

namespace online {

class IPackCollector {
public:
    virtual ~IPackCollector() = default;
    // The pack of the player's saved level of that kind is downloaded.
    virtual bool IsLoadedCurrentLevelPack(EPackType packType) = 0;
    // Complete: no pack needed or it is downloaded; Load: a download is
    // needed (started, or the pack is held but not downloaded); None: no
    // pack applies.
    virtual ECheckingPackState TryLoadNextLevelPack(EPackType packType) = 0;
    virtual ECheckingPackState TryLoadLevelPack(int level, EPackType packType) = 0;
    virtual bool IsLoadedAllLevelPacks() = 0;
    virtual bool IsLoadingAllLevelPacks() = 0;
    virtual void LoadAllLevelPacks() = 0;
    virtual void SaveSettings() = 0;
    virtual bool IsLoadedLevelPackForLevel(int level, EPackType packType) = 0;
    virtual void RemoveAllPack() = 0;
    // "url" and "error" of the last download started.
    virtual std::map<std::string, std::string> GetLastLoadInfo() = 0;
};

}  // namespace online
