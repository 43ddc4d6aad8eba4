#pragma once

#include <atomic>
#include <string>

#include "installer/download/FileFetcher.h"

// Watches one catalogue file for the length of an installation: the file is
// fetched when the guard is made and fetched again when it ends; a changed MD5
// sum means the vendor published a new build meanwhile, which the operator is told.
class ProductInf3FileGuard {
public:
    // Fetches the file through a copy of the fetcher; a sum that cannot be
    // computed raises "err_md5_pre".
    ProductInf3FileGuard(const FileFetcher& fetcher, const std::string& fileName);
    // The end check; never lets an exception out.
    ~ProductInf3FileGuard();
    ProductInf3FileGuard(const ProductInf3FileGuard&) = delete;
    ProductInf3FileGuard& operator=(const ProductInf3FileGuard&) = delete;

    const std::string& getLocalPath() const { return localPath; }
    const std::string& getChecksum() const { return checksum; }

    // Set by any guard that saw its file change; never cleared.
    static std::atomic<bool> newBuildAvailable;

private:
    void checkForNewBuild();

    FileFetcher fetcher;
    std::string fileName;
    std::string localPath;
    std::string checksum;
    // Exceptions on their way up when the guard was made: an end check that finds
    // more skips the download, since the run is failing and must not wait on the network.
    int uncaughtAtStart;
};
