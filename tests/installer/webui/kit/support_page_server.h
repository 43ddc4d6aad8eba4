#pragma once

// A page server running as the installer runs it (a child forked by the launcher) on
// 127.0.0.1 and a port the system picks, a back end that answers its requests over the
// local socket in a private /tmp, and the HTTP clients the tests talk to it with.

#include <sys/socket.h>

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pagetest {

// Makes /tmp private to this test program (the back end's socket has a fixed path).
void privateTmp();

// Answers the page server as the installer's back end would for the requests the core
// pages make: the current page is "summary", language switches and resets are ok.
// Runs on a thread of its own and records every request.
class FakeBackend {
public:
    void start();
    void stop();
    std::vector<std::string> requests();
    std::string currentPage = "summary";

private:
    void serve(std::promise<void>& listening);
    std::thread thread;
    std::mutex lock;
    std::vector<std::string> received;
};

struct HttpResponse {
    int status = 0;
    std::string statusLine;
    std::multimap<std::string, std::string> headers;  // names lower-cased
    std::string body;
    std::string raw;
    std::string header(const std::string& name) const;
};

// Sends the bytes as they are and reads the answer to the end of the connection; to
// 127.0.0.1, or to the address given ("::1").
HttpResponse rawRequest(int port, const std::string& request, const std::string& address = "127.0.0.1");
HttpResponse get(int port, const std::string& target, const std::string& cookie = std::string());
HttpResponse post(int port, const std::string& target, const std::string& body,
                  const std::string& cookie = std::string());
HttpResponse parseResponse(const std::string& raw);

// The value of the cookie `name` a response sets, or empty.
std::string cookieOf(const HttpResponse& response, const std::string& name);
// The session id a response sets, or empty.
std::string sessionCookieOf(const HttpResponse& response);

// Runs curl with these arguments (quoted here) and returns its standard output.
std::string curl(const std::vector<std::string>& arguments, int* exitCode = nullptr);

// The socket address of an IPv4 or IPv6 address text and a port; its length, or 0 when
// the text is no address.
socklen_t socketAddress(const std::string& address, int port, sockaddr_storage& where);

// A connected socket to 127.0.0.1:port, or to the address given (owned by the caller).
int connectTo(int port, const std::string& address = "127.0.0.1");

// A connection to 127.0.0.1:port from a loopback address of the test's choosing
// (127.x.y.z), or to [::1]:port from an IPv6 address the test gave its loopback; -1
// when it cannot connect. The server limits open connections per client address, so a
// test that needs more clients at once than that gives each an address of its own.
int connectFrom(const std::string& from, int port);
HttpResponse getFrom(const std::string& from, int port, const std::string& target);
// rawRequest from such an address (an empty response when it cannot connect).
HttpResponse rawRequestFrom(const std::string& from, int port, const std::string& request);

// Gives the loopback device of the test's own network these IPv6 addresses (each a
// /64); empty when done, otherwise what failed.
std::string addLoopbackAddresses(const std::vector<std::string>& addresses);

// The cookies a response sets, as a browser sends them back ("a=1; b=2"); the values
// given replace those of the same names in `cookies` (a header of the same form).
std::string cookiesAfter(const std::string& cookies, const HttpResponse& response);

}  // namespace pagetest
