/*
 * Runs an HTTP probe client against a local server that records the request heads it receives, so
 * a test can check both what the client reports and what it sent. The fixture gives each test a
 * fresh server and client, and its Get fills in the time limits. A test then compares the result's
 * reached flag and status with the server's request list. After the test body, TearDown searches
 * the recorded heads for an authorization header, so the credential check covers all tests here.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/platform/net/CurlHttpClient.h"
#include "net/LocalHttpServer.h"

using nettest::Answer;

namespace {

constexpr long kConnectMs = 2000;
constexpr long kTotalMs = 5000;

// Header names are case-insensitive, so the credential search needs lower-cased text. Taking an
// unsigned char keeps bytes above 127 from reaching tolower as negative values, which it does not
// accept.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class CurlProbe : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.port(), 0); }
    void TearDown() override {
        for (const std::string& request : server.requests())
            EXPECT_EQ(Lower(request).find("authorization:"), std::string::npos) << request;
    }
    engine::HttpProbeResult Get(const std::string& url, long totalMs = kTotalMs) {
        return client.Get(url, kConnectMs, totalMs);
    }

    nettest::LocalHttpServer server{{
        {"/ok", Answer{200, "", false}},
        {"/missing", Answer{404, "", false}},
        {"/moved", Answer{302, "Location: /ok\r\n", false}},
        {"/loop", Answer{302, "Location: /loop\r\n", false}},
        {"/to-ftp", Answer{302, "Location: ftp://127.0.0.1/file\r\n", false}},
        {"/to-credentials", Answer{302, "Location: http://user:pw@127.0.0.1/ok\r\n", false}},
        {"/silent", Answer{200, "", true}},
    }};
    engine::CurlHttpClient client;
};

struct Case {
    std::string path;
    bool reached;
    int status;
    std::size_t requests;  // how many requests the server must have seen
};

TEST_F(CurlProbe, AnswersAndRedirectsGiveTheFinalStatus) {
    const Case cases[] = {
        {"/ok", true, 200, 1},
        {"/missing", true, 404, 1},
        {"/moved", true, 200, 2},
        {"/loop", false, 0, 6},            // five redirects followed, then given up
        {"/to-ftp", false, 0, 1},          // the target is not http
        {"/to-credentials", false, 0, 1},  // the target carries user info
    };
    // The server's list grows across the cases, so a count is a difference: /loop takes it from 4
    // to 10, the first request plus five redirects.
    std::size_t seen = 0;
    for (const Case& c : cases) {
        engine::HttpProbeResult result = Get(server.Url(c.path));
        EXPECT_EQ(result.reached, c.reached) << c.path;
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(server.requests().size() - seen, c.requests) << c.path;
        seen = server.requests().size();
    }
}

// The probe never blocks beyond its total time-out, even when the server accepts and stays silent.
TEST_F(CurlProbe, SilentServerIsGivenUpAtTheTotalTimeOut) {
    const auto start = std::chrono::steady_clock::now();
    engine::HttpProbeResult result = Get(server.Url("/silent"), 300);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.reached);
    EXPECT_EQ(result.status, 0);
    // The lower bound shows that the client really waited, with 50 ms of slack. The upper one lies
    // below the fixture's default of 5 s, so a client that ignored the 300 ms would fail.
    EXPECT_GE(elapsed, std::chrono::milliseconds(250));
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

TEST_F(CurlProbe, RefusedPortIsNotReached) {
    const int port = nettest::ClosedPort();
    ASSERT_NE(port, 0);
    engine::HttpProbeResult result = Get("http://127.0.0.1:" + std::to_string(port) + "/ok");
    EXPECT_FALSE(result.reached);
    EXPECT_EQ(result.status, 0);
}

TEST_F(CurlProbe, OnlyPlainWebAddressesWithoutCredentialsAreFetched) {
    const std::string port = std::to_string(server.port());
    const std::string refused[] = {
        "ftp://127.0.0.1:" + port + "/ok",
        "gopher://127.0.0.1:" + port + "/ok",
        "file:///etc/hostname",
        "127.0.0.1:" + port + "/ok",
        "",
        "not a url",
        "http://user:pw@127.0.0.1:" + port + "/ok",
        "http://user@127.0.0.1:" + port + "/ok",
        "http://:pw@127.0.0.1:" + port + "/ok",
    };
    for (const std::string& url : refused) {
        engine::HttpProbeResult result = Get(url);
        EXPECT_FALSE(result.reached) << url;
        EXPECT_EQ(result.status, 0) << url;
    }
    EXPECT_TRUE(server.requests().empty());
    // An upper-case scheme is still http. This call comes last because it adds a request, and its
    // 200 shows that the server was answering while the list stayed empty.
    EXPECT_EQ(Get("HTTP://127.0.0.1:" + port + "/ok").status, 200);
}

TEST_F(CurlProbe, ANetrcForTheHostIsIgnored) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("wb-net-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    std::ofstream(home / ".netrc") << "machine 127.0.0.1 login player password secret\n";
    const char* oldHome = getenv("HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards oldHome just
    // tells whether HOME was set at all.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(Get(server.Url("/ok")).status, 200);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
    std::filesystem::remove_all(home);
    // Without a recorded request, the header search in TearDown would pass with nothing to look
    // at.
    ASSERT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlProbe, NoTimeBudgetFetchesNothing) {
    // libcurl takes a time-out of 0 as no limit, so a zero budget has to end the call before a
    // transfer starts.
    EXPECT_FALSE(Get(server.Url("/ok"), 0).reached);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
