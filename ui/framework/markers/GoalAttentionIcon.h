#pragma once
// The attention icon over a map object that a goal points at; pooled.
// Reinitialize moves it onto the target's attention point.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"

namespace level {
class IGoalAttentionSettingsProvider;
}

namespace ui {

class GoalAttentionIcon : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<GoalAttentionIcon, level::IGoalAttentionSettingsProvider*> {};

    void Reinitialize(level::IGoalAttentionSettingsProvider* target);
};

}  // namespace ui
