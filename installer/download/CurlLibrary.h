#pragma once

// libcurl's entry points, opened the first time a run downloads. A run from a local
// catalogue, the version, help and the status query never download, and libcurl
// with the libraries it pulls in (TLS, LDAP, Kerberos, HTTP/2, SSH...) is most of
// what loading the program costs; so it is not linked, only opened here by the
// soname the build found.
//
// The types and option names come from libcurl's own header; each entry has the
// type of the function it stands for, so a mismatch is a compile error.

#include <curl/curl.h>

struct CurlLibrary {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_reset) easy_reset;
    decltype(&::curl_share_init) share_init;
    decltype(&::curl_share_setopt) share_setopt;
    decltype(&::curl_share_cleanup) share_cleanup;
};

// The process's one table, libcurl opened and globally initialised on the first
// call. When the library or one of its functions is missing, raises "err_curl_init"
// followed by the loader's reason, which names the library; the next call tries
// again.
const CurlLibrary& curl_library();

// Sets an option on a handle; a refusal is the installer's own set-up fault and
// raises "err_curl_setup".
[[noreturn]] void throw_curl_setup_error();
template <typename T>
void set_curl_option(CURL* handle, CURLoption option, T value) {
    if (curl_library().easy_setopt(handle, option, value) != CURLE_OK) throw_curl_setup_error();
}
