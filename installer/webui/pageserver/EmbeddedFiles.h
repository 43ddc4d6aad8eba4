#pragma once

#include <cstddef>
#include <vector>

namespace pageserver {

// A file of the web wizard compiled into the program: the static assets the browser
// fetches by their address, and the page templates, which reach it only through their
// pages. No web file is ever read from disk.
struct EmbeddedFile {
    const char* path;             // "/images/ok.png"; templates by bare name, "login.html"
    const unsigned char* bytes;
    std::size_t size;
    const char* contentType;      // nullptr for a template
};

// The assets in the order they are registered.
const std::vector<EmbeddedFile>& staticAssets();
// A template or an asset by its name; raises the internal error for a name the build
// did not embed (a page of ours naming a template we do not have).
const EmbeddedFile& embeddedFile(const char* name);

}  // namespace pageserver
