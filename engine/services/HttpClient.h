#pragma once
// Plain HTTP GET for connectivity probes. Sends no credentials and reads no body.
#include <string>

namespace engine {

struct HttpProbeResult {
    bool reached = false;  // a response arrived (any status)
    int status = 0;        // the final status code after redirects; 0 when nothing arrived
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Blocks for at most totalTimeoutMs; connectTimeoutMs bounds the connection set-up.
    virtual HttpProbeResult Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) = 0;
};

}  // namespace engine
