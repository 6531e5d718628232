#pragma once
// Level-wide: the hammer bonus struck a map object.

namespace level {
class IHammerBonusProvider;
}

namespace meta {

struct HammerBonusApplied {
    level::IHammerBonusProvider* Target = nullptr;
};

}  // namespace meta
