/*
 * Selects a skin by name; a failed lookup throws before the assignment, so the old skin stays.
 */
#include "platform/anim/Skeleton.h"

#include "platform/anim/SkeletonException.h"

namespace platform::anim {

void Skeleton::SetSkin(std::string_view name) {
    if (!name.empty() && (_data == nullptr || !_data->HasSkin(name))) {
        throw SkeletonException("skin not found: " + std::string(name));
    }
    _skinName = name;
}

}  // namespace platform::anim
