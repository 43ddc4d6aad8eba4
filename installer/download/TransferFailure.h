#pragma once

#include <string>

#include "common/messagestore/Said.h"
#include "installer/download/CurlLibrary.h"

// Why a try of a transfer failed, in the operator's words: libcurl's own sentences are
// English whatever the run's language, so a CURLcode is said by a text of the catalogue
// instead, filled with what the operator can check (the host and its port, the time
// limit that ran out, the status the server gave). libcurl's sentence goes to the
// debug log only, for whoever reads the developer's lines.
struct TransferPlace {
    std::string url;        // the URL the try waited for (after a redirect, the one it led to)
    std::string proxy;      // "host:port" of the run's own proxy; empty without one
    long seconds = 0;       // the time limit that ran out, for a time-out
    long status = 0;        // the HTTP status read, for an error status
    bool answered = false;  // whether the host had begun to answer
    bool refused = false;   // whether the host refused the connection (no proxy between)
};

// The catalogue's text for a try that ended with `result` (not CURLE_OK).
Said transferFailureText(CURLcode result, const TransferPlace& place);

// The text for a try whose host kept silent until the downloader gave it up after
// `seconds`.
Said transferSilenceText(const std::string& url, long seconds);

// The text for a transfer that succeeded with fewer bytes than an earlier try of the
// same file had received.
Said transferShorterText(const std::string& url);

// The line a failed try shows while the next try waits `seconds`: the failure, then
// when it is tried again, each sentence with one full stop.
Said transferRetryText(const Said& failure, long seconds);

// libcurl's own sentence for a failed try, to the debug log.
void logTransferDetail(CURLcode result, const char* errorBuffer);
