#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/download/DownloadProgressRenderer.h"
#include "installer/download/Downloader.h"

class ConnectionPool;
class SilentHosts;

// Raises "err_unsafe_file_path" for an absolute path or one with a ".." component:
// a name from the catalogue that would lead outside the source or the target.
void refuseUnsafePath(const std::string& path);

// Raises "err_unsafe_file_path" unless name can only ever be one file name in the
// folder it is put in: not empty, not "." or "..", without "/" and without control
// characters. For the ids of products, releases and builds that name files.
void refuseUnsafeFileName(const std::string& name);

// Turns a request for a catalogue file into a local path: the source's own file for
// a local source, else a download from the mirrors into the target directory,
// checked against its MD5 sum and skipped when a file with that sum is there already.
// The files it downloads one after another from one server share a connection; a
// host that did not answer for one file is not asked for the next, by this fetcher
// or any copy of it.
class FileFetcher {
public:
    FileFetcher(const std::string& sourceUrl, const std::string& targetDir,
                const DownloadPolicy& downloads = DownloadPolicy());
    // A copy shows its progress through a renderer of its own, and keeps connections
    // of its own: it may fetch on another thread at the same time. It shares the
    // record of the hosts that did not answer: they belong to the run.
    FileFetcher(const FileFetcher& other);
    FileFetcher& operator=(const FileFetcher& other);

    void setSubdirsOffset(const std::string& offset);
    void setAuth(const std::string& user, const std::string& password);

    // path is relative to the mirrors (after the offset); md5 is 32 lower-case
    // hexadecimal digits or empty; localName, when given, names the file under the
    // target directory instead of the relative path.
    std::string getFile(const std::string& path, const std::string& md5 = std::string(),
                        const std::string& localName = std::string());
    // The same with one try and no waits: for a fallback file on a host that has just
    // not answered for another file.
    std::string getFileTriedOnce(const std::string& path);

    const std::vector<std::string>& getMirrors() const { return mirrors; }
    const std::string& getSource() const { return source; }
    const std::string& getTargetDir() const { return targetDir; }
    const std::string& getSubdirsOffset() const { return subdirsOffset; }
    const std::shared_ptr<DownloadProgressRenderer>& getRenderer() const { return renderer; }
    const DownloadPolicy& getDownloadPolicy() const { return downloads; }

private:
    std::string fetch(const std::string& path, const std::string& md5, const std::string& localName, bool once);

    std::vector<std::string> mirrors;
    std::string source;
    std::string targetDir;
    std::string subdirsOffset;
    std::string user;
    std::string password;
    DownloadPolicy downloads;
    std::shared_ptr<DownloadProgressRenderer> renderer;
    std::shared_ptr<ConnectionPool> connections;
    std::shared_ptr<SilentHosts> silentHosts;
};
