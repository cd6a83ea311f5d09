/*
 * Serves canned HTTP answers on a loopback port from one background thread. The constructor binds,
 * listens and starts Serve, which accepts a connection and hands it to Handle; that reads the
 * head, records it under the mutex and then answers. Waits for input go through Waiting, so the
 * stop flag and the deadline end them early. The destructor sets the flag and joins the thread
 * before it closes the listener, so the thread cannot poll a descriptor that is already closed.
 */
#include "net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {
namespace {

constexpr int kPollMs = 20;
constexpr std::size_t kMaxHead = 16 * 1024;

// The zeroed address asks for port 0, which lets the system pick a free one, and getsockname reads
// the choice back. On failure the result is -1 and port keeps its value; on success the caller
// must close the descriptor.
int BoundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

// Takes the text between the first two spaces: in "GET /ok HTTP/1.1" they stand at 3 and 7, giving
// "/ok". With fewer than two spaces the path is empty.
std::string PathOf(const std::string& head) {
    std::size_t start = head.find(' ');
    std::size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

void SendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the test process. A send may take just part of the text, hence the loop.
        ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Answer> answers, std::chrono::milliseconds lifetime)
    : answers_(std::move(answers)), deadline_(std::chrono::steady_clock::now() + lifetime) {
    int port = 0;
    listener_ = BoundSocket(port);
    // On failure port_ stays 0 and no thread starts, which is why the destructor tests joinable
    // before joining.
    if (listener_ < 0 || listen(listener_, 8) != 0) return;
    port_ = port;
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// Polls in slices of kPollMs so that a stop is noticed soon, even during a long wait. A hang-up
// also counts as ready; the recv that follows then reports it.
bool LocalHttpServer::Waiting(int fd, int timeoutMs) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!stop_ && std::chrono::steady_clock::now() < std::min(until, deadline_)) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, kPollMs) > 0) return true;
    }
    return false;
}

void LocalHttpServer::Serve() {
    // A quiet poll is no reason to stop: a client may take its time to connect (the first
    // request of a process opens the HTTP library first).
    while (!stop_ && std::chrono::steady_clock::now() < deadline_) {
        if (!Waiting(listener_, kPollMs)) continue;
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    std::string head;
    char buffer[1024];
    // The head may arrive in pieces. A stall of 2 s or a full head ends the loop and what came so
    // far is still recorded, while a closed or failed read returns with nothing recorded.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxHead &&
           Waiting(connection, 2000)) {
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any answer goes out, so a client that has its answer finds its request
        // in the list.
        requests_.push_back(head);
    }
    auto answer = answers_.find(PathOf(head));
    if (answer != answers_.end() && answer->second.neverAnswer) {
        // Hold the line until the client gives up (a read of 0) or the server stops.
        while (Waiting(connection, 60000) && recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
        return;
    }
    const int status = answer == answers_.end() ? 404 : answer->second.status;
    const std::string body = "probe body\n";
    SendAll(connection, "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) +
                            "\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n" +
                            (answer == answers_.end() ? "" : answer->second.headers) + "\r\n" + body);
}

int ClosedPort() {
    int port = 0;
    int fd = BoundSocket(port);
    if (fd < 0) return 0;
    close(fd);  // bound but never listening, then released: connections are refused
    return port;
}

}  // namespace nettest
