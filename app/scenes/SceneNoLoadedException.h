#pragma once
// The rejection of a scene load that found nothing to load or did not finish.

#include <exception>

namespace app {

class SceneNoLoadedException : public std::exception {
public:
    const char* what() const noexcept override { return "SceneNoLoadedException"; }
};

}  // namespace app
