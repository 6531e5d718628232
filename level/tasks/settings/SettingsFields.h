/*
 * Declares one DescribeFields overload per settings record, so that code handling a record picks
 * the right description by the record's type alone. Forward declarations are enough because the
 * functions take references; code that only includes this header does not pull in the records
 * themselves. A new record needs its forward declaration, its overload here and the definition in
 * the source file.
 */
#pragma once
// The designer fields of the settings records of map objects, described once
// for scene documents (platform/engine/objects/FieldVisitor.h): reading, the refusal
// of misspelt names, writing back and the level document's reference. Each
// field keeps its record member's name.

namespace platform::engine {
class FieldVisitor;
}

namespace level {

// ResourceStack is a class while the other records are structs; the keyword should agree with the
// definition, as some compilers warn about a mismatch or even encode it in symbol names.
class ResourceStack;
struct AppearanceSettings;
struct BalanceSettings;
struct DroppableSettings;
struct FXSettings;
struct GoalAttentionSettings;
struct HammerBonusSettings;
struct HighlightSettings;
struct HintSettings;
struct HintTutorialSettings;
struct InteractPositionSettings;
struct OutlineSettings;
struct PathSettings;
struct ProgressBarSettings;
struct ResourceDropSettings;
struct AdditionalResourceDropSettings;
struct AdditionalResourceDropSettingsWeighed;
struct TaskMarkerSettings;
struct WorkerAudioSettings;
struct WorkerBuildingSettings;
namespace Game::Entities::Settings {
struct AudioSettings;
// Declared beside its record in the nested namespace so that argument-dependent lookup finds it
// from anywhere.
void DescribeFields(platform::engine::FieldVisitor& fields, AudioSettings& record);
}  // namespace Game::Entities::Settings

void DescribeFields(platform::engine::FieldVisitor& fields, ResourceStack& record);
void DescribeFields(platform::engine::FieldVisitor& fields, AppearanceSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, BalanceSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, DroppableSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, FXSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, GoalAttentionSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, HammerBonusSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, HighlightSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, HintSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, HintTutorialSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, InteractPositionSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, OutlineSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, PathSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, ProgressBarSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, ResourceDropSettings& record);
// For the derived drop records the closest overload wins, and it includes the inherited fields. A
// call through a ResourceDropSettings reference describes only the base part.
void DescribeFields(platform::engine::FieldVisitor& fields, AdditionalResourceDropSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, AdditionalResourceDropSettingsWeighed& record);
void DescribeFields(platform::engine::FieldVisitor& fields, TaskMarkerSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, WorkerAudioSettings& record);
void DescribeFields(platform::engine::FieldVisitor& fields, WorkerBuildingSettings& record);

}  // namespace level
