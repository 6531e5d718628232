#pragma once
// An outline provider at a fixed point that always wants its outline shown
// and never checks a path: what the outline effects need of an object.

#include "level/interactables/providers/IOutlineProvider.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/transform/Vector3.h"

namespace test_support {

class StubOutlineProvider final : public level::IOutlineProvider {
public:
    explicit StubOutlineProvider(platform::engine::Vector3 at, float size = 1,
                                 level::EOutlineThickness thickness = level::EOutlineThickness::Fat,
                                 level::CustomOutlineType custom = level::CustomOutlineType::None)
        : at(at) {
        settings.Size = size;
        settings.Thickness = thickness;
        settings.CustomOutlineType = custom;
    }
    const level::OutlineSettings* GetOutlineSettings() override { return &settings; }
    platform::engine::Vector3 GetOutlinePosition() override { return at; }
    bool IsShowingOutline() override { return true; }
    bool IsCheckPath() override { return false; }

    platform::engine::Vector3 at;
    level::OutlineSettings settings;
};

}  // namespace test_support
