#pragma once

// The shared libraries only the page server uses (TLS and crypto for HTTPS and the
// self-signed certificate, PAM for the password login). The program does not link
// them: every mode would map them and the dynamic loader relocate them at each start,
// and most runs never serve the wizard. The build gives each function the page
// server calls from them a stub of its own name (cmake/WebLibraryStubs.cmake), bound
// here when the libraries are opened.

#include <string>

namespace pageserver::kit {

// Opens the libraries and binds every stub, once per process; the next call after a
// failure tries again. Called where the page server's work begins (the launcher
// before it forks, the certificate, the server itself), so that a missing library is
// an error of the run: "Can't start build-in web-server: it needs <soname>: <the
// loader's reason>". A stub called before this happened binds itself the same way,
// and ends the process with that text when it cannot.
void load_web_libraries();

// Internal seam for tests: opens `soname` in place of the library at `position`
// (0 TLS, 1 crypto, 2 PAM) the next time the libraries are opened; returns the
// soname it replaces.
std::string set_web_library_soname_for_testing(int position, const std::string& soname);

}  // namespace pageserver::kit
