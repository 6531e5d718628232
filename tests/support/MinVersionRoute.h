#pragma once
// Serves the content server's "min_version.json" of the build 2.0.0.0 with
// one Android entry: the lowest version that may play and the level from
// which it must update.

#include "tests/support/LoopbackServer.h"

#include <string>

namespace test_support {

inline void RouteMinVersion(LoopbackServer& server, const std::string& minVersion, int minLevel) {
    server.Route("/2.0.0.0/common/min_version.json", [minVersion, minLevel](const auto&) {
        LoopbackServer::Reply reply;
        reply.Body = R"({"versions": [{"min_version": ")" + minVersion + R"(", "min_level": )" +
                     std::to_string(minLevel) + R"(, "platform": "android"}]})";
        reply.ContentType = "application/json";
        return reply;
    });
}

}  // namespace test_support
