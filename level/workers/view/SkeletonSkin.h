#pragma once
// A worker look: the three projections' assets, the skin name inside the
// skeleton data per worker index, task-start clips and icons per index.
// Lookups by index answer none past the end of their list (the index grows
// with the homes' worker counts, the lists are designer data).

#include "level/workers/view/SkeletonAsset.h"
#include "platform/engine/render/Sprite.h"

#include <optional>
#include <string>
#include <vector>


namespace level {

class SkeletonSkin {
public:
    std::string Name;
    SkeletonAsset UpRight;
    SkeletonAsset DownRight;
    SkeletonAsset Down;
    std::vector<std::string> NameSkinList{"skin0", "skin1", "skin2"};
    // Clip names.
    std::vector<std::string> RunTaskClips;
    std::vector<platform::engine::Sprite> Icons;

    operator const std::string&() const { return Name; }  // NOLINT: converts to its name

    // A clip chosen uniformly from RunTaskClips; none when there are none.
    std::optional<std::string> RunTask() const;
    // nullptr past the end of Icons.
    const platform::engine::Sprite* GetIcon(int index) const;
    // Empty past the end of NameSkinList.
    std::string GetNameForIndex(int index) const;
};

// A designer asset holding one look.
class WorkerSkinSettings {
public:
    SkeletonSkin WorkerSkin;
};

// The older skin record; nothing holds one any more.
struct WorkerSkinOld {
    std::string Name;
    std::vector<std::string> RunTaskClips;
    platform::engine::Sprite Icon;
    operator const std::string&() const { return Name; }  // NOLINT
    const platform::engine::Sprite& GetIcon() const { return Icon; }
    std::optional<std::string> RunTask() const;
};

}  // namespace level
