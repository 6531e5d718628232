#pragma once
// The task manager's installer asset (content/settings/TaskManagerInstaller.json).
// Declares the task signals, hands PredictionTimeForNewTask to the task
// manager only, and binds, each a single created at once under its type and
// interfaces: the worker registry's view for tasks, TaskManager,
// TaskAudioHandler, EmptyInputHandler, TaskCancelHandler,
// BonusAviabilityHandler, OutlineAudioHandler and TaskStatusAchievementHandler.
// BindTaskWorkers and BindEmptyInputHandler are the steps a context without
// the worker registry or the input manager replaces.

#include "platform/di/SettingsInstaller.h"

namespace level {

struct TaskManagerInstallerSettings {
    float PredictionTimeForNewTask = 1.0f;
};

PLATFORM_JSON_RECORD_WITH_DEFAULT(TaskManagerInstallerSettings, PredictionTimeForNewTask)

class TaskManagerInstaller : public platform::di::SettingsInstaller<TaskManagerInstallerSettings> {
public:
    TaskManagerInstaller() : SettingsInstaller("TaskManagerInstaller") {}
    explicit TaskManagerInstaller(TaskManagerInstallerSettings settings)
        : SettingsInstaller("TaskManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

protected:
    virtual void BindTaskWorkers();
    virtual void BindEmptyInputHandler();
};

}  // namespace level
