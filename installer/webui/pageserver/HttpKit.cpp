#include "installer/webui/pageserver/HttpKit.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/TlsLibraries.h"

namespace pageserver {
namespace {

void say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// Why a port cannot be opened, found the way the listener would open it.
std::string portProblem(const std::string& address, int port) {
    UniqueFd probe(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!probe) return std::strerror(errno);
    const int on = 1;
    ::setsockopt(probe.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<std::uint16_t>(port));
    if (address.empty() || ::inet_pton(AF_INET, address.c_str(), &sin.sin_addr) != 1) sin.sin_addr.s_addr = INADDR_ANY;
    if (::bind(probe.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) return std::strerror(errno);
    if (::listen(probe.get(), 1) != 0) return std::strerror(errno);
    return "unknown error";
}

int initTls(void* sslContext, void* userData) {
    const auto* tls = static_cast<const TlsSettings*>(userData);
    return configureTlsContext(sslContext, *tls) ? 1 : -1;
}

int logMessage(const mg_connection*, const char* message) {
    Log(Log::debug) << "page server: " << message;
    return 1;
}

// The status code of a response written by hand, for the library's bookkeeping.
int statusOf(const HandlerArg& arg) {
    if (arg.written < 12) return 200;
    const int code = std::atoi(std::string(arg.out.data() + 9, 3).c_str());
    return code >= 100 && code <= 999 ? code : 200;
}

}  // namespace

HttpKit::Options HttpKit::parseArguments(const std::vector<std::string>& arguments) {
    Options result;
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        if (name == "-ports")
            result.ports = value;
        else if (name == "-ssl_cert")
            result.tls.certificatePath = value;
        else if (name == "-ssl_protocols")
            result.tls.protocols = value;
        else if (name == "-ssl_ciphers")
            result.tls.ciphers = value;
        else if (name == "-ssl_cipher_server_preference")
            result.tls.serverPreference = value;
    }
    return result;
}

std::vector<HttpKit::PortEntry> HttpKit::parsePorts(const std::string& ports) {
    std::vector<PortEntry> entries;
    std::size_t pos = 0;
    while ((pos = ports.find_first_not_of(" ,", pos)) != std::string::npos) {
        const std::size_t end = std::min(ports.find_first_of(" ,", pos), ports.size());
        const std::string entry = ports.substr(pos, end - pos);
        pos = end;
        entries.push_back({std::atoi(entry.c_str()), entry.back() == 's'});
    }
    return entries;
}

HttpKit::HttpKit(const std::vector<std::string>& arguments, std::string listenAddress)
    : options(parseArguments(arguments)), listenAddress(std::move(listenAddress)) {}

HttpKit::~HttpKit() { finish(); }

bool HttpKit::start() {
    const std::vector<PortEntry> ports = parsePorts(options.ports);
    std::string listening;
    bool anyTls = false;
    for (const PortEntry& entry : ports) {
        if (entry.tls && options.tls.certificatePath.empty()) {
            say("cannot add SSL socket, please specify certificate file");
            return false;
        }
        anyTls = anyTls || entry.tls;
        if (!listening.empty()) listening += ",";
        if (!listenAddress.empty()) listening += listenAddress + ":";
        listening += std::to_string(entry.port) + (entry.tls ? "s" : "");
    }
    unsigned features = 0;
    if (anyTls) {
        std::string reason;
        if (!loadTlsLibraries(reason)) {
            say(reason);
            say("SSL_CTX_new error");
            return false;
        }
        features |= MG_FEATURES_TLS;
    }
    if (mg_init_library(features) == 0 && anyTls) {
        say("SSL_CTX_new error");
        return false;
    }

    mg_callbacks callbacks{};
    callbacks.log_message = logMessage;
    if (anyTls) callbacks.init_ssl = initTls;
    // Several workers, so that a client that sends slowly or not at all holds only its
    // own; the handlers themselves still run one at a time (handlerLock).
    const char* config[] = {"listening_ports", listening.c_str(), "num_threads", "8", "enable_keep_alive", "no",
                            "request_timeout_ms", "30000", nullptr};
    mg_init_data init{&callbacks, &options.tls, config};
    char errorText[256] = "";
    mg_error_data errorData{nullptr, errorText, sizeof errorText};
    context = mg_start2(&init, &errorData);
    if (context == nullptr) {
        Log(Log::debug) << "page server start: " << errorText;
        // The TLS texts have been printed by initTls; a listener is what is left.
        if (std::strstr(errorText, "port") != nullptr || std::strstr(errorText, "listen") != nullptr ||
            std::strstr(errorText, "bind") != nullptr) {
            for (const PortEntry& entry : ports) {
                say("open_listening_port(" + std::to_string(entry.port) +
                    "): " + portProblem(listenAddress, entry.port));
                say("cannot open port " + std::to_string(entry.port));
                break;
            }
        } else if (!anyTls) {
            say("cannot allocate shttpd context");
        }
        return false;
    }
    mg_set_request_handler(context, "/", dispatch, this);
    return true;
}

void HttpKit::registerUri(const std::string& uri, Handler handler) {
    std::lock_guard<std::mutex> guard(tableLock);
    handlers[uri] = std::move(handler);
}

int HttpKit::listeningPort() const {
    if (context == nullptr) return 0;
    mg_server_port ports[4];
    const int n = mg_get_server_ports(context, 4, ports);
    return n > 0 ? ports[0].port : 0;
}

void HttpKit::finish() {
    if (context != nullptr) mg_stop(context);
    context = nullptr;
}

int HttpKit::dispatch(mg_connection* connection, void* self) { return static_cast<HttpKit*>(self)->serve(connection); }

int HttpKit::serve(mg_connection* connection) {
    const mg_request_info* info = mg_get_request_info(connection);
    const std::string path = info->local_uri ? info->local_uri : "";
    Handler handler;
    {
        std::lock_guard<std::mutex> guard(tableLock);
        const auto found = handlers.find(path);
        if (found == handlers.end()) return 0;  // the library answers unknown paths itself
        handler = found->second;
    }
    auto arg = std::make_unique<HandlerArg>();
    arg->method = info->request_method ? info->request_method : "";
    arg->path = path;
    arg->hasQuery = info->query_string != nullptr;
    arg->query = info->query_string ? info->query_string : "";
    arg->https = info->is_ssl != 0;
    for (int i = 0; i < info->num_headers; ++i)
        arg->headers.emplace(info->http_headers[i].name ? info->http_headers[i].name : "",
                             info->http_headers[i].value ? info->http_headers[i].value : "");

    // The body is read here, outside the lock: a client that sends slowly keeps only
    // its own thread waiting.
    if (info->content_length > static_cast<long long>(maxBodyLength)) {
        const char refusal[] = "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\n\r\n";
        mg_write(connection, refusal, sizeof refusal - 1);
        return 413;
    }
    char buffer[16384];
    for (;;) {
        const int n = mg_read(connection, buffer, sizeof buffer);
        if (n <= 0) break;
        arg->body.append(buffer, static_cast<std::size_t>(n));
        if (arg->body.size() > maxBodyLength) {
            const char refusal[] = "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\n\r\n";
            mg_write(connection, refusal, sizeof refusal - 1);
            return 413;
        }
    }

    {
        std::lock_guard<std::mutex> guard(handlerLock);
        try {
            handler(*arg);
        } catch (const error& e) {
            Log(Log::error) << "ERROR: page " << path << ": " << e.getMessage();
            arg->written = 0;
            writeInternalErrorPage(*arg, escapeHtmlLines(e.getMessage()));
        } catch (const std::exception& e) {
            Log(Log::error) << "ERROR: page " << path << ": " << e.what();
            arg->written = 0;
            writeInternalErrorPage(*arg, escapeHtmlLines(e.what()));
        } catch (...) {
            Log(Log::error) << "ERROR: page " << path << ": unknown exception";
            arg->written = 0;
            writeInternalErrorPage(*arg, "Unknown exception.");
        }
    }
    if (arg->written > 0) mg_write(connection, arg->out.data(), arg->written);
    return statusOf(*arg);
}

}  // namespace pageserver
