#pragma once

// Scratch directories and whole-file reads and writes, for tests that need files.

#include <set>
#include <string>

namespace testsupport {

// A private directory under /tmp, named <prefix>-XXXXXX and removed with its contents.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "omnisetup-test");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path;
};

// The whole file, byte for byte; empty when it cannot be read.
std::string readFile(const std::string& path);

void writeFile(const std::string& path, const std::string& text);

// The names of the entries of a directory.
std::set<std::string> filesIn(const std::string& dir);

}  // namespace testsupport
