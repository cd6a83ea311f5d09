#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "ResourceManager.h"
#include "engine/platform/net/CurlHttpClient.h"

using Graniteworks::ResourceManager;

TEST(ConnectionProbe, OnlyAnOkAnswerCountsAsConnected) {
    nettest::LocalHttpServer server({{"/ok", {200}},
                                     {"/missing", {404}},
                                     {"/moved", {302, "Location: /ok\r\n"}},
                                     {"/broken", {500}}});
    ASSERT_NE(server.port(), 0);
    engine::CurlHttpClient http;
    EXPECT_TRUE(ResourceManager::CheckConnection(http, server.Url("/ok")));
    EXPECT_TRUE(ResourceManager::CheckConnection(http, server.Url("/moved")));
    EXPECT_FALSE(ResourceManager::CheckConnection(http, server.Url("/missing")));
    EXPECT_FALSE(ResourceManager::CheckConnection(http, server.Url("/broken")));
    EXPECT_FALSE(ResourceManager::CheckConnection(http, "ftp://127.0.0.1/"));
    EXPECT_FALSE(ResourceManager::CheckConnection(
        http, "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/"));
    for (const std::string& head : server.requests()) EXPECT_EQ(head.find("Authorization"), std::string::npos);
}
