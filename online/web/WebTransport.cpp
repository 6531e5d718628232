/*
 * Finds or adds the transport component on the runner's object, so that runners on one object
 * share a single client.
 */
#include "online/web/WebTransport.h"

#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"

namespace online {

platform::net::HttpClient& WebTransport::Of(platform::engine::Behaviour& runner) {
    auto& object = runner.gameObject();
    WebTransport* transport = object.GetComponent<WebTransport>();
    if (transport == nullptr) transport = &object.AddComponent<WebTransport>();
    // Checked apart from the component, because a newly added one holds no client yet.
    if (!transport->_client) transport->_client.emplace(object.host().Dispatcher());
    return *transport->_client;
}

}  // namespace online
