#pragma once

// A real HTTP server on 127.0.0.1, on a free port, running on a thread of the test
// process for the life of the object.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    TestHttpServer() {
        // Recorded before the answer goes out, so the client never sees an answer
        // whose request is not counted yet.
        server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard<std::mutex> lock(mutex);
            targets.push_back(req.target);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~TestHttpServer() { stop(); }

    httplib::Server server;

    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop() {
        stopping = true;
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }

    std::string base(const std::string& dir = "") const {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + dir;
    }
    // Request targets (path and query) in the order they arrived.
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> lock(mutex);
        return targets;
    }
    size_t requestCount() { return requests().size(); }

    // An answer that announces the whole body but sends only its first `sent` bytes
    // before the connection closes.
    static void breakOffAfter(httplib::Response& res, const std::string& body, size_t sent,
                              const char* contentType) {
        res.set_content_provider(body.size(), contentType,
                                 [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset >= sent) return false;
                                     sink.write(body.data(), sent);
                                     return true;
                                 });
    }
    // An answer of `length` bytes that sends `first` and then stalls until the test
    // is over (at most ten seconds).
    void stallAfter(httplib::Response& res, size_t length, const std::string& first, const char* contentType) {
        res.set_content_provider(length, contentType, [this, first](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset == 0) {
                sink.write(first.data(), first.size());
                return true;
            }
            for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return false;
        });
    }

    // Lets a stalling handler end once the test is over.
    std::atomic<bool> stopping{false};
    int port = 0;

private:
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> targets;
};
