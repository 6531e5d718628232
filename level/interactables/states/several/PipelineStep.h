#pragma once
// Makes one worker step for a state's own pipeline: through the step factory
// of the interactable's custom-pipeline sub-container when it binds one, else
// the step kind itself with the same arguments (interactables composed
// without the step factories still get working pipelines).

#include <memory>
#include <utility>

namespace level {

template <class TStep, class TFactory, class... TArgs>
std::unique_ptr<TStep> MakeStep(TFactory* factory, TArgs&&... args) {
    if (factory != nullptr) return factory->Create(std::forward<TArgs>(args)...);
    return std::make_unique<TStep>(std::forward<TArgs>(args)...);
}

}  // namespace level
