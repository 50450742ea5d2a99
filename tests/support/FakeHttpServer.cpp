/*
 * Wraps an httplib server so that tests can script replies per path and look at what the client
 * sent. The constructor binds a port and starts the accept thread; every routed request then goes
 * through dispatch() on a worker thread, which records it and runs the handler stored for its
 * path. Routes, the request log and the stop flag share one mutex.
 */
#include "FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

FakeHttpServer::FakeHttpServer()
{
    // Enough workers that a few stalled handlers never starve the others.
    server_.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // One request per connection, and short waits, so stop() never lingers on an idle socket.
    server_.set_keep_alive_max_count(1);
    server_.set_keep_alive_timeout(1);
    server_.set_read_timeout(2);
    server_.set_write_timeout(2);
    auto all = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server_.Get(".*", all);
    server_.Post(".*", all);
    server_.Put(".*", all);
    server_.Patch(".*", all);
    server_.Delete(".*", all);
    server_.Options(".*", all);

    int port = server_.bind_to_any_port("127.0.0.1");
    // On failure no thread is started and port() stays 0.
    if (port <= 0) {
        std::fprintf(stderr, "FakeHttpServer: cannot bind a port on 127.0.0.1\n");
        return;
    }
    port_ = port;
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        listenEnded_ = true;
    });
    // stop() is a no-op until the accept loop runs, so wait for it.
    while (!server_.is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above also ends when listening fails, which listenEnded_ reports; otherwise it
    // would wait forever.
    if (!server_.is_running()) port_ = 0;
}

FakeHttpServer::~FakeHttpServer() { stop(); }

std::string FakeHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void FakeHttpServer::answer(const std::string& path, int status, std::string body, std::string contentType)
{
    // The closure owns the body and type, so the same reply can be given to any number of
    // requests.
    handle(path, [status, body = std::move(body), contentType = std::move(contentType)](const httplib::Request&,
                                                                                         httplib::Response& res) {
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

void FakeHttpServer::answerSlowly(const std::string& path, int delayMs, int status, std::string body,
                                  std::string contentType)
{
    handle(path, [this, delayMs, status, body = std::move(body), contentType = std::move(contentType)](
                     const httplib::Request&, httplib::Response& res) {
        // The result is ignored: when stop() cuts the wait short, the reply is still filled in.
        pause(std::chrono::milliseconds(delayMs));
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

void FakeHttpServer::handle(const std::string& path, Handler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(handler);
}

std::vector<FakeHttpServer::ReceivedRequest> FakeHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool FakeHttpServer::pause(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for() returns the flag's value: false after a full wait, which becomes true here. Once
    // the server is stopping, it returns without sleeping.
    return !wake_.wait_for(lock, duration, [this] { return stopping_; });
}

void FakeHttpServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a handler about to sleep cannot miss the wake-up. Sleepers are
        // woken before the join, which would otherwise last as long as their delays.
        stopping_ = true;
    }
    wake_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

int FakeHttpServer::closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    // Port 0 in the zeroed address lets the system pick a free one; getsockname() then tells
    // which. Returns 0 on failure.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

void FakeHttpServer::dispatch(const httplib::Request& req, httplib::Response& res)
{
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({req.method, req.path, req.body, req.headers});
        auto it = routes_.find(req.path);
        // Copied out so that the handler runs without the lock: pause() and handle() take the same
        // mutex and would deadlock, and a route may be replaced meanwhile.
        if (it != routes_.end()) handler = it->second;
    }
    if (handler) {
        handler(req, res);
    } else {
        res.status = 404;
    }
}

std::string FakeHttpServer::ReceivedRequest::header(const std::string& name) const
{
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}
