#pragma once
// What SpawnEnemySignal carries: the thrown enemy and the interactable that threw it.

namespace level {

class IInteractableTarget;

struct SpawnedEnemyData {
    IInteractableTarget* Enemy = nullptr;
    IInteractableTarget* Spawner = nullptr;
};

}  // namespace level
