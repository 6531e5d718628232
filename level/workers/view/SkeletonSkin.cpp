/*
 * Answers lookups in a worker look with bounds checks, so an index or list that does not fit gives
 * an empty result instead of an out-of-range read.
 */
#include "level/workers/view/SkeletonSkin.h"

#include "platform/random/Random.h"

namespace level {

namespace {
std::optional<std::string> PickClip(const std::vector<std::string>& clips) {
    if (clips.empty()) return std::nullopt;
    // Range must exclude its upper end here: three clips give 0, 1 or 2.
    return clips[static_cast<std::size_t>(
        platform::random::GlobalRandom::Get().Range(0, static_cast<int>(clips.size())))];
}
}  // namespace

std::optional<std::string> SkeletonSkin::RunTask() const { return PickClip(RunTaskClips); }

const platform::engine::Sprite* SkeletonSkin::GetIcon(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Icons.size()) return nullptr;
    // Points into Icons, so it lasts only until that vector changes.
    return &Icons[static_cast<std::size_t>(index)];
}

std::string SkeletonSkin::GetNameForIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= NameSkinList.size()) return {};
    return NameSkinList[static_cast<std::size_t>(index)];
}

std::optional<std::string> WorkerSkinOld::RunTask() const { return PickClip(RunTaskClips); }

}  // namespace level
