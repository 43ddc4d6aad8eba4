#include "support/HttpServer.h"

#include <chrono>

namespace testsupport {

TestHttpServer::TestHttpServer() {
    // As a production server would: without it, an answer on a reused connection
    // waits for the client's delayed acknowledgement of its headers (about 40 ms),
    // which tests and benchmarks would then measure instead of the client.
    server.set_tcp_nodelay(true);
    // Recorded before the answer goes out, so the client never sees an answer
    // whose request is not counted yet.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard<std::mutex> lock(mutex);
        targets.push_back(req.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

TestHttpServer::~TestHttpServer() { stop(); }

void TestHttpServer::start() {
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TestHttpServer::stop() {
    stopping = true;
    if (thread.joinable()) {
        server.stop();
        thread.join();
    }
}

std::string TestHttpServer::base(const std::string& dir) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + dir;
}

std::vector<std::string> TestHttpServer::requests() {
    std::lock_guard<std::mutex> lock(mutex);
    return targets;
}

size_t TestHttpServer::requestCount() { return requests().size(); }

void TestHttpServer::breakOffAfter(httplib::Response& res, const std::string& body, size_t sent,
                                   const char* contentType) {
    res.set_content_provider(body.size(), contentType, [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= sent) return false;
        sink.write(body.data(), sent);
        return true;
    });
}

void TestHttpServer::stallAfter(httplib::Response& res, size_t length, const std::string& first,
                                const char* contentType) {
    res.set_content_provider(length, contentType, [this, first](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) {
            sink.write(first.data(), first.size());
            return true;
        }
        for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
    });
}

}  // namespace testsupport
