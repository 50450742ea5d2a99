#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"

#include <string>
#include <vector>

namespace engine {

/// What came back for one request, made on the main thread just before delivery.
class HttpResponse : public Ref {
public:
    /// Retains its request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_.get(); }
    /// The whole reply arrived (headers ended, body as long as declared) and its status is 200.
    bool isSucceed() const { return succeed_; }
    /// The HTTP status, 0 when no answer arrived.
    long getResponseCode() const { return code_; }
    const std::vector<char>& getResponseData() const { return data_; }
    /// Why it failed; empty on success.
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool on) { succeed_ = on; }
    void setResponseCode(long code) { code_ = code; }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }
    void setErrorBuffer(const std::string& error) { error_ = error; }

private:
    RefPtr<HttpRequest> request_;
    bool succeed_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::string error_;
};

} // namespace engine
