#pragma once

#include <atomic>
#include <string>
#include <thread>

/// A server on 127.0.0.1 that answers every connection with the same raw bytes and closes it:
/// replies no well-behaved server would send (cut off in the headers, shorter than declared).
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    /// 0 when it could not start.
    int port() const { return port_; }
    std::string url(const std::string& path) const;

private:
    void serve();

    std::string reply_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
