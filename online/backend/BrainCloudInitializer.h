#pragma once
// The component that owns the backend client for the whole run and makes the
// first sign-in, before any container exists. Its class-wide state is what
// the boot reads after the sign-in and what the backend facade takes over
// when it is built.
//
// Protocol: the boot scene holds one object with this component (the
// backend installer makes one from its template when none exists). Awake
// keeps the object across scene loads, adds the backend client to it
// (Wrapper) and configures it from the asset "BackendClientSettings". The
// routines are static and run on the runner of their caller, over frames,
// until their sign-in has answered: Authenticate runs AuthenticateAnonymous
// (the boot waits for it); the social ones sign in with the identity the
// device keeps (SocialIdentityStore) and end at once when its id or token is
// empty. A success sets AuthDescription (with its kind) and IsAuthenticated;
// a failure is logged and changes nothing, except that a social sign-in
// refused with 550008, 550009, 40307 or 40302 drops the kept identity and
// names its kind in NeedForceLogin. No line holds a token. Log lines go to
// the engine's log. Reset (tests) forgets the state; so does the destruction
// of the component that owns the client (the end of a run).

#include "online/backend/client/BackendClient.h"
#include "online/backend/records/AuthenticationDescription.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"

#include <optional>

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::storage {
class CredentialStore;
class PreferenceStore;
}  // namespace platform::storage

namespace online {

class BrainCloudInitializer final : public platform::engine::Behaviour {
public:
    static inline bool IsAuthenticated = false;
    static inline platform::engine::ObjectRef<BackendClient> Wrapper;
    static inline std::optional<AuthenticationDescription> AuthDescription;
    static inline AuthenticationType NeedForceLogin = AuthenticationType::Anonymous;

    static platform::routines::Routine Authenticate();
    static platform::routines::Routine AuthenticateAnonymous();
    static platform::routines::Routine AuthenticateFacebook(platform::storage::PreferenceStore& preferences,
                                                            platform::storage::CredentialStore* credentials);
    static platform::routines::Routine AuthenticateGooglePlay(platform::storage::PreferenceStore& preferences,
                                                              platform::storage::CredentialStore* credentials);
    static platform::routines::Routine AuthenticateSteam(platform::storage::PreferenceStore& preferences,
                                                         platform::storage::CredentialStore* credentials);

    // The reason codes that drop a kept social identity.
    static bool IsRefusedIdentity(int code);

    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Registers the component for scene documents ("BrainCloudInitializer").
void RegisterBackendComponents(platform::engine::ComponentRegistry& registry);

}  // namespace online
