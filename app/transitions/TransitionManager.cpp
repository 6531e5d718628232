/*
 * Keeps transitions in a queue whose front element is the one playing. Fade and Circle build a
 * transition through their factories and pass it to Queue, which takes ownership; Tick drives the
 * front one and destroys it after its end.
 */
#include "app/transitions/TransitionManager.h"

#include <utility>

namespace app {

TransitionManager::TransitionManager(FadeTransition::Factory& fadeTransitionFactory,
                                     CircleTransition::Factory& circleTransitionFactory)
    : _fadeTransitionFactory(fadeTransitionFactory), _circleTransitionFactory(circleTransitionFactory) {}

void TransitionManager::Fade(float target) {
    std::vector<std::unique_ptr<ITransition>> transitions;
    transitions.push_back(_fadeTransitionFactory.Create(target));
    Queue(std::move(transitions));
}

void TransitionManager::Circle(float x, float y, float fromRadius, float toRadius, float delay, float speed) {
    std::vector<std::unique_ptr<ITransition>> transitions;
    transitions.push_back(_circleTransitionFactory.Create({x, y}, fromRadius, toRadius, delay, speed));
    Queue(std::move(transitions));
}

void TransitionManager::Queue(std::vector<std::unique_ptr<ITransition>> transitions) {
    for (auto& transition : transitions) {
        if (transition == nullptr) continue;
        // Checked for each element: with A and B queued into an empty queue, A starts and is
        // added, so B finds the queue occupied and waits.
        if (_currentTransitions.empty()) transition->Start();
        _currentTransitions.push_back(std::move(transition));
    }
}

void TransitionManager::Tick() {
    if (_currentTransitions.empty()) return;
    if (!_currentTransitions.front()->Update()) return;
    // Stopped while still queued: a transition queued by its Stop waits its turn.
    _currentTransitions.front()->Stop();
    _currentTransitions.pop_front();
    // This also starts a transition that the last one queued from its Stop, since Queue saw a
    // queue that was not yet empty.
    if (!_currentTransitions.empty()) _currentTransitions.front()->Start();
}

}  // namespace app
