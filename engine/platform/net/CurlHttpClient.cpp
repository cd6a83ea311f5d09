#include "engine/platform/net/CurlHttpClient.h"

// Only curl's declarations: the library itself is opened by name on the first request, so that a
// process that never probes (every headless command) starts without curl's TLS and network stack.
#include <curl/curl.h>
#include <dlfcn.h>

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

namespace engine {
namespace {

constexpr int kMaxRedirects = 5;

// The calls the probe makes, bound once from the library the system links as libcurl.so.4.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_free) free = nullptr;

    bool Bind(void* library) {
        auto bind = [library](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            return call != nullptr;
        };
        return bind(globalInit, "curl_global_init") && bind(easyInit, "curl_easy_init") &&
               bind(easySetopt, "curl_easy_setopt") && bind(easyPerform, "curl_easy_perform") &&
               bind(easyGetinfo, "curl_easy_getinfo") && bind(easyCleanup, "curl_easy_cleanup") &&
               bind(url, "curl_url") && bind(urlSet, "curl_url_set") && bind(urlGet, "curl_url_get") &&
               bind(urlCleanup, "curl_url_cleanup") && bind(free, "curl_free");
    }
};

// The library and curl_global_init are process-wide state, not game state: opened and set up
// once, whichever thread or scene asks first, and kept to the end of the process. Nothing when
// the library is missing or lacks a call: every probe then reaches nothing.
const Curl* LoadCurl() {
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        Curl bound;
        if (!library || !bound.Bind(library) || bound.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return std::nullopt;
        return bound;
    }();
    return curl ? &*curl : nullptr;
}

std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Handles end through the library that made them.
struct CleanupEasy {
    const Curl* curl;
    void operator()(CURL* easy) const { curl->easyCleanup(easy); }
};
struct CleanupUrl {
    const Curl* curl;
    void operator()(CURLU* url) const { curl->urlCleanup(url); }
};
using Easy = std::unique_ptr<CURL, CleanupEasy>;
using Url = std::unique_ptr<CURLU, CleanupUrl>;

bool HasPart(const Curl& curl, CURLU* url, CURLUPart part) {
    char* value = nullptr;
    bool present = curl.urlGet(url, part, &value, 0) == CURLUE_OK;
    curl.free(value);
    return present;
}

bool IsWebScheme(const Curl& curl, CURLU* url) {
    char* scheme = nullptr;
    if (curl.urlGet(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
    bool web = strcasecmp(scheme, "http") == 0 || strcasecmp(scheme, "https") == 0;
    curl.free(scheme);
    return web;
}

// The URL as curl will read it, when it is plain http or https without user, password or login
// options; nothing otherwise.
std::optional<std::string> ProbeUrl(const Curl& curl, const char* text) {
    Url url(curl.url(), CleanupUrl{&curl});
    if (!url || curl.urlSet(url.get(), CURLUPART_URL, text, 0) != CURLUE_OK) return std::nullopt;
    if (!IsWebScheme(curl, url.get())) return std::nullopt;
    for (CURLUPart credential : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS})
        if (HasPart(curl, url.get(), credential)) return std::nullopt;
    char* normalized = nullptr;
    if (curl.urlGet(url.get(), CURLUPART_URL, &normalized, 0) != CURLUE_OK) return std::nullopt;
    std::string result = normalized;
    curl.free(normalized);
    return result;
}

// False when the library will not keep to http and https (one older than the headers): such a
// handle fetches nothing.
bool SetProbeOptions(const Curl& curl, CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    if (curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) return false;
#else
    if (curl.easySetopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)) !=
        CURLE_OK)
        return false;
#endif
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl.easySetopt(easy, CURLOPT_USERAGENT, "wallbreaker/" WB_VERSION);
    return true;
}

}  // namespace

HttpProbeResult CurlHttpClient::Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) {
    using Clock = std::chrono::steady_clock;
    if (totalTimeoutMs <= 0) return {};
    if (connectTimeoutMs <= 0) connectTimeoutMs = totalTimeoutMs;
    // Opening the library is this process's once, not the request's: the time-out starts after it.
    const Curl* curl = LoadCurl();
    if (!curl) return {};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(totalTimeoutMs);
    Easy easy(curl->easyInit(), CleanupEasy{curl});
    if (!easy || !SetProbeOptions(*curl, easy.get())) return {};

    std::string next = url;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        std::optional<std::string> target = ProbeUrl(*curl, next.c_str());
        if (!target) return {};
        const long remainingMs = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (remainingMs <= 0) return {};
        curl->easySetopt(easy.get(), CURLOPT_URL, target->c_str());
        curl->easySetopt(easy.get(), CURLOPT_TIMEOUT_MS, remainingMs);
        curl->easySetopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, std::min(connectTimeoutMs, remainingMs));
        curl->easyPerform(easy.get());  // a late failure (body cut off, time-out) still leaves the status

        long status = 0;
        curl->easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == 0) return {};
        char* location = nullptr;
        curl->easyGetinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (status < 300 || status >= 400 || !location) return {true, static_cast<int>(status)};
        next = location;
    }
    return {};
}

}  // namespace engine
