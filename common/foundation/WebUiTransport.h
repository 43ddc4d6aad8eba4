#pragma once

#include <chrono>
#include <cstddef>
#include <string>

class TiXmlNode;
class error;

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
    // Server: the payload of the request received by the last wait(). A request that
    // announced more than maxRequestLength was not read: this raises the user-class
    // error requestTooLarge, which the server answers like any refused request; one
    // with more markup than maxRequestMarkup raises requestTooDense before anything
    // parses it.
    std::string getRequest();
    // Server: prints the document without indentation and sends it as the answer. The
    // answer is not logged here: only its sender knows what in it is secret.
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
    // The largest request the server reads; a request announcing more is refused
    // before its payload is read. The largest request a page makes is a form's, and the
    // page server takes a form body of at most 1 MiB. A browser posts every byte XML
    // would escape percent-encoded, as three bytes, which the request writes in at most
    // six ("%22" as "&quot;"): the settings page's values take at most twice their room
    // in the body, 2 MiB. The components page posts each component's id twice (in its
    // product's list and in the name of its state's field) with its state, at least
    // sixteen bytes a component for ids of three bytes, and writes
    // `<component id=".." state=".." />`, thirty-six bytes for the same: a whole body
    // of components makes some 2.3 MiB. The page server refuses to build a larger
    // request with the same error.
    static const std::size_t maxRequestLength;
    // The most elements and attributes a request may hold, counted as its "<" and "="
    // bytes (markupCount): the reader spends some two hundred bytes on each whatever its
    // length, so a request of nothing but empty elements would cost its reader fifty
    // times its own length. The densest form, the components page's, makes three of
    // them for each sixteen bytes posted: some 200,000 for a whole body.
    static const std::size_t maxRequestMarkup;
    static std::size_t markupCount(const std::string& text);
    // The errors of a request over maxRequestLength and over maxRequestMarkup.
    static error requestTooLarge();
    static error requestTooDense();

    // Internal seam for tests: the wait limit (1,800 seconds unless changed).
    static void setWaitLimitForTesting(std::chrono::milliseconds limit);

private:
    static void release();
};
