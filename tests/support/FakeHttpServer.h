#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on 127.0.0.1 for tests, on an ephemeral port and its own thread.
/// Routes may be added or replaced while it runs; unknown paths get an empty 404.
class FakeHttpServer {
public:
    struct ReceivedRequest {
        std::string method, path, body;
        httplib::Headers headers;  // names compare case-insensitively
        /// The first value of header `name`, or "" when absent.
        std::string header(const std::string& name) const;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    /// 0 when the server could not start.
    int port() const { return port_; }
    std::string url(const std::string& path) const;

    /// Replies with `status` and `body` as given: a good answer or a bad one alike.
    void answer(const std::string& path, int status, std::string body, std::string contentType = "text/plain");
    /// Waits `delayMs` first; the wait ends early when the server stops.
    void answerSlowly(const std::string& path, int delayMs, int status, std::string body,
                      std::string contentType = "text/plain");
    /// Anything else (streams, echoes, checks on the request).
    void handle(const std::string& path, Handler handler);

    /// Requests received so far, in arrival order.
    std::vector<ReceivedRequest> requests() const;

    /// Sleeps in a handler; returns false when cut short by stop().
    bool pause(std::chrono::milliseconds duration);

    /// Wakes sleeping handlers, stops listening and joins. Called by the destructor too.
    void stop();

    /// A port on 127.0.0.1 nothing listens on: bound, then closed again.
    static int closedPort();

private:
    void dispatch(const httplib::Request& req, httplib::Response& res);

    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;

    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Handler> routes_;
    std::vector<ReceivedRequest> requests_;
};
