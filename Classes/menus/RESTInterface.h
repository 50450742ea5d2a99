#pragma once

#include "menus/RankInfo.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The ranking server's two commands.
enum REST_CMD {
    REST_CMD_RANK = 0,      // "rank": fetch the list
    REST_CMD_ADDSCORE = 1,  // "addscore": post a finished run's score
};

/// What a requester gets back, exactly once per accepted post (unless it cancels first).
struct REST_RESULT {
    REST_CMD cmd = REST_CMD_RANK;
    /// The whole reply arrived with status 200 and, for "rank", is a valid list (possibly empty).
    bool ok = false;
    /// The HTTP status; 0 when no answer came (not configured, refused, timed out, cut off).
    long status = 0;
    /// The reply body as received, NUL bytes and all; empty when no answer came.
    std::string body;
    /// One line saying why it failed ("not configured", "HTTP status 404", ...); empty when ok.
    std::string error;
    /// "rank" only: the well-formed entries in the server's order; bad entries are skipped.
    std::vector<RANK_INFO> rows;
};

class RESTInterface;

/// A requester's member function: (the client, the result). The result lives only during the call.
using SEL_RESTResult = void (engine::Ref::*)(RESTInterface* sender, const REST_RESULT& result);
#define rest_selector(S) static_cast<SEL_RESTResult>(&S)

/// One pending callback. The target is not retained: a requester cancels its command when it leaves.
struct REST_SELECTOR {
    engine::Ref* target = nullptr;
    SEL_RESTResult selector = nullptr;
    std::function<void(const REST_RESULT&)> callback;  // used when there is no target
};

/// Client of the online ranking server: POSTs JSON to "<base>/rank" and "<base>/addscore".
///
/// The base URL is the setting RANKING_SERVER_URL (http or https, certificates verified; no
/// built-in value); without it a post fails with "not configured" on the next frame, sending
/// nothing. Each command has at most one pending request per client; a post while one is pending
/// is refused (false) and the first requester keeps its callback. An accepted post (true) is
/// answered exactly once, on the main thread, unless cancelled first; a failure always arrives
/// with ok false and a reason, never as an empty success. A cancelled request's reply is dropped,
/// even when the command was posted again meanwhile. Callbacks run with no lock held, so they may
/// post or cancel again. A value of this class may be destroyed with requests in flight: their
/// replies are then dropped. Use from the main thread only.
///
/// Usage: `client.postReqRankingList(this, rest_selector(MyLayer::onRanking))`, with
/// `void MyLayer::onRanking(RESTInterface*, const REST_RESULT& r)` reading r.ok and r.rows; and
/// `client.cancelPost(REST_CMD_RANK)` when the layer leaves the stage.
class RESTInterface {
public:
    RESTInterface();
    ~RESTInterface();
    RESTInterface(const RESTInterface&) = delete;
    RESTInterface& operator=(const RESTInterface&) = delete;

    /// Posts `body` (a JSON object text) to "addscore". False, sending nothing, while one is pending.
    bool postReqAddScore(engine::Ref* target, SEL_RESTResult selector, const char* body);
    bool postReqAddScore(std::function<void(const REST_RESULT&)> callback, const std::string& body);
    /// Posts "{}" to "rank"; the result carries the parsed rows. False while one is pending.
    bool postReqRankingList(engine::Ref* target, SEL_RESTResult selector);
    bool postReqRankingList(std::function<void(const REST_RESULT&)> callback);

    /// Forgets the pending callback of `cmd`; its reply, when it comes, is dropped. Other values do nothing.
    void cancelPost(int cmd);
    bool isPending(REST_CMD cmd) const;

    /// Limits for requests posted afterwards (defaults: 5 s to connect, 10 s in all, 64 KiB of reply).
    void setTimeouts(long connectMs, long totalMs);
    void setMaxReplyBytes(size_t bytes);

    /// Checks a "rank" reply: root object with a "rank" array; entries that are not objects with
    /// int "char" and "score" and string "name" and "country" are skipped; "char" is clamped to
    /// 0-2, the name capped and stripped of control characters, a country that is not two capital
    /// letters becomes "US". False (rows empty, `error` set) when the reply is not such a list.
    static bool readRankList(const char* data, size_t size, std::vector<RANK_INFO>& rows, std::string* error = nullptr);

    static constexpr size_t kMaxNameBytes = 32;
    static constexpr size_t kMaxUrlLength = 255;

    /// Internal: the table of pending callbacks, shared with replies still in flight.
    struct State;

private:
    bool post(REST_CMD cmd, REST_SELECTOR selector, const std::string& body);

    std::shared_ptr<State> state_;
    long connectTimeoutMs_ = 5000;
    long totalTimeoutMs_ = 10000;
    size_t maxReplyBytes_ = 64 * 1024;
};
