#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class HttpRequest;

/// HTTP and HTTPS (certificates verified) on one worker thread; requests run in the order sent.
/// Every request sent gets exactly one response, on the main thread through the scheduler's task
/// queue; the request and its target stay retained until then. Use from the main thread only.
class HttpClient {
public:
    static HttpClient* getInstance();
    /// Aborts the running transfer, joins the worker and drops undelivered requests without
    /// calling back (releasing what they retained).
    static void destroyInstance();

    void send(HttpRequest* request);

    /// Apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { setConnectTimeoutMs(long(seconds) * 1000); }
    void setTimeoutForRead(int seconds) { setTotalTimeoutMs(long(seconds) * 1000); }
    void setConnectTimeoutMs(long ms) { connectTimeoutMs_ = ms > 0 ? ms : 1; }
    void setTotalTimeoutMs(long ms) { totalTimeoutMs_ = ms > 0 ? ms : 1; }
    long getConnectTimeoutMs() const { return connectTimeoutMs_; }
    long getTotalTimeoutMs() const { return totalTimeoutMs_; }
    /// A larger reply body fails the request.
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

    /// Sent and not yet delivered.
    size_t pendingRequests() const { return outstanding_; }

    ~HttpClient();

    /// Internal: one request in flight.
    struct Job;

private:
    HttpClient();
    void workerLoop();
    void ensurePump();
    static void pump(const void* token);
    void deliver(Job& job);

    long connectTimeoutMs_ = 10000;
    long totalTimeoutMs_ = 30000;
    size_t maxResponseBytes_ = 1024 * 1024;
    size_t outstanding_ = 0;
    unsigned serial_ = 0;
    std::weak_ptr<const void> pumpToken_;  // alive while a delivery task sits in the scheduler

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> stop_{false};
    std::deque<std::unique_ptr<Job>> queued_;  // waiting for the worker
    std::deque<std::unique_ptr<Job>> done_;    // finished, waiting for the main thread
    std::thread worker_;
};

} // namespace engine
