#pragma once
// The intro comics of the "intro" scene; the comics state starts it once the
// scene has loaded.

#include "platform/engine/objects/Behaviour.h"

namespace story {

class ComicsController : public platform::engine::Behaviour {
public:
    virtual void StartComics() { ++startCount; }
    int startCount = 0;
};

}  // namespace story
