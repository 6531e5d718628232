#pragma once
// The process-wide persistent host object of the publisher's libraries:
// their routines (web requests, asynchronous updaters) run on it, across
// scene switches. The first Instance() creates "[EngineContext]" and keeps it;
// it has no state of its own.

#include "core/orvex/SingleBehaviour.h"

namespace app {

class EngineContext : public Orvex::Utils::SingleBehaviour<EngineContext> {};

}  // namespace app
