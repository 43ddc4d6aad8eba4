#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "installer/download/CurlLibrary.h"
#include "installer/download/SilentHosts.h"

// The host one try of a transfer waits for: the address its connection went to,
// and how long the host has kept silent. The silence is counted from the opening of
// the socket for the connect (on a connection taken from a pool, from the request
// going out), so that a host that drops the connection attempt, or takes it and
// never finishes the TLS handshake, is as silent as one that takes the request and
// sends nothing back; the first line of an answer ends it. Each request of a try
// waits for its own answer: one that follows a redirect, or asks again with
// credentials, starts a silence of its own, so that a mirror's quick 302 does not
// stand for the silent host it leads to. A proxy's answer to the tunnel it opens is
// the proxy's, not the host's, and is not taken for one. After
// `downloader_internal::timing().silenceSeconds` of silence, on that timing's clock,
// the host is given up. Every transfer of the installer watches its host through it,
// so each gives a silent host up alike.
class HostWatch {
public:
    // Opens the transfer's sockets through this watch (close-on-exec, so that a
    // child started while a download runs on another thread does not inherit the
    // connection), has it told when a request is about to go out, and keeps a
    // proxy's own answer from the header callback. The watch must outlive the
    // transfer's use of the handle.
    void attach(CURL* handle);
    // A new try: no address, no clock, no answer yet.
    void reset();

    // From the transfer's header callback: any line of the host's answer (its status
    // line first) shows the host answers, and a slow answer is no silence.
    void answered() { hasAnswered = true; }
    // Whether the silence has run out, for the transfer's progress callback to end
    // the try; once it has, it stays so until the next try.
    bool ranOut();
    // The whole seconds the host has kept silent so far; 0 before its connect and
    // once it has answered.
    long silentSeconds() const;
    // Whether the try failed for the host's silence: ours ran out, or a libcurl
    // time-out (the connect's, or a transfer too slow from its start) came before
    // any answer.
    bool silent(CURLcode result) const;
    // Whether the host of the try's last request has begun to answer.
    bool hasAnswer() const { return hasAnswered; }
    // Why a try given up on the silence failed, in the catalogue's words for a
    // time-out (the host it waited for, `asked` before the first request); none
    // when the silence did not run out.
    std::optional<Said> silenceReason(const std::string& asked) const;
    // The address the try's connection went to, as error texts name it; the
    // catalogue's word for an unknown address before a connection was opened.
    std::string peerAddress() const;
    // "host:port" of the request the try waits for now: after a redirect, the host
    // it led to. Empty before the first request.
    const std::string& awaitedHost() const { return awaited; }
    // The URL of that request; the URL asked for before the first request.
    std::string awaitedUrl(const std::string& asked) const { return awaitedAt.empty() ? asked : awaitedAt; }

    // A try that failed for its host's silence, or because its host could not be
    // reached: the host that kept silent is added to the record, and its later URLs
    // are not asked. A mirror that answered with a redirect to it answered: it is
    // asked again for the next file.
    void rememberSilence(SilentHosts& hosts, const std::string& url, const SilentHosts::Failure& failure) const;
    // The record a redirect is checked against: a request that would go to a host of
    // it is not made, and the try fails at once for that host (`refusedHost`).
    void consult(const SilentHosts* hosts) { known = hosts; }
    // The URL of the request not made because its host is in the record; empty when
    // every request was made.
    const std::string& refusedUrl() const { return refused; }

    // The header and progress callbacks of a transfer that needs nothing else of
    // them, their data the watch.
    static size_t onHeader(char* data, size_t size, size_t count, void* watch);
    static int onTransferInfo(void* watch, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

private:
    static curl_socket_t onOpenSocket(void* watch, curlsocktype purpose, struct curl_sockaddr* address);
    static int onRequestReady(void* watch, char* peer, char* local, int peerPort, int localPort);
    // A new request of the try: its silence starts now, unless it has started
    // already for this request.
    void requestBegins();
    // The URL the transfer asks now (after a redirect, the one it led to); empty
    // before its first request.
    std::string effectiveUrl() const;

    CURL* transfer = nullptr;
    std::string peer;  // empty: no connection yet
    std::string awaited;
    std::string awaitedAt;
    const SilentHosts* known = nullptr;
    std::string refused;
    bool started = false;
    std::chrono::steady_clock::time_point startedAt;
    bool hasAnswered = false;
    bool expired = false;
};
