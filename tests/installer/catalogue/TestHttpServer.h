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

    // Lets a stalling handler end once the test is over.
    std::atomic<bool> stopping{false};
    int port = 0;

private:
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> targets;
};
