/*
 * Drives the HTTP client against servers on this machine and checks what its callbacks receive.
 * Requests are sent from the test thread, and their responses come back only while the director
 * steps frames, so tests send, pump frames until the log fills, then step a few more to catch
 * anything that arrives twice. The recorder copies each response into a log that outlives it.
 * Reference counts on the recorder show whether the client holds its targets as long as it must
 * and no longer, including when the client or the director is destroyed in between.
 */
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include "FakeHttpServer.h"
#include "RawReplyServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this. It is handed to posix_spawnp below, so the
// openssl child gets the environment of this process.
extern char** environ;

using namespace engine;

namespace {

// Holds copies, not pointers, so a test can look at a delivery after the request and response are
// gone.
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
    // The optional flag is written by the destructor, so it has to outlive the recorder, as the
    // log does.
    Recorder(std::vector<Delivery>* log, bool* destroyed = nullptr) : log_(log), destroyed_(destroyed) {}
    ~Recorder() override
    {
        if (destroyed_) *destroyed_ = true;
    }
    void onResponse(HttpClient*, HttpResponse* r)
    {
        // A fatal assertion returns from this method alone: a null response logs nothing, and the
        // waiting test carries on to its frame cap.
        ASSERT_NE(r, nullptr);
        const auto& d = r->getResponseData();
        log_->push_back({r->getHttpRequest()->getTag(), r->isSucceed(), r->getResponseCode(),
                         std::string(d.begin(), d.end()), r->getErrorBuffer(),
                         std::this_thread::get_id() == mainThread});
        // The hook runs after the entry is written, so a hook that sends again or destroys the
        // client cannot lose the delivery that started it.
        if (then) then(r);
    }
    static std::thread::id mainThread;
    std::function<void(HttpResponse*)> then;

private:
    std::vector<Delivery>* log_;
    bool* destroyed_;
};
std::thread::id Recorder::mainThread;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The thread that runs the test is also the one that steps the frames, so this is the
        // thread callbacks are expected on.
        Recorder::mainThread = std::this_thread::get_id();
        server_ = std::make_unique<FakeHttpServer>();
        ASSERT_GT(server_->port(), 0);
        server_->answer("/ok", 200, "hello");
        server_->answer("/missing", 404, "not here");
        server_->answer("/broken", 500, "oops");
        // Puts method, header and body into the reply, so one string shows that all three arrived.
        server_->handle("/echo", [](const httplib::Request& r, httplib::Response& res) {
            res.set_content(r.method + " " + r.get_header_value("X-Game") + " " + r.body, "text/plain");
        });
        // Far longer than any client time-out; stop() cuts it short.
        server_->answerSlowly("/slow", 20000, 200, "late");
        // 2 MiB, twice the 1048576 bytes named in the error the client is expected to give.
        server_->answer("/big", 200, std::string(2 * 1024 * 1024, 'x'));
        server_->handle("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            // No length up front: only the running count can stop it.
            res.set_chunked_content_provider("text/plain", [sent = 0](size_t, httplib::DataSink& sink) mutable {
                // 32 pieces of 64 KiB make 2 MiB here too. The counter lives in the provider
                // itself and grows from call to call.
                if (sent == 32) {
                    sink.done();
                    return true;
                }
                std::string piece(64 * 1024, 'y');
                ++sent;
                // The result of the write is passed on, so the provider stops when the client
                // hangs up part way.
                return sink.write(piece.data(), piece.size());
            });
        });
    }

    void TearDown() override
    {
        // Both singletons go after each test, so settings such as the 300 ms time-out and any
        // queued work do not carry over. The client goes before the server it may still be talking
        // to.
        Director::destroyInstance();
        HttpClient::destroyInstance();
        server_->stop();
    }

    std::string url(const std::string& path) const { return server_->url(path); }

    HttpRequest* request(const std::string& u, const std::string& tag, Recorder* target)
    {
        HttpRequest* r = HttpRequest::create();
        r->setUrl(u);
        r->setTag(tag);
        // Binds a target object and a member function. The target is reference counted, which is
        // how tests see whether the client holds on to it.
        r->setResponseCallback(target, httpresponse_selector(Recorder::onResponse));
        return r;
    }

    /// Steps frames until `done` holds or the frame cap is reached.
    static bool pumpUntil(const std::function<bool()>& done, int maxFrames = 4000)
    {
        // Stepping a frame lets finished responses be delivered, and the pause gives the transfers
        // time to run. At 2 ms a round, 4000 rounds wait at least 8 seconds before giving up.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Director::getInstance()->stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, because the last frame may have been the one that met the condition.
        return done();
    }

    static void stepFrames(int n)
    {
        for (int i = 0; i < n; ++i) Director::getInstance()->stepFrame();
    }

    std::unique_ptr<FakeHttpServer> server_;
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
    // Some expected error parts lack their first letter, such as "imed out" and "onnect", so they
    // match with either a capital or a small one.
    const std::vector<Case> cases = {
        {"ok", url("/ok"), true, 200, "hello", ""},
        {"404", url("/missing"), false, 404, "not here", "404"},
        {"500", url("/broken"), false, 500, "oops", "500"},
        {"timeout", url("/slow"), false, -1, "", "imed out"},
        {"closed", "http://127.0.0.1:" + std::to_string(FakeHttpServer::closedPort()) + "/ok", false, 0, "", "onnect"},
        {"oversize", url("/big"), false, -1, "", "larger than 1048576 bytes"},
        {"oversize-chunked", url("/bigchunked"), false, -1, "", "larger than 1048576 bytes"},
        {"bad-scheme", "file:///etc/passwd", false, 0, "", ""},
    };
    HttpClient* client = HttpClient::getInstance();
    // Ends the slow request long before its 20 second answer, yet leaves ample time for the local
    // replies.
    client->setTotalTimeoutMs(300);
    std::vector<Delivery> log;
    auto* target = new Recorder(&log);
    for (const Case& c : cases) client->send(request(c.url, c.tag, target));
    // This count does not depend on how fast the server is: deliveries need a frame, and none has
    // been stepped since the sends.
    EXPECT_EQ(client->pendingRequests(), cases.size());
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= cases.size(); }));
    stepFrames(5);  // nothing arrives twice
    ASSERT_EQ(log.size(), cases.size());
    EXPECT_EQ(client->pendingRequests(), 0u);
    // Comparing by index also checks the order: responses must arrive as sent, with the quick
    // failures behind the time-out waiting their turn.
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
        // The error text must be empty exactly when the request succeeded.
        EXPECT_EQ(d.error.empty(), c.ok) << d.error;
        // An empty errorPart is found in any string, so for "bad-scheme" it is the check above
        // that demands some error text.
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
    // The zero byte in the middle would cut the body short if it were handled as a C string. As a
    // plain array it has no terminator, so sizeof gives exactly 4.
    const char payload[] = {'{', '}', '\0', 'z'};
    r->setRequestData(payload, sizeof payload);
    r->setResponseCallback([&](HttpClient* c, HttpResponse* resp) {
        EXPECT_EQ(c, HttpClient::getInstance());
        EXPECT_TRUE(resp->isSucceed());
        bodies.emplace_back(resp->getResponseData().begin(), resp->getResponseData().end());
    });
    HttpClient::getInstance()->send(r);
    ASSERT_TRUE(pumpUntil([&] { return !bodies.empty(); }));
    // The explicit length keeps the zero byte in the expected string: 4 for POST, 1 space, 6 for
    // vorlak, 1 space and 4 bytes of payload make 16.
    EXPECT_EQ(bodies, std::vector<std::string>{std::string("POST vorlak {}\0z", 16)});
    const auto got = server_->requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/echo");
    EXPECT_EQ(got[0].header("x-game"), "vorlak");
    EXPECT_EQ(got[0].body, std::string(payload, sizeof payload));
}

TEST_F(HttpClientTest, RequestAndTargetLiveUntilTheirResponseAndAreReleasedAfter)
{
    std::vector<Delivery> log;
    bool destroyed = false;
    auto* target = new Recorder(&log, &destroyed);
    HttpClient::getInstance()->send(request(url("/ok"), "held", target));
    target->release();  // the client's reference is now the only one
    stepFrames(1);      // the autorelease pool drops the creator's request reference
    // Waiting on either condition means that a target freed without a delivery fails at once on
    // the log size, not after the full wait.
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
    // The slow requests go first, so at the time of the destruction there is work under way and
    // the quick one is still queued behind it.
    for (int i = 0; i < 3; ++i) client->send(request(url("/slow"), "slow", target));
    client->send(request(url("/ok"), "ok", target));
    EXPECT_GT(target->getReferenceCount(), 1u);
    HttpClient::destroyInstance();
    // Back to the test's own reference as soon as the call returns, so the references for all four
    // requests are dropped without waiting for a frame.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    // Gives any delivery task left in the director a chance to run; it must find nothing to
    // deliver.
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
        // The callback for "first" sends "chained", and the one for "chained" sends "dropped" and
        // then destroys the client that is calling it. Any other tag does nothing, which ends the
        // chain.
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
    // The reference taken for "dropped" has to be given back too, although that request never gets
    // a response.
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
    // Waits for both, since "before" is still owed: the client outlived the director, so its
    // response has to come through the one being stepped now.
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
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vorlak-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    // The -nodes option leaves the key without a passphrase, so neither this command nor the
    // server stops to ask for one.
    std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                      " -out " + cert + " >/dev/null 2>&1";
    // A machine without the tool skips the test. The folder is removed first because GTEST_SKIP
    // returns from the function.
    if (std::system(cmd.c_str()) != 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "no openssl tool to make a certificate";
    }
    // A TLS server with a self-signed certificate, run by the openssl tool.
    int port = FakeHttpServer::closedPort();
    std::string accept = "127.0.0.1:" + std::to_string(port);
    std::vector<std::string> args = {"openssl", "s_server", "-quiet", "-www", "-accept", accept, "-cert", cert, "-key", key};
    // posix_spawnp wants writable char pointers ending in a null one. They point into the strings
    // of args, which must stay unchanged until the call is over.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 are redirected in the child alone, which keeps the server's output out
    // of the test's.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp reports failure through its return value, an error number, and not through
    // errno.
    ASSERT_EQ(spawned, 0);
    bool listening = false;
    // The server needs a moment to open its port, so this tries for about 5 seconds: 500 rounds
    // with 10 ms pauses. Each round uses a new socket, because after a failed connect the state of
    // the old one is unspecified.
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
    // The results are kept and asserted after the cleanup below: a failing ASSERT returns at once,
    // which would leave the server running, the folder on disk and the target unreleased.
    bool done = listening && pumpUntil([&] { return !log.empty(); });
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    fs::remove_all(dir);
    target->release();
    ASSERT_TRUE(listening);
    ASSERT_TRUE(done);
    EXPECT_FALSE(log[0].ok);
    EXPECT_TRUE(log[0].body.empty());
    // Asking for the word "certificate" tells a refusal on trust from other failures, such as a
    // lost connection, which would also leave ok false.
    EXPECT_NE(log[0].error.find("certificate"), std::string::npos) << log[0].error;
}

// Rule: success means the whole reply arrived.
TEST_F(HttpClientTest, ReplyCutOffIsAFailure)
{
    struct Case {
        const char* name;
        std::string reply;
        bool ok;
    };
    // The same three bytes "abc" count as cut off when 10 were declared, but as whole when 3 were.
    // In the last case no length is given, so the close of the connection is what marks the end of
    // the body.
    const Case cases[] = {
        {"cut off in the headers", "HTTP/1.1 200 OK\r\nContent-Len", false},
        {"headers never ended", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n", false},
        {"body shorter than declared", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", false},
        {"nothing at all", "", false},
        {"whole reply", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", true},
        {"body ended by the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a server of its own, which stays in scope until the response has been
        // delivered.
        RawReplyServer raw(c.reply);
        ASSERT_GT(raw.port(), 0);
        std::vector<Delivery> log;
        auto* target = new Recorder(&log);
        HttpClient::getInstance()->send(request(raw.url("/x"), c.name, target));
        ASSERT_TRUE(pumpUntil([&] { return !log.empty(); }));
        EXPECT_EQ(log[0].ok, c.ok) << log[0].error;
        EXPECT_EQ(log[0].error.empty(), c.ok) << log[0].error;
        if (c.ok) {
            EXPECT_EQ(log[0].body, "abc");
        } else {
            // Bytes that did arrive are held back on failure: in the case with 10 declared, the
            // "abc" received must not show up as a body.
            EXPECT_TRUE(log[0].body.empty());
        }
        target->release();
    }
}

TEST_F(HttpClientTest, NullRequestIsIgnored)
{
    HttpClient::getInstance()->send(nullptr);
    // Nothing may be queued for a null request, or the count would stay above zero for a response
    // that cannot come.
    EXPECT_EQ(HttpClient::getInstance()->pendingRequests(), 0u);
}

} // namespace
