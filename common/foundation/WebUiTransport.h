#pragma once

#include <chrono>
#include <string>

class TiXmlNode;

// The local stream socket "/tmp/omnisetup_webui_socket" between the web wizard's
// page server (client) and the installer process (server). One request per
// connection, one answer; both framed as the decimal payload length, a newline and
// the payload, after which the sender shuts down its writing side.
//
// A WebUiTransport is a handle on one process-wide transport: the first handle
// creates it (mode 1 sets up the server at once, mode 0 opens nothing until the
// first request), the last one to go destroys it.
class WebUiTransport {
public:
    enum Mode { client = 0, server = 1 };

    // Raised by wait() when nothing happens for the wait limit (1,800 seconds).
    struct timeout {};

    explicit WebUiTransport(int mode);
    WebUiTransport(const WebUiTransport&);
    WebUiTransport& operator=(const WebUiTransport&) = delete;
    ~WebUiTransport();

    // Server: returns when one complete request has been received.
    void wait();
    // Server: the payload of the request received by the last wait().
    std::string getRequest();
    // Server: prints the document without indentation and sends it as the answer.
    void sendAnswer(const TiXmlNode& document);
    // Client: sends text as one request on a new connection and returns the answer's payload.
    std::string request(const std::string& text);

    class rep {
    public:
        virtual ~rep() {}
        virtual void wait() = 0;
        virtual std::string getRequest() = 0;
        virtual void sendAnswer(const std::string& text) = 0;
        virtual std::string request(const std::string& text) = 0;
    };
    class tcp;

    // Whether buffer holds one whole message: a decimal length (leading white space
    // allowed), one separator character and exactly that many bytes.
    static bool isMessageComplete(const std::string& buffer);

    static const char* const socketPath;  // "/tmp/omnisetup_webui_socket"
    // Requests announcing more payload than this are refused.
    static const unsigned long maxMessageLength;

    // Internal seam for tests: the wait limit (1,800 seconds unless changed).
    static void setWaitLimitForTesting(std::chrono::milliseconds limit);

private:
    static void release();
};
