#pragma once
// A tiny HTTP server on 127.0.0.1 for the probe's tests: one thread, one connection at a time,
// answers from a table of paths, and stops by itself when destroyed or when its lifetime ends.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct Answer {
    int status = 200;
    std::string headers;       // extra header lines, each ending in "\r\n"
    bool neverAnswer = false;  // read the request, then hold the connection silently
};

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, Answer> answers,
                             std::chrono::milliseconds lifetime = std::chrono::seconds(30));
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    int port() const { return port_; }  // 0 when the socket could not be set up
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The head (request line and headers) of every request received so far.
    std::vector<std::string> requests() const;

private:
    void Serve();
    void Handle(int connection);
    bool Waiting(int fd, int timeoutMs) const;  // true when fd became readable before stopping

    std::map<std::string, Answer> answers_;
    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace nettest
