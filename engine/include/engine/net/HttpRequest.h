#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

using SEL_HttpResponse = void (Ref::*)(HttpClient* client, HttpResponse* response);
#define httpresponse_selector(S) static_cast<::engine::SEL_HttpResponse>(&S)

/// One HTTP call for HttpClient::send. The client copies what it needs at send time, so later
/// changes to the request do not reach a transfer already queued.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    /// Autoreleased.
    static HttpRequest* create();
    HttpRequest() = default;

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    /// Whole header lines, e.g. "Content-Type: application/json".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return data_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    /// This request's own limits; 0 keeps the client's.
    void setTimeoutsMs(long connectMs, long totalMs)
    {
        connectTimeoutMs_ = connectMs > 0 ? connectMs : 0;
        totalTimeoutMs_ = totalMs > 0 ? totalMs : 0;
    }
    long getConnectTimeoutMs() const { return connectTimeoutMs_; }
    long getTotalTimeoutMs() const { return totalTimeoutMs_; }
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

    /// `target`'s member function gets the response; the client retains the target until then.
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    Ref* getTarget() const { return target_; }
    SEL_HttpResponse getSelector() const { return selector_; }
    const Callback& getCallback() const { return callback_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<std::string> headers_;
    std::vector<char> data_;
    std::string tag_;
    long connectTimeoutMs_ = 0;
    long totalTimeoutMs_ = 0;
    size_t maxResponseBytes_ = 0;
    Ref* target_ = nullptr;  // not retained here: the client holds it while the request is in flight
    SEL_HttpResponse selector_ = nullptr;
    Callback callback_;
};

} // namespace engine
