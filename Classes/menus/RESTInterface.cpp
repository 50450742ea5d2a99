/*
 * Sends ranking requests as JSON over HTTP and hands each outcome to whoever asked. post records
 * the requester under its command with a fresh ticket, checks address and body, and sends; the
 * reply, or a refusal, goes through State::deliver, which calls the requester only if that ticket
 * is still waiting. The shared State carries the mutex, the waiting requests and the pointer to
 * the client, and callbacks hold it weakly, so a reply may arrive after the client is gone.
 */
#include "menus/RESTInterface.h"

#include "app/PlatformServices.h"
#include "core/JsonClient.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <mutex>

using namespace engine;

namespace {

const char* const kCommandText[] = {"rank", "addscore"};
const char* const kSetting = "RANKING_SERVER_URL";

const char* commandText(REST_CMD cmd) { return kCommandText[cmd == REST_CMD_ADDSCORE ? 1 : 0]; }

bool startsWithNoCase(const std::string& s, const char* prefix)
{
    // Only s is lowered, so the prefix itself must be given in lower case.
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

/// The request URL for a command, or empty with the reason why there is none.
std::string requestUrl(REST_CMD cmd, std::string& why)
{
    std::string base = PlatformServices::get()->getSetting(kSetting);
    if (base.empty()) {
        why = "not configured";
        return "";
    }
    // Spaces and control characters, line breaks included, could split the request line, so the
    // address is refused rather than repaired.
    for (unsigned char c : base)
        if (c <= 0x20 || c == 0x7F) {
            why = "bad server address";
            return "";
        }
    if (!startsWithNoCase(base, "http://") && !startsWithNoCase(base, "https://")) {
        why = "bad server address (http or https only)";
        return "";
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Trailing slashes are gone by now, so a base ending in "api//" gives "api/rank" with a single
    // slash.
    std::string url = base + "/" + commandText(cmd);
    if (url.size() > RESTInterface::kMaxUrlLength) {
        why = "server address too long";
        return "";
    }
    return url;
}

/// A name as the list shows it: valid UTF-8, no control characters, at most the cap in bytes.
std::string cleanName(const std::string& raw)
{
    std::string out;
    size_t pos = 0;
    while (pos < raw.size()) {
        uint32_t cp = utf8::next(raw, pos);
        // Control characters, DEL and the replacement character U+FFFD are skipped, and the rest
        // of the name is still read.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFD) continue;
        std::string piece;
        utf8::append(piece, cp);
        // Tested before appending, so a multi-byte character is kept whole or left out, and the
        // result stays valid UTF-8.
        if (out.size() + piece.size() > RESTInterface::kMaxNameBytes) break;
        out += piece;
    }
    return out;
}

bool isCountryCode(const std::string& s)
{
    // Checks the form only: "ZZ" passes, "us" does not.
    return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}

/// One entry of the list; false when it is not one (it is skipped).
bool readEntry(const Json::Value& e, RANK_INFO& row)
{
    if (!e.isObject()) return false;
    const Json::Value& hero = e["char"];
    const Json::Value& country = e["country"];
    const Json::Value& name = e["name"];
    const Json::Value& score = e["score"];
    // Missing members take the list's defaults; present ones must have their type.
    if ((!hero.isNull() && !hero.isInt()) || (!score.isNull() && !score.isInt()) ||
        (!name.isNull() && !name.isString()) || (!country.isNull() && !country.isString()))
        return false;
    // Starts from the defaults, so a missing member, a name that cleans to nothing or a malformed
    // country leaves its default in place.
    row = RANK_INFO();
    // An index out of range is moved to the nearest end: 7 becomes 2 and -1 becomes 0.
    if (hero.isInt()) row.hero = std::clamp(hero.asInt(), 0, 2);
    if (score.isInt()) row.score = score.asInt();
    if (name.isString()) {
        std::string n = cleanName(name.asString());
        if (!n.empty()) row.name = n;
    }
    if (country.isString() && isCountryCode(country.asString())) row.country = country.asString();
    return true;
}

} // namespace

// Owned by the client through a shared_ptr and seen by callbacks through a weak_ptr, so a late
// reply has something to test instead of a dangling client.
struct RESTInterface::State {
    struct Pending {
        REST_SELECTOR selector;
        unsigned ticket = 0;
    };
    std::mutex mutex;
    std::map<int, Pending> pending;  // by command: one request each
    // Gives each post its own number. If ticket 1 is cancelled and the command posted again as 2,
    // the reply to 1 finds 2 waiting and is dropped.
    unsigned tickets = 0;
    RESTInterface* owner = nullptr;  // null once the client is gone

    /// Hands the result to the requester of that very request, if it still waits for it.
    static void deliver(const std::weak_ptr<State>& weak, REST_CMD cmd, unsigned ticket, const REST_RESULT& result)
    {
        std::shared_ptr<State> self = weak.lock();
        if (!self) return;
        REST_SELECTOR selector;
        RESTInterface* owner = nullptr;
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            auto it = self->pending.find(cmd);
            // Cancelled, or cancelled and posted again: this reply is for nobody now.
            if (it == self->pending.end() || it->second.ticket != ticket || !self->owner) return;
            selector = std::move(it->second.selector);
            // Erased before the requester is called, so it can post the same command again from
            // inside its callback.
            self->pending.erase(it);
            owner = self->owner;
        }
        // No lock is held here: the requester may post or cancel again.
        if (selector.target && selector.selector) {
            // Keeps the target alive through the call, even if its handler releases the last other
            // reference.
            RefPtr<Ref> hold(selector.target);
            (selector.target->*selector.selector)(owner, result);
        } else if (selector.callback) {
            selector.callback(result);
        }
    }
};

RESTInterface::RESTInterface() : state_(std::make_shared<State>())
{
    state_->owner = this;
}

RESTInterface::~RESTInterface()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Under the lock, since a delivery may be reading owner at this moment; once cleared, later
    // replies find nobody to call.
    state_->owner = nullptr;
    state_->pending.clear();
}

bool RESTInterface::postReqAddScore(Ref* target, SEL_RESTResult selector, const char* body)
{
    // A null body becomes an empty one, which post refuses as not being a JSON object; the
    // requester gets that as an error result.
    return post(REST_CMD_ADDSCORE, REST_SELECTOR{target, selector, {}}, body ? body : "");
}

bool RESTInterface::postReqAddScore(std::function<void(const REST_RESULT&)> callback, const std::string& body)
{
    return post(REST_CMD_ADDSCORE, REST_SELECTOR{nullptr, nullptr, std::move(callback)}, body);
}

bool RESTInterface::postReqRankingList(Ref* target, SEL_RESTResult selector)
{
    return post(REST_CMD_RANK, REST_SELECTOR{target, selector, {}}, "{}");
}

bool RESTInterface::postReqRankingList(std::function<void(const REST_RESULT&)> callback)
{
    return post(REST_CMD_RANK, REST_SELECTOR{nullptr, nullptr, std::move(callback)}, "{}");
}

void RESTInterface::cancelPost(int cmd)
{
    if (cmd != REST_CMD_RANK && cmd != REST_CMD_ADDSCORE) return;
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Only the waiting entry goes. The HTTP request itself runs on, and its reply is dropped in
    // deliver.
    state_->pending.erase(cmd);
}

bool RESTInterface::isPending(REST_CMD cmd) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->pending.count(cmd) > 0;
}

void RESTInterface::setTimeouts(long connectMs, long totalMs)
{
    // Zero and negative values become 1 ms. A request takes its limits when posted, so a change
    // affects later posts only.
    connectTimeoutMs_ = std::max(1L, connectMs);
    totalTimeoutMs_ = std::max(1L, totalMs);
}

void RESTInterface::setMaxReplyBytes(size_t bytes) { maxReplyBytes_ = std::max<size_t>(1, bytes); }

bool RESTInterface::readRankList(const char* data, size_t size, std::vector<RANK_INFO>& rows, std::string* error)
{
    // Cleared first, so a failed read leaves no rows from an earlier list.
    rows.clear();
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    Json::Value root;
    std::string parseError;
    if (!data || !JsonClient::parseJson(data, size, root, &parseError)) return fail("reply is not JSON: " + parseError);
    if (!root.isObject()) return fail("reply is not a JSON object");
    const Json::Value& list = root["rank"];
    if (!list.isArray()) return fail("reply has no \"rank\" list");
    // A bad entry does not fail the list: three entries with one malformed give two rows and true,
    // and an empty list is a success too.
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        RANK_INFO row;
        if (readEntry(list[i], row))
            rows.push_back(std::move(row));
        else
            ENGINE_LOG("ranking: entry %u of the list is malformed; skipped", unsigned(i));
    }
    return true;
}

bool RESTInterface::post(REST_CMD cmd, REST_SELECTOR selector, const std::string& body)
{
    unsigned ticket = 0;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // The one case that returns false, and the callback is then not run. Every other failure
        // returns true and arrives as a result with an error.
        if (state_->pending.count(cmd)) return false;
        ticket = ++state_->tickets;
        // Registered before anything is sent, so even a very fast reply finds its requester.
        state_->pending[cmd] = State::Pending{std::move(selector), ticket};
    }
    std::weak_ptr<State> weak = state_;

    std::string why;
    std::string url = requestUrl(cmd, why);
    // The score body comes from the caller and is checked before sending; the ranking body is the
    // fixed "{}".
    if (!url.empty() && cmd == REST_CMD_ADDSCORE) {
        Json::Value parsed;
        if (!JsonClient::parseJson(body.data(), body.size(), parsed) || !parsed.isObject()) {
            why = "score body is not a JSON object";
            url.clear();
        }
    }
    if (url.empty()) {
        // Refused before any network: the requester hears it on the next frame, never inside post.
        ENGINE_LOG("ranking: %s not sent: %s", commandText(cmd), why.c_str());
        REST_RESULT result;
        result.cmd = cmd;
        result.error = why;
        Director::getInstance()->getScheduler()->performInMainThread(
            [weak, cmd, ticket, result] { State::deliver(weak, cmd, ticket, result); });
        return true;
    }

    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setTag(url);
    request->setRequestType(HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/json; charset=utf-8", "Accept: application/json"});
    request->setRequestData(body.data(), body.size());
    request->setTimeoutsMs(connectTimeoutMs_, totalTimeoutMs_);
    request->setMaxResponseBytes(maxReplyBytes_);
    // Captures the weak state and plain values, not `this`, because the client may be destroyed
    // before the reply.
    request->setResponseCallback([weak, cmd, ticket](HttpClient*, HttpResponse* response) {
        REST_RESULT result;
        result.cmd = cmd;
        if (response) {
            const std::vector<char>& data = response->getResponseData();
            result.status = response->getResponseCode();
            // Status and body are kept on failure as well, so the requester can look at what the
            // server said.
            result.body.assign(data.begin(), data.end());
            if (!response->isSucceed()) {
                result.error = response->getErrorBuffer().empty() ? "request failed" : response->getErrorBuffer();
            } else if (cmd == REST_CMD_RANK) {
                // For a ranking, a successful transfer is not enough: ok also needs a readable
                // list, and the parser's reason becomes the error.
                result.ok = readRankList(data.data(), data.size(), result.rows, &result.error);
            } else {
                result.ok = true;
            }
        } else {
            result.error = "no response";
        }
        if (!result.ok) ENGINE_LOG("ranking: %s failed: %s", commandText(cmd), result.error.c_str());
        State::deliver(weak, cmd, ticket, result);
    });
    HttpClient::getInstance()->send(request);
    return true;
}
