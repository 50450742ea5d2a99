#include "engine/net/HttpClient.h"

#include "engine/base/Macros.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <curl/curl.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {
HttpClient* gHttpClient = nullptr;
unsigned gSerial = 0;

bool alive(unsigned serial)
{
    return gHttpClient && serial == gSerial;
}
} // namespace

/// One request in flight. The Ref members are touched on the main thread only; the worker reads
/// the copied fields and writes the result.
struct HttpClient::Job {
    RefPtr<HttpRequest> request;
    RefPtr<Ref> target;
    SEL_HttpResponse selector = nullptr;
    HttpRequest::Callback callback;

    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    size_t maxBytes = 0;
    const std::atomic<bool>* stop = nullptr;

    bool completed = false;
    bool oversize = false;
    bool headersEnded = false;  // the blank line after the last header block arrived
    long code = 0;
    std::vector<char> data;
    std::string error;
};

namespace {
using Job = HttpClient::Job;

size_t onData(char* ptr, size_t size, size_t count, void* user)
{
    auto* job = static_cast<Job*>(user);
    size_t bytes = size * count;
    if (bytes > job->maxBytes - job->data.size()) {
        job->oversize = true;
        return 0;  // aborts the transfer
    }
    job->data.insert(job->data.end(), ptr, ptr + bytes);
    return bytes;
}

size_t onHeader(char* ptr, size_t size, size_t count, void* user)
{
    auto* job = static_cast<Job*>(user);
    size_t bytes = size * count;
    std::string_view line(ptr, bytes);
    // A status line opens a block (an interim 100 answer has its own); a blank line closes it.
    if (line.rfind("HTTP/", 0) == 0)
        job->headersEnded = false;
    else if (line == "\r\n" || line == "\n")
        job->headersEnded = true;
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Job*>(user)->stop->load() ? 1 : 0;
}

const char* methodName(HttpRequest::Type t)
{
    return t == HttpRequest::Type::POST ? "POST" : "GET";
}

void perform(Job& job)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.error = "could not start a transfer";
        return;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& h : job.headers) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals are process-wide; this is a worker thread
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &job);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.code);
    curl_off_t declared = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // The transfer library takes a reply cut off in its headers for a whole one: check ourselves.
    if (rc == CURLE_OK && !job.headersEnded) {
        job.data.clear();
        job.error = "reply cut off in its headers";
    } else if (rc == CURLE_OK && declared >= 0 && curl_off_t(job.data.size()) != declared) {
        job.data.clear();
        job.error = "reply body shorter than its declared length";
    } else if (rc == CURLE_OK) {
        job.completed = true;
        if (job.code != 200) job.error = "HTTP status " + std::to_string(job.code);
    } else {
        job.data.clear();
        if (job.oversize || rc == CURLE_FILESIZE_EXCEEDED)
            job.error = "response body larger than " + std::to_string(job.maxBytes) + " bytes";
        else if (rc == CURLE_ABORTED_BY_CALLBACK)
            job.error = "cancelled";
        else
            job.error = errorText[0] ? errorText : curl_easy_strerror(rc);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
} // namespace

HttpClient* HttpClient::getInstance()
{
    if (!gHttpClient) gHttpClient = new HttpClient();
    return gHttpClient;
}

void HttpClient::destroyInstance()
{
    // Detached first: a target released below may ask for the client again.
    HttpClient* c = gHttpClient;
    gHttpClient = nullptr;
    delete c;
}

HttpClient::HttpClient() : serial_(++gSerial)
{
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // The queues go now, on this thread: they release their requests and targets.
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        ENGINE_LOG("http: send without a request ignored");
        return;
    }
    auto job = std::make_unique<Job>();
    job->request = request;
    job->target = request->getTarget();
    job->selector = request->getSelector();
    job->callback = request->getCallback();
    job->url = request->getUrl();
    job->type = request->getRequestType();
    job->headers = request->getHeaders();
    job->body = request->getRequestData();
    job->connectTimeoutMs = request->getConnectTimeoutMs() > 0 ? request->getConnectTimeoutMs() : connectTimeoutMs_;
    job->totalTimeoutMs = request->getTotalTimeoutMs() > 0 ? request->getTotalTimeoutMs() : totalTimeoutMs_;
    job->maxBytes = request->getMaxResponseBytes() > 0 ? request->getMaxResponseBytes() : maxResponseBytes_;
    job->stop = &stop_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread(&HttpClient::workerLoop, this);
    }
    wake_.notify_one();
    ++outstanding_;
    ensurePump();
}

void HttpClient::workerLoop()
{
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queued_.empty(); });
            if (stop_) return;
            job = std::move(queued_.front());
            queued_.pop_front();
        }
        perform(*job);
        // Handed back even when stopping: a job (and its Refs) is only ever destroyed on the main thread.
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back(std::move(job));
    }
}

void HttpClient::ensurePump()
{
    if (!pumpToken_.expired()) return;
    // The task holds the token; if the scheduler is destroyed with the task unrun, the token
    // expires with it and the next send posts a fresh one.
    auto token = std::make_shared<char>(0);
    pumpToken_ = std::shared_ptr<const void>(token, token.get());
    Director::getInstance()->getScheduler()->performInMainThread([token] { pump(token.get()); });
}

void HttpClient::pump(const void* token)
{
    HttpClient* self = gHttpClient;
    if (!self || self->pumpToken_.lock().get() != token) return;
    self->pumpToken_.reset();
    unsigned serial = self->serial_;
    std::deque<std::unique_ptr<Job>> ready;
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        ready.swap(self->done_);
    }
    for (auto& job : ready) {
        // A callback may destroy the client; what is left is then dropped like the rest of its queue.
        if (!alive(serial)) break;
        --self->outstanding_;
        self->deliver(*job);
        job.reset();
    }
    if (alive(serial) && self->outstanding_ > 0) self->ensurePump();
}

void HttpClient::deliver(Job& job)
{
    auto* response = new HttpResponse(job.request.get());
    response->setResponseCode(job.code);
    response->setSucceed(job.completed && job.code == 200);
    response->setErrorBuffer(job.error);
    response->setResponseData(std::move(job.data));
    if (!response->isSucceed())
        ENGINE_LOG("http: %s %s failed: %s", methodName(job.type), job.url.c_str(), job.error.c_str());
    // Nothing of `this` is used after the call: the callback may destroy the client.
    if (job.target && job.selector)
        (job.target.get()->*job.selector)(this, response);
    else if (job.callback)
        job.callback(this, response);
    response->release();
}

} // namespace engine
