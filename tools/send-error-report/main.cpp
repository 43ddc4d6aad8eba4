// send-error-report: delivers one error report of the installer to the vendor.
//
//   send-error-report install [--version PRODUCT_VERSION] [--report-address URL]
//
// Reads the report document from standard input and posts it over HTTPS. The
// installer starts it in the background with its output discarded, so the exit
// status is for whoever runs it by hand: 0 delivered, 1 bad usage or no document,
// 2 not delivered.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "messages/Addresses.h"

namespace {
int usage() {
    std::cerr << "usage: send-error-report install [--version PRODUCT_VERSION] [--report-address URL] < report.xml\n";
    return 1;
}

// The answer's body is of no interest; reading it keeps it off standard output.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "install") != 0) return usage();
    std::string productVersion;
    std::string address = OM_ERROR_REPORT_URL;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--version" || arg == "--report-address") && i + 1 < argc) {
            (arg == "--version" ? productVersion : address) = argv[++i];
        } else {
            return usage();
        }
    }
    const std::string document((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (document.empty()) {
        std::cerr << "send-error-report: no report on standard input\n";
        return 1;
    }

    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return 2;
    CURL* curl = curl_easy_init();
    if (!curl) return 2;
    struct curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/xml; charset=UTF-8");
    if (!productVersion.empty()) headers = curl_slist_append(headers, ("X-Product-Version: " + productVersion).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, document.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(document.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "send-error-report");
    // A report is worth a short wait, never a process that hangs on for ever.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) std::cerr << "send-error-report: " << curl_easy_strerror(rc) << "\n";
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    return rc == CURLE_OK ? 0 : 2;
}
