// The player's program. Wiring only: the host loop arrives with the engine.
#include "platform/log/Debug.h"

int main() {
    platform::log::Debug::Log("game: starting");
    return 0;
}
