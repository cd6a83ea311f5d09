/*
 * Runs the connection check through the real curl client against a server on this machine, so the
 * result doesn't depend on outside network access.
 */
#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "ResourceManager.h"
#include "engine/platform/net/CurlHttpClient.h"

using Graniteworks::ResourceManager;

TEST(ConnectionProbe, OnlyAnOkAnswerCountsAsConnected) {
    auto answer = [](int status, std::string headers = "") {
        nettest::Answer a;
        a.status = status;
        a.headers = std::move(headers);
        return a;
    };
    nettest::LocalHttpServer server({{"/ok", answer(200)},
                                     {"/missing", answer(404)},
                                     {"/moved", answer(302, "Location: /ok\r\n")},
                                     {"/broken", answer(500)}});
    ASSERT_NE(server.port(), 0);
    engine::CurlHttpClient http;
    EXPECT_TRUE(ResourceManager::CheckConnection(http, server.Url("/ok")));
    // The 302 leads to /ok, so the redirect is followed and the final 200 decides.
    EXPECT_TRUE(ResourceManager::CheckConnection(http, server.Url("/moved")));
    EXPECT_FALSE(ResourceManager::CheckConnection(http, server.Url("/missing")));
    EXPECT_FALSE(ResourceManager::CheckConnection(http, server.Url("/broken")));
    // Neither a scheme other than HTTP nor a port where nobody listens counts as connected.
    EXPECT_FALSE(ResourceManager::CheckConnection(http, "ftp://127.0.0.1/"));
    EXPECT_FALSE(ResourceManager::CheckConnection(
        http, "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/"));
    // Goes through the requests the server received, redirect included: none may carry
    // credentials.
    for (const std::string& head : server.requests())
        EXPECT_EQ(head.find("Authorization"), std::string::npos);
}
