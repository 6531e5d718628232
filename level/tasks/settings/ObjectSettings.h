#pragma once
// The small designer records that each state of a map object carries. Plain
// data with their defaults; "position" fields are offsets from the object's
// position. Sound clips, effect templates and pictures are asset names.

#include "level/tasks/records/EResourceType.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::random {
class IRandomSource;
}

namespace level {

class WayPoint;

struct AppearanceSettings {
    bool ResetAnimationOnExit = false;
    bool UseAllAnimationsForInteract = false;
    bool UseAnimationForJumping = true;
};

namespace Game::Entities::Settings {
struct AudioSettings {
    std::string OnEnter;
    std::string Idle;
    std::string StartInteraction;
    std::string Interaction;
    std::string Finish;
    std::string Special1;
    std::string Special2;
};
}  // namespace Game::Entities::Settings

struct DroppableSettings {
    platform::engine::Vector3 SpawnPosition;
    std::vector<platform::engine::Vector3> ExitPositions;
};

struct FXSettings {
    platform::engine::Vector3 Position;
    std::string OnFinished;
    std::string OnStarted;
    std::string OnProcessed;
    std::string OnBonusApplyed;
    std::string OnSuperProcessed;
    std::string OnSuperStarted;
};

struct GoalAttentionSettings {
    platform::engine::Vector3 Position;
};

struct HammerBonusSettings {
    platform::engine::Vector3 Position;
};

struct HighlightSettings {
    bool Enabled = false;
    float TimeMax = 30.0f;
    float TimeMin = 20.0f;

    // Seconds between two highlights, uniform in [TimeMin, TimeMax].
    float GetRandomTime(platform::random::IRandomSource& random) const;
    // The same from the global random source.
    float GetRandomTime() const;
};

struct HintSettings {
    platform::engine::Vector3 UpPosition;
    platform::engine::Vector3 RightPosition;
    platform::engine::Vector3 DownPosition;
    platform::engine::Vector3 LeftPosition;

    // Up, and any value that is no position, gives UpPosition.
    const platform::engine::Vector3& GetPosition(EHintPositionType type) const;
};

struct HintTutorialSettings {
    EHintPositionType HintPosition = EHintPositionType::Up;
};

struct InteractPositionSettings {
    std::vector<WayPoint*> Points;
    std::vector<platform::engine::Vector3> Positions;
};

struct OutlineSettings {
    platform::engine::Vector3 Position;
    float Size = 1.0f;
    EOutlineThickness Thickness = EOutlineThickness::Fat;
    level::CustomOutlineType CustomOutlineType = level::CustomOutlineType::None;
};

struct PathSettings {
    // The object stays attached to its waypoint while this state is active.
    bool Attached = true;
};

struct ProgressBarSettings {
    platform::engine::Vector3 Position;
    platform::engine::Vector3 PositionRoundBar;
};

struct ResourceDropSettings {
    std::string ResourcePrefab;
    platform::engine::Vector3 StartDropPosition;
    platform::engine::Vector3 EndDropPosition;
    std::string OverrideIcon;
    float ResourceScale = 1.0f;
};

struct AdditionalResourceDropSettings : ResourceDropSettings {
    EResourceType ResourceType = EResourceType::Food;
    std::int32_t Count = 0;
};

struct AdditionalResourceDropSettingsWeighed : AdditionalResourceDropSettings {
    std::int32_t RandomWeight = 0;
};

struct TaskMarkerSettings {
    platform::engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    platform::engine::Vector3 CancelButtonPosition{0.0f, 1.0f, 0.0f};
};

struct WorkerAudioSettings {
    std::string Moving;
    std::string Win;
    std::string DropResource;
};

}  // namespace level
