#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/packages/DownloadProgress.h"
#include "installer/download/DownloadPolicy.h"
#include "installer/download/DownloadTiming.h"

// A download that failed after its tries, with the cause of its last try.
class download_error : public error {
public:
    explicit download_error(const ErrorKind& kind) : error(kind) {}

    DownloadCause cause = DownloadCause::other;
    // The host did not answer earlier in the run, and was not asked this time.
    bool notAsked = false;
    // The URL the last try waited for: after a mirror's redirect, the one it led to.
    std::string awaitedUrl;
};

// A download that failed with an HTTP answer (code 0: no answer arrived). The
// driver looks at url and code to tell the operator which mirror refused what.
class http_error : public download_error {
public:
    explicit http_error(const ErrorKind& kind) : download_error(kind) {}

    std::string url;
    std::int64_t code = 0;
};

// The connections, name lookups and TLS sessions that the downloaders of one owner
// keep between files, so that files fetched one after another from one server travel
// over one connection instead of opening a new one each. libcurl does not support one
// connection cache in use on two threads at once: an owner whose downloads may run on
// two threads at the same time gives each its own pool.
class ConnectionPool;
std::shared_ptr<ConnectionPool> makeConnectionPool();

class SilentHosts;

// Fetches one path, relative to an ordered list of mirrors, into a stream: a
// bounded number of retries with growing waits, rotation over the mirrors, removal
// of mirrors that refuse the file for good or stay silent until the time-out (each
// try of theirs would cost the whole time-out again), progress through two shared
// values (the label of the bytes names the host a try has waited on for a while,
// and the seconds it may still take).
// One downloader serves one file; given a pool, it takes its connection from there
// and leaves it there, else its connection closes with the downloader.
class Downloader {
public:
    using Value = ProgressValue<unsigned long>;

    static std::unique_ptr<Downloader> create(const std::string& target, const DownloadPolicy& settings,
                                              std::shared_ptr<ConnectionPool> pool = nullptr);
    virtual ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void addMirror(const std::string& base);
    // One try only, without waits: for a file whose host has just been seen not to
    // answer, so that it does not cost a second cycle of waits.
    void setSingleTry() { singleTry = true; }
    void setAuth(const std::string& user, const std::string& password);
    // The run's record of hosts that did not answer: a mirror on one of them is not
    // asked, and one found not to answer now is added to it.
    void rememberSilentHostsIn(std::shared_ptr<SilentHosts> hosts) { silentHosts = std::move(hosts); }
    // Drops the mirrors on hosts of that record; when none is left, raises at once,
    // without a connection, that the last of their hosts did not answer earlier in
    // the run. The download does so itself; a caller that shows the file's progress
    // asks first, so that a file never asked shows no line.
    void skipSilentHosts();

    // Writes the whole file into the stream from its current put position, or raises.
    virtual void download(std::ostream& stream) = 0;
    // Creates the parent directories, writes the file (truncating it) and closes it.
    void downloadToFile(const std::string& path);

    const std::shared_ptr<Value>& getAttempts() const { return attempts; }
    const std::shared_ptr<Value>& getBytes() const { return bytes; }
    const std::vector<std::string>& getMirrors() const { return mirrors; }
    const std::string& getTarget() const { return target; }

protected:
    Downloader(const std::string& target, const DownloadPolicy& settings);

    std::string target;
    std::vector<std::string> mirrors;
    std::string user;
    std::string password;
    std::shared_ptr<Value> attempts;
    std::shared_ptr<Value> bytes;
    bool singleTry = false;
    std::shared_ptr<SilentHosts> silentHosts;
    DownloadProxy proxy;
};

// The body of one GET of an absolute http or https URL, bounded to about 1 MiB. A
// host that stays silent (see `Timing::silenceSeconds`) is given up after that
// silence, and for the rest of the process: a later URL of its host and port fails
// at once with the same reason, without a connection. One that answered, if only
// with a refusal, is asked again. Through the run's proxy, as every other download.
std::vector<char> downloadUrl(const std::string& url, const DownloadProxy& proxy);
