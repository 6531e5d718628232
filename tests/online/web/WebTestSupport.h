#pragma once
// The web service tests' world: a headless host with the project's
// AsyncManager, one local server for the suite, and helpers that step frames
// until a promise settles and read what the server received.

#include "app/async/AsyncManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/Promise.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace web_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

class WebWorld : public ::testing::Test, public test_support::HostHarness {
protected:
    static void SetUpTestSuite() { server = new test_support::BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
    }
    void TearDown() override { DestroyScenes(); }

    std::string Web() const { return server->BaseUrl() + "/web"; }

    // Steps frames (with a little real time for the transfer) until the
    // promise settles; false after 5 s.
    template <class T>
    bool Settle(const platform::promise::Promise<T>& promise) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (promise.IsPending() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return !promise.IsPending();
    }
    template <class T>
    std::string Failure(const platform::promise::Promise<T>& promise) {
        if (!Settle(promise) || !promise.IsRejected()) return "<not rejected>";
        try {
            std::rethrow_exception(promise.Error());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    // The journal of POSTs the server received, from `from` on.
    nlohmann::json Received(std::size_t from = 0) {
        test_support::BackendHttpClient http(server->Port());
        nlohmann::json all = http.Send("GET", "/test/requests").Json();
        nlohmann::json out = nlohmann::json::array();
        for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i]);
        return out;
    }
    std::size_t ReceivedCount() { return Received().size(); }
    static Fields FieldsOf(const nlohmann::json& entry) {
        Fields fields;
        for (const auto& pair : entry["fields"]) fields.emplace_back(pair[0], pair[1]);
        return fields;
    }

    static inline test_support::BackendServerFixture* server = nullptr;
    app::AsyncManager* async = nullptr;
};

}  // namespace web_test
