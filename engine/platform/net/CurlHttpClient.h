#pragma once
// The connectivity probe's HTTP client on libcurl. Only http and https URLs without user info are
// fetched; redirects are followed by hand (at most five), each target checked the same way, so no
// credentials ever leave, whether from a URL, a redirect or a .netrc. The body is discarded.
// A chain that cannot be completed (refused target, too many hops, network error) reports
// nothing reached.
#include <string>

#include "engine/services/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    // A total time-out of 0 or less fetches nothing; a connect time-out of 0 or less is the total.
    HttpProbeResult Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) override;
};

}  // namespace engine
