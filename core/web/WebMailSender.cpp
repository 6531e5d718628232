/*
 * Posts a feedback form from a routine and logs how it went. SendMail checks and builds the
 * request, then starts Post on the caller's component; no result comes back to the caller.
 */
#include "core/web/WebMailSender.h"

#include "core/web/HttpSend.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"

namespace core {
namespace {

// The request is taken by value because the routine outlives the SendMail call; the dispatcher is
// only referenced, so it must outlive the routine.
platform::routines::Routine Post(platform::dispatch::MainThreadDispatcher& dispatcher,
                                 platform::net::HttpRequest request) {
    // The client lives in the routine's frame, so it lasts through the wait, and ending the
    // routine early stops the transfer.
    platform::net::HttpClient client(dispatcher);
    const platform::net::HttpResponse response = co_await SendRequest(client, std::move(request));
    if (response.Outcome() == platform::net::HttpOutcome::HttpError ||
        response.Outcome() == platform::net::HttpOutcome::ConnectionFailure) {
        LogSystem::Warning("Can't send feedback email, because of error.");
        LogSystem::Warning(response.Body());
    } else {
        LogSystem::Trace("Send feedback email: " + response.Body());
    }
}

}  // namespace

void WebMailSender::SendMail(platform::engine::Behaviour& asyncManager, std::string url, std::string subject,
                             std::string body) {
    if (subject.empty() || body.empty()) return;
    auto request = platform::net::HttpRequest::PostForm(std::move(url),
                                                        {{"subject", std::move(subject)}, {"body", std::move(body)}});
    platform::routines::StartRoutine(asyncManager,
                                     Post(asyncManager.gameObject().host().Dispatcher(), std::move(request)));
}

}  // namespace core
