#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

// A web host on its own thread that answers every request with 200 and a body that never ends, written
// as fast as the client takes it: unlike ReaderHttpServer, it does not wait for the client's event loop.
// It keeps the bytes it got out and the moment it found the connection closed.
class FullSpeedHost {
public:
    using Clock = std::chrono::steady_clock;

    FullSpeedHost();
    ~FullSpeedHost();
    FullSpeedHost(const FullSpeedHost &) = delete;
    FullSpeedHost &operator=(const FullSpeedHost &) = delete;

    // http://127.0.0.1:<port>/result, or empty when it could not listen.
    QString url() const;
    long long bodyBytesSent() const { return bodyBytesSent_; }
    // Clock::time_point{} until the first connection was closed by the client.
    Clock::time_point closedAt() const { return Clock::time_point(Clock::duration(closedAt_.load())); }

private:
    void serve();

    std::atomic<bool> stop_{false};
    std::atomic<int> port_{-1}; // 0: could not listen
    std::atomic<long long> bodyBytesSent_{0};
    std::atomic<Clock::rep> closedAt_{0};
    std::thread thread_;
};
