#pragma once
// Loads the games service's picture of the local user as PNG bytes.
//
// Protocol: Load(tries, delay) starts a routine on the runner and keeps its
// handle (a Load while one runs stops the older routine; its promise then
// never settles). The routine reads the local user's picture; while it is
// missing or 0 by 0 pixels and tries remain it waits `delay` seconds of game
// time (one try per wait) and reads again. It resolves with the picture as
// PNG, or rejects with "Error!! Avatar no load". Dispose (and the
// destructor) stops the routine, so nothing runs for an owner that is gone.

#include "app/async/AsyncManager.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/promise/Promise.h"
#include "platform/routines/RoutineHandle.h"

#include <string>

namespace platform::routines {
class Routine;
}
namespace platform::social {
struct GamesLocalUser;
}

namespace online {

class SocialSystemAvatarLoader {
public:
    SocialSystemAvatarLoader(app::AsyncManager& asyncManager, const platform::social::GamesLocalUser& localUser)
        : _asyncManager(&asyncManager), _localUser(localUser) {}
    ~SocialSystemAvatarLoader() { Dispose(); }
    SocialSystemAvatarLoader(const SocialSystemAvatarLoader&) = delete;
    SocialSystemAvatarLoader& operator=(const SocialSystemAvatarLoader&) = delete;

    platform::promise::Promise<std::string> Load(int tries, float delay);
    void Dispose();
    bool IsLoading() const;

private:
    platform::routines::Routine LoadAvatarRoutine(int tries, float delay, platform::promise::Promise<std::string> result);
    bool HasPicture() const;

    // Weak: the runner may go first at shutdown.
    platform::engine::ObjectRef<app::AsyncManager> _asyncManager;
    const platform::social::GamesLocalUser& _localUser;
    platform::routines::RoutineHandle _enumerator;
};

}  // namespace online
