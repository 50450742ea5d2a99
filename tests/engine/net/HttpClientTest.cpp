#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace engine;

namespace {

struct Delivery {
    std::string tag;
    bool ok = false;
    long code = 0;
    std::string body;
    std::string error;
    bool onMainThread = false;
};

/// A callback target that records what reaches it.
class Recorder : public Ref {
public:
    Recorder(std::vector<Delivery>* log, bool* destroyed = nullptr) : log_(log), destroyed_(destroyed) {}
    ~Recorder() override
    {
        if (destroyed_) *destroyed_ = true;
    }
    void onResponse(HttpClient*, HttpResponse* r)
    {
        ASSERT_NE(r, nullptr);
        const auto& d = r->getResponseData();
        log_->push_back({r->getHttpRequest()->getTag(), r->isSucceed(), r->getResponseCode(),
                         std::string(d.begin(), d.end()), r->getErrorBuffer(),
                         std::this_thread::get_id() == mainThread});
        if (then) then(r);
    }
    static std::thread::id mainThread;
    std::function<void(HttpResponse*)> then;

private:
    std::vector<Delivery>* log_;
    bool* destroyed_;
};
std::thread::id Recorder::mainThread;

/// A port nothing listens on: bound, then closed again.
int closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

/// A small HTTP/1.1 server on 127.0.0.1, one thread per connection, closing after each reply.
class LocalServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    /// Writes the reply through `send`; returns nothing.
    using Handler = std::function<void(const Request&, const std::function<bool(const std::string&)>& send)>;

    explicit LocalServer(Handler handler) : handler_(std::move(handler))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LocalServer() { stop(); }

    void stop()
    {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        for (auto& t : connections_) t.join();
        connections_.clear();
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

private:
    void acceptLoop()
    {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c >= 0) connections_.emplace_back([this, c] { serve(c); });
        }
    }

    void serve(int c)
    {
        std::string in;
        char buf[4096];
        size_t headEnd;
        while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return (void)::close(c);
            in.append(buf, size_t(n));
        }
        Request r;
        std::string head = in.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        r.method = first.substr(0, first.find(' '));
        r.path = first.substr(r.method.size() + 1, first.rfind(' ') - r.method.size() - 1);
        for (size_t pos = lineEnd; pos != std::string::npos && pos < head.size();) {
            size_t next = head.find("\r\n", pos + 2);
            std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                r.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            pos = next;
        }
        size_t length = r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
        r.body = in.substr(headEnd + 4);
        while (r.body.size() < length) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            r.body.append(buf, size_t(n));
        }
        handler_(r, [c](const std::string& bytes) {
            return ::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
        });
        ::close(c);
    }

    Handler handler_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only, then by stop() after it ended
};

std::string reply(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Recorder::mainThread = std::this_thread::get_id();
        server_ = std::make_unique<LocalServer>([this](const LocalServer::Request& r, const auto& send) {
            if (r.path == "/ok") {
                send(reply(200, "hello"));
            } else if (r.path == "/missing") {
                send(reply(404, "not here"));
            } else if (r.path == "/broken") {
                send(reply(500, "oops"));
            } else if (r.path == "/echo") {
                auto h = r.headers.find("x-game");
                send(reply(200, r.method + " " + (h == r.headers.end() ? "" : h->second) + " " + r.body));
            } else if (r.path == "/slow") {
                std::unique_lock<std::mutex> lock(slowMutex_);
                slowWake_.wait_for(lock, std::chrono::seconds(20), [this] { return releaseSlow_; });
                send(reply(200, "late"));
            } else if (r.path == "/big") {
                send(reply(200, std::string(2 * 1024 * 1024, 'x')));
            } else if (r.path == "/bigchunked") {
                // No length up front: only the running count can stop it.
                if (!send("HTTP/1.1 200 X\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")) return;
                std::string piece(64 * 1024, 'y');
                for (int i = 0; i < 32; ++i)
                    if (!send("10000\r\n" + piece + "\r\n")) return;
                send("0\r\n\r\n");
            } else {
                send(reply(404, ""));
            }
        });
        port_ = server_->port();
        ASSERT_GT(port_, 0);
    }

    void TearDown() override
    {
        Director::destroyInstance();
        HttpClient::destroyInstance();
        {
            std::lock_guard<std::mutex> lock(slowMutex_);
            releaseSlow_ = true;
        }
        slowWake_.notify_all();
        server_->stop();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    HttpRequest* request(const std::string& u, const std::string& tag, Recorder* target)
    {
        HttpRequest* r = HttpRequest::create();
        r->setUrl(u);
        r->setTag(tag);
        r->setResponseCallback(target, httpresponse_selector(Recorder::onResponse));
        return r;
    }

    /// Steps frames until `done` holds or the frame cap is reached.
    static bool pumpUntil(const std::function<bool()>& done, int maxFrames = 4000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Director::getInstance()->stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    static void stepFrames(int n)
    {
        for (int i = 0; i < n; ++i) Director::getInstance()->stepFrame();
    }

    std::unique_ptr<LocalServer> server_;
    int port_ = 0;
    std::mutex slowMutex_;
    std::condition_variable slowWake_;
    bool releaseSlow_ = false;
};

TEST_F(HttpClientTest, EachOutcomeIsDeliveredOnceInOrderOnTheMainThread)
{
    struct Case {
        std::string tag;
        std::string url;
        bool ok;
        long code;  // -1: not checked
        std::string body;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {"ok", url("/ok"), true, 200, "hello", ""},
        {"404", url("/missing"), false, 404, "not here", "404"},
        {"500", url("/broken"), false, 500, "oops", "500"},
        {"timeout", url("/slow"), false, -1, "", "imed out"},
        {"closed", "http://127.0.0.1:" + std::to_string(closedPort()) + "/ok", false, 0, "", "onnect"},
        {"oversize", url("/big"), false, -1, "", "larger than 1048576 bytes"},
        {"oversize-chunked", url("/bigchunked"), false, -1, "", "larger than 1048576 bytes"},
        {"bad-scheme", "file:///etc/passwd", false, 0, "", ""},
    };
    HttpClient* client = HttpClient::getInstance();
    client->setTotalTimeoutMs(300);
    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    for (const Case& c : cases) client->send(request(c.url, c.tag, target));
    EXPECT_EQ(client->pendingRequests(), cases.size());
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= cases.size(); }));
    stepFrames(5);  // nothing arrives twice
    ASSERT_EQ(log.size(), cases.size());
    EXPECT_EQ(client->pendingRequests(), 0u);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Delivery& d = log[i];
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(d.tag, c.tag);
        EXPECT_EQ(d.ok, c.ok);
        if (c.code >= 0) {
            EXPECT_EQ(d.code, c.code);
        }
        EXPECT_EQ(d.body, c.body);
        EXPECT_EQ(d.error.empty(), c.ok) << d.error;
        EXPECT_NE(d.error.find(c.errorPart), std::string::npos) << d.error;
        EXPECT_TRUE(d.onMainThread);
    }
    target->release();
}

TEST_F(HttpClientTest, PostSendsHeadersAndBinaryBodyToAFunctionCallback)
{
    std::vector<std::string> bodies;
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url("/echo"));
    r->setRequestType(HttpRequest::Type::POST);
    r->setHeaders({"X-Game: vorlak"});
    const char payload[] = {'{', '}', '\0', 'z'};
    r->setRequestData(payload, sizeof payload);
    r->setResponseCallback([&](HttpClient* c, HttpResponse* resp) {
        EXPECT_EQ(c, HttpClient::getInstance());
        EXPECT_TRUE(resp->isSucceed());
        bodies.emplace_back(resp->getResponseData().begin(), resp->getResponseData().end());
    });
    HttpClient::getInstance()->send(r);
    ASSERT_TRUE(pumpUntil([&] { return !bodies.empty(); }));
    EXPECT_EQ(bodies, std::vector<std::string>{std::string("POST vorlak {}\0z", 16)});
}

TEST_F(HttpClientTest, RequestAndTargetLiveUntilTheirResponseAndAreReleasedAfter)
{
    std::vector<Delivery> log;
    bool destroyed = false;
    auto* target = new Recorder(&log, &destroyed);
    HttpClient::getInstance()->send(request(url("/ok"), "held", target));
    target->release();  // the client's reference is now the only one
    stepFrames(1);      // the autorelease pool drops the creator's request reference
    ASSERT_TRUE(pumpUntil([&] { return !log.empty() || destroyed; }));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].tag, "held");
    EXPECT_TRUE(destroyed);  // released right after the delivery
}

TEST_F(HttpClientTest, DestroyWithRequestsPendingJoinsAndCallsNobodyBack)
{
    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    HttpClient* client = HttpClient::getInstance();
    for (int i = 0; i < 3; ++i) client->send(request(url("/slow"), "slow", target));
    client->send(request(url("/ok"), "ok", target));
    EXPECT_GT(target->getReferenceCount(), 1u);
    HttpClient::destroyInstance();
    EXPECT_EQ(target->getReferenceCount(), 1u);
    stepFrames(5);
    EXPECT_TRUE(log.empty());

    // A fresh client is not confused by the old one's delivery task.
    HttpClient::getInstance()->send(request(url("/ok"), "after", target));
    ASSERT_TRUE(pumpUntil([&] { return !log.empty(); }));
    stepFrames(3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].tag, "after");
    target->release();
}

TEST_F(HttpClientTest, CallbacksMaySendAgainOrDestroyTheClient)
{
    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    target->then = [&](HttpResponse* r) {
        if (r->getHttpRequest()->getTag() == "first") {
            HttpClient::getInstance()->send(request(url("/ok"), "chained", target));
        } else if (r->getHttpRequest()->getTag() == "chained") {
            HttpClient::getInstance()->send(request(url("/ok"), "dropped", target));
            HttpClient::destroyInstance();
        }
    };
    HttpClient::getInstance()->send(request(url("/ok"), "first", target));
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= 2; }));
    stepFrames(5);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].tag, "first");
    EXPECT_EQ(log[1].tag, "chained");
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(HttpClientTest, ResponsesOutliveARecreatedDirector)
{
    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    HttpClient::getInstance()->send(request(url("/ok"), "before", target));
    Director::destroyInstance();  // its task queue, with the delivery task, is gone
    HttpClient::getInstance()->send(request(url("/ok"), "after", target));
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= 2; }));
    stepFrames(3);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].tag, "before");
    EXPECT_EQ(log[1].tag, "after");
    target->release();
}

TEST_F(HttpClientTest, HttpsRefusesAnUntrustedCertificate)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("vorlak-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                      " -out " + cert + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "no openssl tool to make a certificate";
    }
    // A TLS server with a self-signed certificate, run by the openssl tool.
    int port = closedPort();
    std::string accept = "127.0.0.1:" + std::to_string(port);
    std::vector<std::string> args = {"openssl", "s_server", "-quiet", "-www", "-accept", accept, "-cert", cert, "-key", key};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);
    bool listening = false;
    for (int i = 0; i < 500 && !listening; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        listening = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        if (!listening) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    if (listening) HttpClient::getInstance()->send(request("https://" + accept + "/", "tls", target));
    bool done = listening && pumpUntil([&] { return !log.empty(); });
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    fs::remove_all(dir);
    target->release();
    ASSERT_TRUE(listening);
    ASSERT_TRUE(done);
    EXPECT_FALSE(log[0].ok);
    EXPECT_TRUE(log[0].body.empty());
    EXPECT_NE(log[0].error.find("certificate"), std::string::npos) << log[0].error;
}

TEST_F(HttpClientTest, NullRequestIsIgnored)
{
    HttpClient::getInstance()->send(nullptr);
    EXPECT_EQ(HttpClient::getInstance()->pendingRequests(), 0u);
}

} // namespace
