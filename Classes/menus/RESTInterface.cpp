#include "menus/RESTInterface.h"

#include <mutex>

struct RESTInterface::State {
    std::mutex mutex;
    std::map<std::string, REST_SELECTOR> pending;
};

RESTInterface::RESTInterface() : state_(std::make_shared<State>()) {}

RESTInterface::~RESTInterface() = default;

bool RESTInterface::postReqAddScore(engine::Ref* target, SEL_RESTResult selector, const char* body)
{
    return post(REST_CMD_ADDSCORE, REST_SELECTOR{target, selector, {}}, body ? body : "");
}

bool RESTInterface::postReqAddScore(std::function<void(const REST_RESULT&)> callback, const std::string& body)
{
    return post(REST_CMD_ADDSCORE, REST_SELECTOR{nullptr, nullptr, std::move(callback)}, body);
}

bool RESTInterface::postReqRankingList(engine::Ref* target, SEL_RESTResult selector)
{
    return post(REST_CMD_RANK, REST_SELECTOR{target, selector, {}}, "{}");
}

bool RESTInterface::postReqRankingList(std::function<void(const REST_RESULT&)> callback)
{
    return post(REST_CMD_RANK, REST_SELECTOR{nullptr, nullptr, std::move(callback)}, "{}");
}

void RESTInterface::cancelPost(int) {}

bool RESTInterface::isPending(REST_CMD) const { return false; }

void RESTInterface::setTimeouts(long connectMs, long totalMs)
{
    connectTimeoutMs_ = connectMs;
    totalTimeoutMs_ = totalMs;
}

void RESTInterface::setMaxReplyBytes(size_t bytes) { maxReplyBytes_ = bytes; }

bool RESTInterface::readRankList(const char*, size_t, std::vector<RANK_INFO>& rows, std::string* error)
{
    rows.clear();
    if (error) *error = "not built yet";
    return false;
}

bool RESTInterface::post(REST_CMD, REST_SELECTOR, const std::string&) { return false; }
