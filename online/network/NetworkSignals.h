#pragma once
// The network state's signals (no fields), declared by the content-pack
// installer: a component reports trouble (NetworkErrorSignal), asks for a
// fresh probe (NetworkForceCheckSignal); the network manager announces every
// change it makes known (NetworkStatusChangedSignal), and listeners read the
// state back.

namespace online {

struct NetworkErrorSignal {};
struct NetworkForceCheckSignal {};
struct NetworkStatusChangedSignal {};

}  // namespace online
