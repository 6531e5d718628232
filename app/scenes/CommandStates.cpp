/*
 * Starts the two fades and fires the unload signal. Both fade steps poll the same
 * TransitionManager query, so neither ends before that manager reports its transitions completed.
 */
#include "app/scenes/CommandStates.h"

#include "app/scenes/SceneManagerSignals.h"
#include "app/transitions/TransitionManager.h"
#include "platform/signals/SignalBus.h"

namespace app {

void CommandStateFadeIn::Start() { _transitions.Fade(1.0f); }

bool CommandStateFadeIn::IsComplete() const { return _transitions.IsTransitionsCompleted(); }

void CommandStateUnload::Start() { _signalBus.Fire(SceneUnloadSignal{}); }

void CommandStateFadeOut::Start() { _transitions.Fade(0.0f); }

bool CommandStateFadeOut::IsComplete() const { return _transitions.IsTransitionsCompleted(); }

}  // namespace app
