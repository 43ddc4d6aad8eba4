#include "installer/download/FileFetcher.h"

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/download/SilentHosts.h"
#include "installer/options/SourceUrl.h"

namespace {

std::string withSlash(const std::string& text) {
    if (!text.empty() && text.back() == '/') return text;
    return text + "/";
}

}  // namespace

namespace {

[[noreturn]] void raiseUnsafePath(const std::string& path) {
    error e(ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe});
    e << said(msg::err_unsafe_file_path, path);
    throw e;
}

}  // namespace

// The catalogue names the files; a hostile mirror must not make the installer,
// running as root, read or write outside the source or the target directory.
void refuseUnsafePath(const std::string& path) {
    bool unsafe = !path.empty() && path[0] == '/';
    size_t begin = 0;
    while (!unsafe && begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        if (path.compare(begin, end - begin, "..") == 0 && end - begin == 2) unsafe = true;
        begin = end + 1;
    }
    if (unsafe) raiseUnsafePath(path);
}

// An id from the catalogue that the installer, as root, makes part of a file name
// under a system folder: a "/" or a ".." would place the file elsewhere, and a
// control character would make a name no operator can read back or type.
void refuseUnsafeFileName(const std::string& name) {
    bool unsafe = name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos;
    for (const char c : name) unsafe = unsafe || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    if (unsafe) raiseUnsafePath(name);
}

FileFetcher::FileFetcher(const std::string& sourceUrl, const std::string& target, const DownloadPolicy& settings)
    : source(sourceUrl),
      targetDir(withSlash(target)),
      downloads(settings),
      renderer(DownloadProgressRenderer::create()),
      connections(makeConnectionPool()),
      silentHosts(std::make_shared<SilentHosts>()) {
    mirrors.push_back(urlDirName(sourceUrl));
    DebugLog() << "FileFetcher new object: "
           << "target_dir=" << targetDir << ", "
           << "main_source_url=" << mirrors.front();
}

FileFetcher::FileFetcher(const FileFetcher& other)
    : mirrors(other.mirrors),
      source(other.source),
      targetDir(other.targetDir),
      subdirsOffset(other.subdirsOffset),
      user(other.user),
      password(other.password),
      downloads(other.downloads),
      renderer(DownloadProgressRenderer::create()),
      connections(makeConnectionPool()),
      silentHosts(other.silentHosts) {}

FileFetcher& FileFetcher::operator=(const FileFetcher& other) {
    if (this == &other) return *this;
    mirrors = other.mirrors;
    source = other.source;
    targetDir = other.targetDir;
    subdirsOffset = other.subdirsOffset;
    user = other.user;
    password = other.password;
    downloads = other.downloads;
    renderer = DownloadProgressRenderer::create();
    silentHosts = other.silentHosts;
    return *this;
}

void FileFetcher::setSubdirsOffset(const std::string& offset) {
    if (offset.empty()) return;
    subdirsOffset = withSlash(offset);
    // The offset and the paths come from the catalogue: escaped, they cannot start a log line of their own.
    DebugLog() << "FileFetcher: current subdirs offset is " << escape_control_characters(subdirsOffset);
}

void FileFetcher::setAuth(const std::string& u, const std::string& p) {
    user = u;
    password = p;
}

std::string FileFetcher::getFile(const std::string& path, const std::string& md5, const std::string& localName) {
    return fetch(path, md5, localName, false);
}

std::string FileFetcher::getFileTriedOnce(const std::string& path) { return fetch(path, "", "", true); }

std::string FileFetcher::fetch(const std::string& path, const std::string& md5, const std::string& localName,
                               bool once) {
    DebugLog() << "FileFetcher: get file (" << escape_control_characters(subdirsOffset) << ")/"
           << escape_control_characters(path);
    const std::string rel = subdirsOffset + path;
    refuseUnsafePath(rel);
    std::string name = localName.empty() ? rel : localName;
    refuseUnsafePath(name);
    for (char& c : name)
        if (c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|') c = '_';
    std::string result = targetDir + name;
    std::string toCheck;
    // Open while the file is fetched and verified; it shows "completed" only then.
    std::unique_ptr<DownloadProgressRenderer::FileScope> scope;

    if (!source.empty() && source[0] == '/') {
        result = mirrors.front() + rel;
        toCheck = result;
    } else {
        if (!md5.empty()) {
            DebugLog() << "FileFetcher: calculate md5sum of " << escape_control_characters(result);
            if (get_file_md5(result) == md5) {
                auto kept = DownloadProgressRenderer::beginFile(renderer, rel);
                kept.completed = true;
                return result;
            }
        }
        toCheck = result + ".tmp";
        auto downloader = Downloader::create(rel, downloads, connections);
        for (const auto& mirror : mirrors) downloader->addMirror(mirror);
        downloader->rememberSilentHostsIn(silentHosts);
        // A file whose hosts did not answer earlier in the run is not asked, and
        // shows no line of progress that would never move.
        downloader->skipSilentHosts();
        scope.reset(new DownloadProgressRenderer::FileScope(DownloadProgressRenderer::beginFile(renderer, rel)));
        renderer->attachValues(downloader->getBytes(), downloader->getAttempts());
        if (once) downloader->setSingleTry();
        if (!user.empty()) {
            DebugLog() << "FileFetcher: set auth for downloader: user=" << user;
            downloader->setAuth(user, password);
        }
        try {
            downloader->downloadToFile(toCheck);
        } catch (download_error& e) {
            // The host that kept silent for this file is the source's: what the
            // operator can look at goes with the error, whichever file found it.
            if (e.cause == DownloadCause::hostSilent && !e.notAsked) {
                const std::string silent = SilentHosts::hostOf(e.awaitedUrl);
                // A source that sent the request on at once to a host that kept
                // silent answered: the host it sent it to is the one to look at.
                // The hint stands on the line below the download's failure, in the same line of the error.
                if (silent.empty() || silent == SilentHosts::hostOf(mirrors.front()))
                    e << said_apart(said(msg::err_source_silent, mirrors.front()));
                else
                    e << said_apart(said(msg::err_redirect_silent, mirrors.front(), silent));
            }
            throw;
        }
        downloader.reset();
    }

    if (!fileops::is_file(toCheck)) {
        throw keyed_error(errkind::systemBusy, msg::err_misfile, toCheck);
    }
    if (!md5.empty()) {
        const std::string actual = get_file_md5(toCheck);
        if (actual != md5) {
            DebugLog() << "MD5 mismatch: " << actual;
            throw keyed_error(errkind::system, msg::err_mk5check, toCheck, md5, actual);
        }
    }
    if (toCheck != result) {
        // rename() replaces a file in one step, so a crash never leaves the name
        // without a good copy; only a directory in the way has to go first.
        if (fileops::is_directory(result)) fileops::remove(result);
        fileops::rename(toCheck, result);
    }
    if (scope) {
        scope->completed = true;
        scope->close();
    }
    return result;
}
