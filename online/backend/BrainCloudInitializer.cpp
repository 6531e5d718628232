/*
 * Owns the backend client's place in the scene and runs the sign-ins as routines. Awake creates
 * the client and publishes it through the static Wrapper, which the sign-ins read, so they do
 * nothing useful before it. Each sign-in starts a promise and passes it to one shared routine,
 * which logs the outcome and, on success, fills the static AuthDescription and IsAuthenticated.
 * Social sign-ins first read a stored identity and may drop it when the backend refuses it.
 */
#include "online/backend/BrainCloudInitializer.h"

#include "online/backend/BrainCloudAuthenticationExtensions.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/SocialIdentityStore.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"

#include <exception>
#include <functional>

namespace online {

namespace {

using platform::log::Debug;
using platform::routines::Routine;
using Result = BrainCloudAuthenticationExtensions::Result;

using platform::promise::ErrorText;

// One sign-in to its answer. `name` is the kind in the log lines:
// "[BrainCloudInitializer] <success>. AuthDescription: [...]" and
// "[BrainCloudInitializer] <name> auth error: ...".
struct SignInLines {
    // Both pointers are borrowed: the texts must live until the sign-in routine has finished.
    const char* successLine;
    const char* errorLine;
};

// Waits for the request and records its outcome. A failed request is logged and ends the routine
// normally instead of throwing, and it leaves an earlier AuthDescription and IsAuthenticated as
// they were.
Routine SignIn(Result request, AuthenticationType kind, SignInLines lines, std::function<void(int)> onRefused) {
    bool failed = false;
    std::exception_ptr failure;
    AuthenticationDescription description;
    try {
        description = co_await request;
    } catch (...) {
        failed = true;
        failure = std::current_exception();
    }
    if (failed) {
        Debug::Log(std::string("[BrainCloudInitializer] ") + lines.errorLine + ErrorText(failure));
        if (onRefused) {
            // Rethrown only to learn its type. Just a BrainCloudFailureException carries a code to
            // judge; a reply the parser could not read ends here and never reaches onRefused.
            try {
                std::rethrow_exception(failure);
            } catch (const BrainCloudFailureException& refusal) {
                onRefused(refusal.Code);
            } catch (...) {
            }
        }
        co_return;
    }
    // The parser leaves the sign-in kind unset, so it is filled in before the description is
    // stored and logged.
    description.currentAuthType = kind;
    BrainCloudInitializer::AuthDescription = description;
    Debug::Log(std::string("[BrainCloudInitializer] ") + lines.successLine + ". AuthDescription: [" +
               description.ToString() + "]");
    // Set last, so code that sees the flag also finds the description in place.
    BrainCloudInitializer::IsAuthenticated = true;
}

// The routine keeps the reference and the pointer, not copies, so the preferences and the
// credential store must outlive the whole sign-in, including the wait for the backend's answer.
Routine Social(AuthenticationType kind, const char* name, platform::storage::PreferenceStore& preferences,
               platform::storage::CredentialStore* credentials, std::function<Result(BackendClient&, const SocialIdentityStore::Identity&)> request) {
    Debug::Log(std::string("[BrainCloudInitializer] Try auth by ") + name);
    SocialIdentityStore store(preferences, credentials);
    const SocialIdentityStore::Identity identity = store.Read(kind);
    BackendClient* client = BrainCloudInitializer::Wrapper.Get();
    // An incomplete identity or a missing client ends the attempt quietly: the "Try auth" line is
    // then the only trace, and no request is made.
    if (!identity.IsComplete() || client == nullptr) co_return;
    // Kept as locals because SignInLines stores only their c_str() pointers. This routine's frame
    // stays alive across the wait at its end, and the texts with it.
    const std::string success = std::string("Auth by ") + name + " success";
    const std::string error = std::string(name) + " auth error: ";
    // Runs only for a failure that carries a code. For a refused identity it removes the stored
    // one and records its kind in NeedForceLogin; with another code, both stay, so a later attempt
    // can use the same identity again.
    auto dropIdentity = [kind, &preferences, credentials](int code) {
        if (!BrainCloudInitializer::IsRefusedIdentity(code)) return;
        SocialIdentityStore(preferences, credentials).Remove(kind);
        BrainCloudInitializer::NeedForceLogin = kind;
    };
    Result promise = request(*client, identity);
    const SignInLines lines{success.c_str(), error.c_str()};
    std::function<void(int)> onRefused = dropIdentity;
    Routine signIn = SignIn(promise, kind, lines, onRefused);
    co_await std::move(signIn);
}

}  // namespace

// Decides whether a failed social sign-in costs the player the stored identity. Adding a code here
// makes Social delete the identity on that failure.
bool BrainCloudInitializer::IsRefusedIdentity(int code) {
    return code == 550008 || code == 550009 || code == 40307 || code == 40302;
}

// The client is added to this same game object, which is kept across scene loads. OnDestroy relies
// on that placement to tell its own client from another's.
void BrainCloudInitializer::Awake() {
    platform::engine::Object::DontDestroyOnLoad(&gameObject());
    auto& client = gameObject().AddComponent<BackendClient>();
    Wrapper = platform::engine::ObjectRef<BackendClient>(&client);
    client.Initialize(LoadBackendClientSettings());
}

void BrainCloudInitializer::OnDestroy() {
    BackendClient* client = Wrapper.Get();
    // The sign-in belongs to the client this object owned: with it gone, a
    // later run (another host in the same process) starts signed out.
    if (client == nullptr || &client->gameObject() == &gameObject()) Reset();
}

// The fields are static and outlive the component, so each of them has to be put back by hand;
// Anonymous in NeedForceLogin is the value for no kind to force.
void BrainCloudInitializer::Reset() {
    IsAuthenticated = false;
    Wrapper = {};
    AuthDescription.reset();
    NeedForceLogin = AuthenticationType::Anonymous;
}

// Runs the anonymous sign-in alone; the social ones are separate routines that need the stores
// passed in.
Routine BrainCloudInitializer::Authenticate() {
    Routine anonymous = AuthenticateAnonymous();
    co_await std::move(anonymous);
}

// Both early exits leave IsAuthenticated untouched, so a caller must not take the routine's end
// for a successful sign-in.
Routine BrainCloudInitializer::AuthenticateAnonymous() {
    Debug::Log("[BrainCloudInitializer] Try auth anonymously");
    BackendClient* client = Wrapper.Get();
    if (client == nullptr) {
        Debug::Log("[BrainCloudInitializer] Anonymous auth error: there is no backend client");
        co_return;
    }
    if (!client->IsConfigured()) {
        // A run without a backend address plays offline: nothing to sign in to.
        Debug::Log("[BrainCloudInitializer] No backend address: no sign-in");
        co_return;
    }
    Result promise = BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(*client);
    const SignInLines lines{"Anonymous auth success", "Anonymous auth error: "};
    // Left empty because there is no stored identity to drop; SignIn tests it before calling, so a
    // refusal is only logged.
    std::function<void(int)> onRefused;
    Routine signIn = SignIn(promise, AuthenticationType::Anonymous, lines, onRefused);
    co_await std::move(signIn);
}

// Supplies just the request. Social reads the identity, checks it and calls this function only
// when it is complete.
Routine BrainCloudInitializer::AuthenticateFacebook(platform::storage::PreferenceStore& preferences,
                                                    platform::storage::CredentialStore* credentials) {
    std::function<Result(BackendClient&, const SocialIdentityStore::Identity&)> request =
        [](BackendClient& client, const SocialIdentityStore::Identity& identity) {
            return BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(client, identity.UserId, identity.Token);
        };
    Routine social = Social(AuthenticationType::Facebook, "Facebook", preferences, credentials, request);
    co_await std::move(social);
}

Routine BrainCloudInitializer::AuthenticateGooglePlay(platform::storage::PreferenceStore& preferences,
                                                      platform::storage::CredentialStore* credentials) {
    std::function<Result(BackendClient&, const SocialIdentityStore::Identity&)> request =
        [](BackendClient& client, const SocialIdentityStore::Identity& identity) {
            return BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(client, identity.UserId, identity.Token);
        };
    // The kind selects the stored identity and "GooglePlay" appears in the log lines, while the
    // request itself goes out under the kind "Google".
    Routine social = Social(AuthenticationType::GooglePlay, "GooglePlay", preferences, credentials, request);
    co_await std::move(social);
}

Routine BrainCloudInitializer::AuthenticateSteam(platform::storage::PreferenceStore& preferences,
                                                 platform::storage::CredentialStore* credentials) {
    std::function<Result(BackendClient&, const SocialIdentityStore::Identity&)> request =
        [](BackendClient& client, const SocialIdentityStore::Identity& identity) {
            return BrainCloudAuthenticationExtensions::AuthenticateSteamPromise(client, identity.UserId, identity.Token);
        };
    // The same kind is used to read the identity, to mark the description and to drop the identity
    // on a refusal, so it must match the request above.
    Routine social = Social(AuthenticationType::Steam, "Steam", preferences, credentials, request);
    co_await std::move(social);
}

void RegisterBackendComponents(platform::engine::ComponentRegistry& registry) {
    // The check lets this function be called again on the same registry without registering the
    // name twice.
    if (!registry.Contains("BrainCloudInitializer")) registry.Register<BrainCloudInitializer>("BrainCloudInitializer");
}

}  // namespace online
