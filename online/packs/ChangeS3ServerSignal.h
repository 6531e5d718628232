#pragma once
// The content-server choice of the content-server A/B test changed. Declared
// by the pack manager's installer; nothing listens to it yet.

namespace online {

struct ChangeS3ServerSignal {};

}  // namespace online
