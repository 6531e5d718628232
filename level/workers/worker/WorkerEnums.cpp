/*
 * Turns worker enum values into fixed text. Each ToString overload is a switch without a default,
 * and a value outside its cases reaches the empty string at the end, so the result is never null.
 * WorkerFacade uses these names in its log messages.
 */
#include "level/workers/buildings/ETotemType.h"
#include "level/workers/view/WorkerSkinType.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "level/workers/worker/eDirection.h"

namespace level {

// The results are string literals, valid for the whole run, so a caller may keep the pointer
// without copying. A new enumerator needs its own case, or it prints as empty text.
const char* ToString(EWorkerType type) {
    switch (type) {
        case EWorkerType::Worker: return "Worker";
        case EWorkerType::Dinosaur: return "Dinosaur";
        case EWorkerType::DinosaurHungry: return "DinosaurHungry";
        case EWorkerType::Player: return "Player";
        case EWorkerType::DroppableWorker: return "DroppableWorker";
        case EWorkerType::Cloud: return "Cloud";
        case EWorkerType::Citizen: return "Citizen";
        case EWorkerType::Kangaroo: return "Kangaroo";
        case EWorkerType::Cop: return "Cop";
        case EWorkerType::Security: return "Security";
        case EWorkerType::CookCastle: return "CookCastle";
        case EWorkerType::Witch: return "Witch";
    }
    return "";
}

const char* ToString(WorkerSpeedMultiplierType type) {
    switch (type) {
        case WorkerSpeedMultiplierType::Movement: return "Movement";
        case WorkerSpeedMultiplierType::Interact: return "Interact";
    }
    return "";
}

const char* ToString(eDirection direction) {
    switch (direction) {
        case eDirection::TopRight: return "TopRight";
        case eDirection::BottomRight: return "BottomRight";
        case eDirection::Bottom: return "Bottom";
        case eDirection::TopLeft: return "TopLeft";
        case eDirection::BottomLeft: return "BottomLeft";
    }
    return "";
}

// WorkerFacade::SetSkin tests the first character of this result and logs the number instead when
// the name is empty.
const char* ToString(WorkerSkinType type) {
    switch (type) {
        case WorkerSkinType::Simple: return "Simple";
        case WorkerSkinType::SuperWorker: return "SuperWorker";
    }
    return "";
}

const char* ToString(ETotemType type) {
    switch (type) {
        case ETotemType::Speed: return "Speed";
        case ETotemType::Interact: return "Interact";
    }
    return "";
}

}  // namespace level
