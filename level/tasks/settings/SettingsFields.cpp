/*
 * Gives the field visitor a name and a reference for each designer field of the settings records,
 * one overload per record type. The references are not const, so the same description serves a
 * visitor that fills a record and one that reads it out. The functions keep no state and check no
 * values; what happens to a field is up to the visitor. The names are plain strings that the
 * compiler does not compare with the members, so renaming a member means changing its string here
 * too.
 */
#include "level/tasks/settings/SettingsFields.h"

#include "level/tasks/records/ResourceStack.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/tasks/settings/WorkerBuildingSettings.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

namespace Game::Entities::Settings {
// Stays in the namespace of AudioSettings, where argument-dependent lookup finds it; an
// unqualified call from code outside that namespace would not see it otherwise.
void DescribeFields(platform::engine::FieldVisitor& fields, AudioSettings& record) {
    fields.Field("OnEnter", record.OnEnter);
    fields.Field("Idle", record.Idle);
    fields.Field("StartInteraction", record.StartInteraction);
    fields.Field("Interaction", record.Interaction);
    fields.Field("Finish", record.Finish);
    fields.Field("Special1", record.Special1);
    fields.Field("Special2", record.Special2);
}
}  // namespace Game::Entities::Settings

// Describes a single stack; records such as BalanceSettings hold whole arrays of them in their
// Cost and Give fields.
void DescribeFields(platform::engine::FieldVisitor& fields, ResourceStack& record) {
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("ResourceCount", record.ResourceCount);
}

void DescribeFields(platform::engine::FieldVisitor& fields, AppearanceSettings& record) {
    fields.Field("ResetAnimationOnExit", record.ResetAnimationOnExit);
    fields.Field("UseAllAnimationsForInteract", record.UseAllAnimationsForInteract);
    fields.Field("UseAnimationForJumping", record.UseAnimationForJumping);
}

// WorkerType needs the full EWorkerType header included above, since the settings enums only
// declare that enum without its members. Cost and Give are handed over as whole arrays, not stack
// by stack.
void DescribeFields(platform::engine::FieldVisitor& fields, BalanceSettings& record) {
    fields.Field("Cost", record.Cost);
    fields.Field("FloatParam0", record.FloatParam0);
    fields.Field("Give", record.Give);
    fields.Field("InteractionTime", record.InteractionTime);
    fields.Field("InteractionType", record.InteractionType);
    fields.Field("MoveType", record.MoveType);
    fields.Field("WorkerCount", record.WorkerCount);
    fields.Field("WorkerType", record.WorkerType);
    fields.Field("HandleType", record.HandleType);
    fields.Field("MoveTypeBefore", record.MoveTypeBefore);
}

void DescribeFields(platform::engine::FieldVisitor& fields, DroppableSettings& record) {
    fields.Field("SpawnPosition", record.SpawnPosition);
    fields.Field("ExitPositions", record.ExitPositions);
}

void DescribeFields(platform::engine::FieldVisitor& fields, FXSettings& record) {
    fields.Field("Position", record.Position);
    fields.Field("OnFinished", record.OnFinished);
    fields.Field("OnStarted", record.OnStarted);
    fields.Field("OnProcessed", record.OnProcessed);
    // The string repeats the member's spelling letter for letter; correcting only one of the two
    // would break the match between field name and member.
    fields.Field("OnBonusApplyed", record.OnBonusApplyed);
    fields.Field("OnSuperProcessed", record.OnSuperProcessed);
    fields.Field("OnSuperStarted", record.OnSuperStarted);
}

void DescribeFields(platform::engine::FieldVisitor& fields, GoalAttentionSettings& record) {
    fields.Field("Position", record.Position);
}

void DescribeFields(platform::engine::FieldVisitor& fields, HammerBonusSettings& record) {
    fields.Field("Position", record.Position);
}

// A field the visitor does not write keeps what the record already held. For a fresh record that
// means highlights switched off, with a delay range of 20 to 30 seconds.
void DescribeFields(platform::engine::FieldVisitor& fields, HighlightSettings& record) {
    fields.Field("Enabled", record.Enabled);
    fields.Field("TimeMax", record.TimeMax);
    fields.Field("TimeMin", record.TimeMin);
}

void DescribeFields(platform::engine::FieldVisitor& fields, HintSettings& record) {
    fields.Field("UpPosition", record.UpPosition);
    fields.Field("RightPosition", record.RightPosition);
    fields.Field("DownPosition", record.DownPosition);
    fields.Field("LeftPosition", record.LeftPosition);
}

void DescribeFields(platform::engine::FieldVisitor& fields, HintTutorialSettings& record) {
    fields.Field("HintPosition", record.HintPosition);
}

void DescribeFields(platform::engine::FieldVisitor& fields, InteractPositionSettings& record) {
    // These are pointers to waypoints, not values, so the visitor has to deal in references to
    // other objects here, while Positions below holds plain vectors.
    fields.Field("Points", record.Points);
    fields.Field("Positions", record.Positions);
}

void DescribeFields(platform::engine::FieldVisitor& fields, OutlineSettings& record) {
    fields.Field("Position", record.Position);
    fields.Field("Size", record.Size);
    fields.Field("Thickness", record.Thickness);
    fields.Field("CustomOutlineType", record.CustomOutlineType);
}

void DescribeFields(platform::engine::FieldVisitor& fields, PathSettings& record) {
    fields.Field("Attached", record.Attached);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ProgressBarSettings& record) {
    fields.Field("Position", record.Position);
    fields.Field("PositionRoundBar", record.PositionRoundBar);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ResourceDropSettings& record) {
    fields.Field("ResourcePrefab", record.ResourcePrefab);
    fields.Field("StartDropPosition", record.StartDropPosition);
    fields.Field("EndDropPosition", record.EndDropPosition);
    fields.Field("OverrideIcon", record.OverrideIcon);
    fields.Field("ResourceScale", record.ResourceScale);
}

// Describes the inherited part first and then its own, so a visitor sees seven fields in one flat
// list: the five of ResourceDropSettings, then ResourceType and Count.
void DescribeFields(platform::engine::FieldVisitor& fields, AdditionalResourceDropSettings& record) {
    // The cast selects the base overload. Without it the call would resolve to this very function
    // and recurse without end.
    DescribeFields(fields, static_cast<ResourceDropSettings&>(record));
    fields.Field("ResourceType", record.ResourceType);
    fields.Field("Count", record.Count);
}

// Builds on the overload above in the same way: its seven fields come first and RandomWeight is
// the eighth. A field added to either base record's description therefore shows up here without
// further change.
void DescribeFields(platform::engine::FieldVisitor& fields, AdditionalResourceDropSettingsWeighed& record) {
    DescribeFields(fields, static_cast<AdditionalResourceDropSettings&>(record));
    fields.Field("RandomWeight", record.RandomWeight);
}

void DescribeFields(platform::engine::FieldVisitor& fields, TaskMarkerSettings& record) {
    fields.Field("Position", record.Position);
    fields.Field("CancelButtonPosition", record.CancelButtonPosition);
}

void DescribeFields(platform::engine::FieldVisitor& fields, WorkerAudioSettings& record) {
    fields.Field("Moving", record.Moving);
    fields.Field("Win", record.Win);
    fields.Field("DropResource", record.DropResource);
}

// The header does not declare this overload, so other source files cannot call it by including
// that header. It describes one element of WorkerStartPositions. Its names are lower case, unlike
// those of the other records, because the members are.
void DescribeFields(platform::engine::FieldVisitor& fields, WorkerBuildingSettings::StartPosition& record) {
    fields.Field("position", record.position);
    fields.Field("state", record.state);
}

// Only the skin names are described. The SimpleSkin and SuperSkin pointers of the same record are
// left out, so no visitor sees them and they have to be set by other means.
void DescribeFields(platform::engine::FieldVisitor& fields, WorkerBuildingSettings& record) {
    fields.Field("WorkerIcons", record.WorkerIcons);
    fields.Field("WorkerStartPositions", record.WorkerStartPositions);
    fields.Field("SimpleSkinName", record.SimpleSkinName);
    fields.Field("SuperSkinName", record.SuperSkinName);
}

}  // namespace level
