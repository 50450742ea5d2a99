/*
 * Sends fixed bytes over a plain socket, with no HTTP library to correct them. One thread serves
 * connections one after another until the destructor stops it.
 */
#include "RawReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RawReplyServer::RawReplyServer(std::string reply) : reply_(std::move(reply))
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(listenFd_);
        // Marks the socket as closed for the destructor; port() stays 0.
        listenFd_ = -1;
        return;
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawReplyServer::~RawReplyServer()
{
    stop_ = true;
    // Joined before the listening socket is closed, since the thread still polls it.
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string RawReplyServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RawReplyServer::serve()
{
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop notice stop_ when no client comes.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Read what the client sends first (its headers arrive in one go from a local client).
        char buf[4096];
        pollfd c{fd, POLLIN, 0};
        // Waits up to half a second. Closing with unread input could reset the connection and lose
        // the reply.
        if (::poll(&c, 1, 500) > 0) (void)::recv(fd, buf, sizeof buf, 0);
        size_t sent = 0;
        while (sent < reply_.size()) {
            // send() may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
            // vanished client into an error instead of a SIGPIPE that would end the test program.
            ssize_t n = ::send(fd, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}
