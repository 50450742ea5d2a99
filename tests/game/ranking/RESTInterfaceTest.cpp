/*
 * Drives RESTInterface against a local HTTP server and inspects the results its callbacks receive,
 * covering the ranking list and score posts. A test sets the server's answer, points
 * PlatformServices at an address, posts, then steps frames until a result arrives, because replies
 * are picked up while frames run. Requests under /checked are also examined on the server side,
 * and deviations are gathered as text for the test to assert on. Address, status and reply are
 * shared state, so they must be set before the post they are meant for.
 */
#include "EngineFixture.h"
#include "FakeHttpServer.h"
#include "RawReplyServer.h"
#include "SettingsStub.h"

#include "app/PlatformServices.h"
#include "menus/RESTInterface.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"

#include <json/json.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Text that does not parse gives a null value instead of a partly filled one, so a caller needs
// only a type test such as isObject() to notice bad input.
Json::Value parse(const std::string& text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &v, &errors)) return Json::Value();
    return v;
}

// The handlers capture this and read status and reply when a request comes in, so a test can
// change the answer between posts without registering a handler again.
class RESTInterfaceTest : public EngineFixture {
public:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runEmptyScene();
        // A fatal failure here skips the test body but TearDown still runs, so TearDown must work
        // even when no handler was registered.
        ASSERT_GT(server.port(), 0);
        // The server checks what the client sends: POST, JSON, and the body each command has.
        for (const char* path : {"/rank", "/addscore"}) {
            server.handle(std::string("/checked") + path, [this, path](const httplib::Request& req, httplib::Response& res) {
                check(path, req);
                res.status = status;
                res.set_content(reply, "application/json");
            });
        }
        useServer("/checked");
        client.setTimeouts(2000, 3000);
    }
    void TearDown() override
    {
        PlatformServices::set(nullptr);
        // Destroyed while the server is still up. The client member outlives this call, since
        // fixture members are destroyed only after TearDown.
        HttpClient::destroyInstance();
        server.stop();
        EngineFixture::TearDown();
    }

    void useServer(const std::string& prefix) { PlatformServices::set(std::make_unique<SettingsStub>(server.url(prefix))); }
    // Static so that the captureless lambdas in the failure table can call it without a fixture
    // object.
    static void useUrl(const std::string& url) { PlatformServices::set(std::make_unique<SettingsStub>(url)); }

    // Runs on the server's side of the exchange, so it records text instead of asserting; the
    // tests expect violations to be empty once their results are in.
    void check(const std::string& path, const httplib::Request& req)
    {
        // Requests may be handled on different server threads, and this keeps two of them from
        // appending to violations at once.
        std::lock_guard<std::mutex> lock(checkMutex);
        if (req.method != "POST") violations.push_back(path + ": method " + req.method);
        if (req.get_header_value("Content-Type") != "application/json; charset=utf-8")
            violations.push_back(path + ": content type " + req.get_header_value("Content-Type"));
        Json::Value body = parse(req.body);
        if (path == "/rank") {
            // Compares the raw text, so even an equivalent body with extra spaces counts as a
            // violation. For the score body below, isObject() has to come first, because jsoncpp
            // does not allow a lookup by key on a string, number or array.
            if (req.body != "{}") violations.push_back("rank body " + req.body);
        } else if (!body.isObject() || !body["char"].isInt() || !body["country"].isString() || !body["item"].isArray() ||
                   body["item"].size() != 3 || !body["name"].isString() || !body["score"].isInt()) {
            violations.push_back("addscore body " + req.body);
        }
    }

    /// Steps frames until `n` results arrived (or about five seconds passed).
    void waitFor(size_t n)
    {
        // 2500 rounds of 2 ms give the five seconds. Running out of time is not reported here, so
        // callers check results.size() before they read an element.
        for (int i = 0; i < 2500 && results.size() < n; ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::function<void(const REST_RESULT&)> record()
    {
        return [this](const REST_RESULT& r) { results.push_back(r); };
    }

    FakeHttpServer server;
    RESTInterface client;
    int status = 200;
    std::string reply = R"({"rank":[]})";
    std::mutex checkMutex;
    std::vector<std::string> violations;
    std::vector<REST_RESULT> results;
};

const char* kScoreBody = R"({"char":1,"country":"KR","item":[0,0,0],"name":"kim","score":1234})";

TEST_F(RESTInterfaceTest, ListReplyIsReadIntoCheckedRows)
{
    // Seven entries go in and four come out: the first, second, third and last. A char given as a
    // string, a name given as a number and a bare string each cost only their own row, while the
    // missing name in the third is filled in.
    reply = R"({"rank":[
        {"char":1,"country":"KR","name":"kim","score":900},
        {"char":7,"country":"kr","name":"bad\u0001na\nme","score":800},
        {"char":-3,"country":"USA","score":700},
        {"char":"2","country":"JP","name":"typed","score":1},
        {"char":0,"country":"JP","name":5,"score":1},
        "not an object",
        {"char":2,"country":"JP","name":"012345678901234567890123456789ABCDEF","score":-5}
    ]})";
    ASSERT_TRUE(client.postReqRankingList(record()));
    waitFor(1);
    ASSERT_EQ(results.size(), 1u);
    const REST_RESULT& r = results[0];
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.cmd, REST_CMD_RANK);
    ASSERT_EQ(r.rows.size(), 4u);  // wrong types and a non-object are skipped, in order otherwise
    EXPECT_EQ(r.rows[0].hero, 1);
    EXPECT_EQ(r.rows[0].country, "KR");
    EXPECT_EQ(r.rows[0].name, "kim");
    EXPECT_EQ(r.rows[0].score, 900);
    // Heroes are kept within 0 to 2, so 7 becomes 2 here and -3 becomes 0 in the next row.
    EXPECT_EQ(r.rows[1].hero, 2);             // clamped
    EXPECT_EQ(r.rows[1].country, "US");       // not two capitals: the default flag
    EXPECT_EQ(r.rows[1].name, "badname");     // control characters dropped
    EXPECT_EQ(r.rows[2].hero, 0);
    EXPECT_EQ(r.rows[2].name, "playerName");  // missing: the default
    // The name sent has 36 bytes and is cut to the limit; its score of -5 passes through
    // unclamped.
    EXPECT_EQ(r.rows[3].name.size(), RESTInterface::kMaxNameBytes);
    EXPECT_EQ(r.rows[3].score, -5);
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(RESTInterfaceTest, EveryFailureArrivesAsAFailureWithItsReason)
{
    struct Case {
        const char* name;
        std::function<void(RESTInterfaceTest&)> arrange;
        // The HTTP status expected in the result: 0 where no HTTP answer was obtained, 200 where
        // the answer came but its content was refused, and -1 where the test leaves the status
        // unchecked.
        long status;
    };
    const Case cases[] = {
        {"404", [](RESTInterfaceTest& t) { t.status = 404; t.reply = R"({"rank":[]})"; }, 404},
        {"500", [](RESTInterfaceTest& t) { t.status = 500; t.reply = "oops"; }, 500},
        {"closed port",
         [](RESTInterfaceTest&) { useUrl("http://127.0.0.1:" + std::to_string(FakeHttpServer::closedPort())); }, 0},
        {"slower than the time-out",
         [](RESTInterfaceTest& t) {
             // The delay of 5000 far exceeds both limits of 300, so the client has to give up
             // before the answer is sent.
             t.server.answerSlowly("/slow/rank", 5000, 200, R"({"rank":[]})");
             t.useServer("/slow");
             t.client.setTimeouts(300, 300);
         },
         0},
        {"not JSON", [](RESTInterfaceTest& t) { t.reply = "<html>hello</html>"; }, 200},
        {"root is an array", [](RESTInterfaceTest& t) { t.reply = R"([{"rank":[]}])"; }, 200},
        {"rank is not a list", [](RESTInterfaceTest& t) { t.reply = R"({"rank":{"char":1}})"; }, 200},
        {"no rank at all", [](RESTInterfaceTest& t) { t.reply = "{}"; }, 200},
        {"oversized body",
         [](RESTInterfaceTest& t) {
             // Well-formed JSON of 4011 bytes against a limit of 1024, so size is the only ground
             // for refusing it.
             t.reply = R"({"rank":[)" + std::string(4000, ' ') + "]}";
             t.client.setMaxReplyBytes(1024);
         },
         -1},
        {"reply cut off", [](RESTInterfaceTest&) {}, -1},
        {"no configured address", [](RESTInterfaceTest&) { useUrl(""); }, 0},
        {"not http", [](RESTInterfaceTest&) { useUrl("ftp://127.0.0.1:21"); }, 0},
        {"no scheme", [](RESTInterfaceTest&) { useUrl("127.0.0.1:8012"); }, 0},
    };
    // Promises 50 bytes but sends 9, so the body ends early although the status line says 200.
    RawReplyServer cut("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"rank\":[");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Defaults are restored before arrange runs, otherwise the short time-outs or the small
        // reply limit of one case would leak into the next.
        status = 200;
        reply = R"({"rank":[]})";
        useServer("/checked");
        client.setTimeouts(2000, 3000);
        client.setMaxReplyBytes(64 * 1024);
        // The cut server is local to this test and arrange receives only the fixture, so this case
        // is switched by its name.
        if (std::string(c.name) == "reply cut off") useUrl(cut.url(""));
        c.arrange(*this);
        results.clear();
        size_t before = server.requests().size();
        // Returns true even for an unusable address: that failure is delivered through the
        // callback, not the return value.
        ASSERT_TRUE(client.postReqRankingList(record()));
        waitFor(1);
        // Extra frames give a wrongly repeated callback the chance to show up as a second result.
        stepFrames(3);
        ASSERT_EQ(results.size(), 1u);
        const REST_RESULT& r = results[0];
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.rows.empty());
        if (c.status >= 0) {
            EXPECT_EQ(r.status, c.status);
        }
        // A failure must free the command's slot too, or the post of the next case would be
        // refused.
        EXPECT_FALSE(client.isPending(REST_CMD_RANK));
        std::string n = c.name;
        if (n == "no configured address" || n == "not http" || n == "no scheme") {
            EXPECT_EQ(server.requests().size(), before) << "nothing may be sent";
            if (n == "no configured address") {
                EXPECT_EQ(r.error, "not configured");
            }
        }
    }
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(RESTInterfaceTest, ScorePostSendsItsBodyAndSucceedsOn200)
{
    reply = "{}";
    ASSERT_TRUE(client.postReqAddScore(record(), kScoreBody));
    waitFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
    EXPECT_EQ(results[0].cmd, REST_CMD_ADDSCORE);
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/checked/addscore");
    // Compared as parsed values, so key order and spacing do not matter.
    EXPECT_EQ(parse(got[0].body), parse(kScoreBody));
    EXPECT_TRUE(violations.empty()) << violations.front();

    // A body that is not a JSON object is refused before it goes anywhere.
    results.clear();
    // The post is accepted and the refusal arrives as a failed result; the request count below
    // stays at 1, from the first post.
    ASSERT_TRUE(client.postReqAddScore(record(), "score=1234"));
    waitFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(RESTInterfaceTest, OnePendingRequestPerCommandAndEachReplyToItsRequester)
{
    std::vector<REST_RESULT> rank, score;
    ASSERT_TRUE(client.postReqRankingList([&](const REST_RESULT& r) { rank.push_back(r); }));
    // Refused because the first list request is still pending. Its callback must never run, or
    // rank would end up with two entries; the score post uses another command and is not blocked.
    EXPECT_FALSE(client.postReqRankingList([&](const REST_RESULT& r) { rank.push_back(r); }));
    ASSERT_TRUE(client.postReqAddScore([&](const REST_RESULT& r) { score.push_back(r); }, kScoreBody));
    EXPECT_TRUE(client.isPending(REST_CMD_RANK));
    EXPECT_TRUE(client.isPending(REST_CMD_ADDSCORE));
    for (int i = 0; i < 2500 && (rank.empty() || score.empty()); ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stepFrames(5);
    ASSERT_EQ(rank.size(), 1u);
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(rank[0].cmd, REST_CMD_RANK);
    EXPECT_EQ(score[0].cmd, REST_CMD_ADDSCORE);
    // One list and one score request; the refused post never reached the server.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(RESTInterfaceTest, CancelledRepliesAreDroppedEvenAfterAPostAgain)
{
    server.answerSlowly("/slow/rank", 300, 200, R"({"rank":[{"char":0,"country":"KR","name":"first","score":1}]})");
    useServer("/slow");
    std::vector<std::string> heard;
    ASSERT_TRUE(client.postReqRankingList([&](const REST_RESULT&) { heard.push_back("first"); }));
    // Cancelling frees the slot at once, which lets the second post succeed while the first
    // request is still waiting for its delayed reply.
    client.cancelPost(REST_CMD_RANK);
    client.cancelPost(42);  // not a command: nothing happens
    EXPECT_FALSE(client.isPending(REST_CMD_RANK));
    ASSERT_TRUE(client.postReqRankingList([&](const REST_RESULT& r) {
        heard.push_back(r.ok ? "second" : "second failed");
    }));
    for (int i = 0; i < 2500 && heard.empty(); ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Both replies arrive; only the second request's reaches the second requester.
    for (int i = 0; i < 200 && HttpClient::getInstance()->pendingRequests() > 0; ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stepFrames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    // Cancelling silences the callback but does not take the request back, so the server has
    // counted both.
    EXPECT_EQ(server.requests().size(), 2u);
}

/// A screen that asks for the list again from inside its callback, through the selector form.
class Asker : public Ref {
public:
    explicit Asker(RESTInterface* c) : client(c) {}
    void onList(RESTInterface* sender, const REST_RESULT& r)
    {
        senders.push_back(sender);
        ok.push_back(r.ok);
        // Posts again only on the first result, otherwise the exchange would never end. It
        // succeeds only if the client clears the pending state before it calls back.
        if (ok.size() == 1) again = client->postReqRankingList(this, rest_selector(Asker::onList));
    }
    RESTInterface* client;
    std::vector<RESTInterface*> senders;
    std::vector<bool> ok;
    bool again = false;
};

TEST_F(RESTInterfaceTest, CallbackMayPostAgainAndTheClientMayGoWithRequestsInFlight)
{
    RefPtr<Asker> asker(new Asker(&client));
    // Gives up the reference from new, leaving the RefPtr as the owner for the rest of the test.
    asker->release();
    ASSERT_TRUE(client.postReqRankingList(asker.get(), rest_selector(Asker::onList)));
    for (int i = 0; i < 2500 && asker->ok.size() < 2; ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(asker->again);
    ASSERT_EQ(asker->ok.size(), 2u);
    EXPECT_EQ(asker->senders[0], &client);

    // A client destroyed while its request travels: the reply finds nobody and harms nothing.
    int heard = 0;
    {
        // Goes out of scope right after posting, while heard lives on outside the block, so a
        // stray callback would be counted instead of touching a dead variable.
        RESTInterface shortLived;
        ASSERT_TRUE(shortLived.postReqRankingList([&](const REST_RESULT&) { ++heard; }));
    }
    for (int i = 0; i < 200 && HttpClient::getInstance()->pendingRequests() > 0; ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stepFrames(3);
    EXPECT_EQ(heard, 0);
}

TEST_F(RESTInterfaceTest, AddressesAreFormedFromTheSetting)
{
    server.answer("/base/rank", 200, R"({"rank":[]})");
    useUrl(server.url("/base//"));  // trailing slashes are dropped
    ASSERT_TRUE(client.postReqRankingList(record()));
    waitFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().path, "/base/rank");

    // Longer than a request address may be: refused without sending.
    results.clear();
    // The base address alone is already 317 characters, before the command's path is added.
    useUrl("http://127.0.0.1/" + std::string(300, 'a'));
    size_t before = server.requests().size();
    ASSERT_TRUE(client.postReqRankingList(record()));
    waitFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(server.requests().size(), before);
}

// Needs no fixture, since readRankList is static and works on a buffer without a server or a
// running scene.
TEST(RankListTest, ReadingAStoredReplyUsesTheSameChecks)
{
    std::vector<RANK_INFO> rows;
    std::string error;
    const std::string good = R"({"rank":[{"char":2,"country":"JP","name":"aki","score":3}]})";
    ASSERT_TRUE(RESTInterface::readRankList(good.data(), good.size(), rows, &error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hero, 2);
    // The explicit length of 12 keeps the text after the NUL; built from the literal alone, the
    // string would stop at 9 characters. The failed read must also empty rows, which still holds
    // the row read above.
    const std::string withNul("{\"rank\":[\0]}", 12);  // a NUL inside the text is no JSON
    EXPECT_FALSE(RESTInterface::readRankList(withNul.data(), withNul.size(), rows, &error));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(RESTInterface::readRankList(nullptr, 0, rows, &error));
}

} // namespace
