/*
 * Builds an HTTP request from a method and a settings record, then hands it to a routine that
 * awaits the answer. Send does the checking and building synchronously, so its exceptions reach
 * the caller directly; the routine does the sending and calls the handler. Both sides share one
 * EngineRequest, which the routine completes and which the returned handle refers to.
 */
#include "core/orvex/EngineWebRequestManager.h"

#include <cmath>
#include <memory>

#include "core/runtime/Exceptions.h"
#include "core/web/HttpSend.h"
#include "core/orvex/CertificateHandler.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"

namespace Orvex::Web {
namespace {

using platform::net::HttpRequest;

// The parameters are taken by value because the routine outlives the call to Send; its frame then
// owns the request, the state and the callbacks. The client is the exception: it is a reference to
// the one the manager owns.
platform::routines::Routine Run(platform::net::HttpClient& client, HttpRequest request,
                                std::shared_ptr<EngineRequest> state, ResponseHandler responseHandler,
                                Init::LogExceptionCallback logException) {
    // The response is stored before the handler test, so the shared state is completed even when
    // no handler was given.
    state->Response = co_await core::SendRequest(client, std::move(request));
    if (!responseHandler) co_return;
    try {
        responseHandler(WebResponse(state));
    } catch (const std::exception& error) {
        if (logException) logException(error);
    }
}

HttpRequest Create(const std::string& url, HttpMethod method, const WebRequestSettings& settings) {
    switch (method) {
        case HttpMethod::Get:
            return HttpRequest::Get(url);
        case HttpMethod::Post:
            return HttpRequest::Post(url, settings.Body.value_or(std::string()), "application/x-www-form-urlencoded");
        case HttpMethod::Put:
            return HttpRequest::Put(url, settings.Body.value_or(std::string()), "");
    }
    // Reached when an integer outside the enum was cast to it: the value 3 gives "Unknown method:
    // 3".
    throw core::InvalidOperationException("Unknown method: " + std::to_string(static_cast<int>(method)));
}

}  // namespace

EngineWebRequestManager::EngineWebRequestManager(platform::engine::Behaviour& context,
                                                 Init::LogFormatCallback logFormat,
                                                 Init::LogExceptionCallback logException)
    : _context(&context), _logFormat(std::move(logFormat)), _logException(std::move(logException)) {}

// Defined here because the header only declares HttpClient, and deleting it through unique_ptr
// needs the complete type.
EngineWebRequestManager::~EngineWebRequestManager() = default;

WebRequest EngineWebRequestManager::Send(const std::string& url, HttpMethod method, ResponseHandler responseHandler,
                                         const SettingsInit& init) {
    const WebRequestSettings settings = init ? init(WebRequestSettings()) : WebRequestSettings();
    HttpRequest request = Create(url, method, settings);

    for (const auto& [name, value] : settings.Headers()) {
        // The body setters of the settings add this header themselves, so it is often present. The
        // comparison is case-sensitive.
        if (name == "Content-Length") continue;
        try {
            request.SetHeader(name, value);
        } catch (const platform::net::HttpRequestError& error) {
            // The value stays out of the log: it may be a credential.
            const std::string args[] = {name};
            if (_logFormat) _logFormat(platform::log::LogType::Error, "Failed to set header: '{0}'", args);
            if (_logException) _logException(error);
        }
    }
    if (settings.Timeout) {
        // 2.9 seconds become 2, and anything from 0 up to but not including 1 second becomes 0.
        request.SetTimeoutSeconds(static_cast<int>(std::floor(core::timespan::TotalSeconds(*settings.Timeout))));
    }
    if (!settings.CustomSslPublicKey.empty() && !settings.AnySslPublicKey) {
        auto validator = std::make_shared<Utils::CustomCertificateValidator>(settings.CustomSslPublicKey);
        // The captured shared pointer keeps the validator alive for as long as the check itself
        // exists.
        request.SetCertificateCheck([validator](const platform::net::PeerCertificate& peer) {
            return validator->ValidateCertificate(peer.Der);
        });
    }

    platform::engine::Behaviour* context = _context.Get();
    // Must come before the client is made, which takes its dispatcher from the context. By now
    // `init` has already run.
    if (context == nullptr) throw core::InvalidOperationException("The web requests' host component is gone");
    if (_client == nullptr) {
        platform::net::HttpClient::Options options;
        options.OneAtATime = true;
        _client = std::make_unique<platform::net::HttpClient>(context->gameObject().host().Dispatcher(), options);
    }
    // Response stays empty until the routine fills it in.
    auto state = std::make_shared<EngineRequest>(EngineRequest{url, Mode, std::nullopt});
    platform::routines::StartRoutine(*context,
                                     Run(*_client, std::move(request), state, std::move(responseHandler), _logException));
    return WebRequest(state);
}

}  // namespace Orvex::Web
