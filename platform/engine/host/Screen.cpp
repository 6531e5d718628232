#include "platform/engine/host/Screen.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

int Screen::width() { return Host::Current().Internal().screenWidth; }
int Screen::height() { return Host::Current().Internal().screenHeight; }
float Screen::dpi() { return Host::Current().Internal().screenDpi; }

}  // namespace platform::engine
