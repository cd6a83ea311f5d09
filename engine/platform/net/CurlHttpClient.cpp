#include "engine/platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {
namespace {

constexpr int kMaxRedirects = 5;

// curl_global_init is process-wide library state, not game state; it must run once before the
// first handle, whichever thread or scene asks first.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

struct CleanupEasy {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CleanupUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Easy = std::unique_ptr<CURL, CleanupEasy>;
using Url = std::unique_ptr<CURLU, CleanupUrl>;

bool HasPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    bool present = curl_url_get(url, part, &value, 0) == CURLUE_OK;
    curl_free(value);
    return present;
}

bool IsWebScheme(CURLU* url) {
    char* scheme = nullptr;
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
    bool web = strcasecmp(scheme, "http") == 0 || strcasecmp(scheme, "https") == 0;
    curl_free(scheme);
    return web;
}

// The URL as curl will read it, when it is plain http or https without user, password or login
// options; nothing otherwise.
std::optional<std::string> ProbeUrl(const char* text) {
    Url url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text, 0) != CURLUE_OK) return std::nullopt;
    if (!IsWebScheme(url.get())) return std::nullopt;
    for (CURLUPart credential : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS})
        if (HasPart(url.get(), credential)) return std::nullopt;
    char* normalized = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &normalized, 0) != CURLUE_OK) return std::nullopt;
    std::string result = normalized;
    curl_free(normalized);
    return result;
}

void SetProbeOptions(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "wallbreaker/" WB_VERSION);
}

}  // namespace

HttpProbeResult CurlHttpClient::Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) {
    using Clock = std::chrono::steady_clock;
    if (totalTimeoutMs <= 0) return {};
    if (connectTimeoutMs <= 0) connectTimeoutMs = totalTimeoutMs;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(totalTimeoutMs);

    InitCurlOnce();
    Easy easy(curl_easy_init());
    if (!easy) return {};
    SetProbeOptions(easy.get());

    std::string next = url;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        std::optional<std::string> target = ProbeUrl(next.c_str());
        if (!target) return {};
        const long remainingMs = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (remainingMs <= 0) return {};
        curl_easy_setopt(easy.get(), CURLOPT_URL, target->c_str());
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, remainingMs);
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, std::min(connectTimeoutMs, remainingMs));
        curl_easy_perform(easy.get());  // a late failure (body cut off, time-out) still leaves the status

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == 0) return {};
        char* location = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (status < 300 || status >= 400 || !location) return {true, static_cast<int>(status)};
        next = location;
    }
    return {};
}

}  // namespace engine
