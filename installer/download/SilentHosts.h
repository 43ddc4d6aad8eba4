#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "common/messagestore/Said.h"
#include "installer/download/DownloadTiming.h"

// The hosts of one run that did not answer (nothing came back before the silence
// ran out, or the connection could not be made at all), by host and port. A later
// file from one of them fails at once, saying so, with the cause its host gave
// before, instead of waiting the whole silence, or the connect time-out, out again.
// Shared by the copies of a file fetcher, which may download on two threads at once.
class SilentHosts {
public:
    // How the host failed, to fail the later files of it the same way.
    struct Failure {
        DownloadCause cause = DownloadCause::hostSilent;
        std::string peerAddress;  // as the first error named it
        Said reason;              // the catalogue's words for the failure (TransferFailure.h)
        bool statusRead = false;  // whether that error was an http_error, with...
        long status = 0;          // ... this status (0: no answer)
    };

    // "host:port" of an absolute URL, the scheme's port when it names none, the host
    // in lower case; empty when the URL has no host (a local path).
    static std::string hostOf(const std::string& url);

    // Only a host that did not answer is kept: any other failure may pass.
    void remember(const std::string& url, const Failure& failure);
    std::optional<Failure> find(const std::string& url) const;
    // Why a URL whose host is not asked again fails, in the operator's words; the
    // debug log notes it too.
    static Said notAskedAgain(const std::string& url);

private:
    mutable std::mutex lock;
    std::map<std::string, Failure> hosts;
};
