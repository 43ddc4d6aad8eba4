#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"

class TiXmlElement;
namespace tinybind {
class Document;
}

namespace pageserver {

// The lock the pages run under (PageServerState's, taken by StateLock). The one who
// holds it is known, so that a page can let it go while it waits for the back end and
// take it again for the rest of its work: a back end that is slow to answer, or does
// not answer at all, then holds up only the pages that ask it.
class PagesLock {
public:
    void lock() {
        mutex.lock();
        holder = std::this_thread::get_id();
    }
    void unlock() {
        holder = std::thread::id();
        mutex.unlock();
    }
    bool heldHere() const { return holder == std::this_thread::get_id(); }

private:
    std::mutex mutex;
    std::atomic<std::thread::id> holder{};
};

// Raised by the back end's requests, instead of an error the page would show in its
// error block, when the installer cannot be reached or did not answer in time: the
// page server answers the page with the page that says the installer stopped
// (writeInstallerStopped). Not an `error`, so that no page takes it for one of the
// back end's answers; its text says why, for the log.
struct InstallerNotAnswering : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The page server's side of the exchange with the installer process: one XML request
// per connection on the local socket, one XML answer.
class Backend {
public:
    using Sender = std::function<std::string(const std::string&)>;
    // Sends through the local socket's transport, opened at the first request.
    Backend();
    // Internal seam for tests: the exchange itself.
    explicit Backend(Sender sender);

    // The exchange itself, made outside the pages' lock (see letGoWhileAsking) and one
    // at a time: the back end answers one request after the other, and a page that cannot
    // have its turn within the connection's deadline is told the installer does not
    // answer, rather than holding its worker behind a request that does not end. Raises
    // InstallerNotAnswering when the installer is gone or silent.
    std::string sendToBackend(const std::string& request);

    // While a page asks the back end it lets the pages' lock go, when it holds it; once
    // the answer is in and the lock taken again, restore (made by remember, under the
    // lock, before) puts back what other pages may have changed meanwhile.
    using Remember = std::function<std::function<void()>()>;
    void letGoWhileAsking(PagesLock* lock, Remember remember);
    // The installer process this page server was forked from: once this process has
    // another parent, the installer has ended. 0: not known (a page server run inside a
    // test program).
    void setInstallerProcess(pid_t pid) { installerPid = pid; }
    // Whether the installer is known to have ended: its process is gone, or nobody
    // listened on its socket at the last request. A back end that only did not answer
    // in time may still be at work, and is not taken for gone.
    bool installerGone() const;

    // Asks the back end and handles what every page handles alike: a malformed answer,
    // status "error" (raised), "bad_page" (a 303 to the current page), and for a form
    // post (postHandler given, method POST) "ok" (a 303 to the current page; status
    // "redirect") and "bad_values" (a warning). Returns the root's first child element
    // for "ok", "warning" and "bad_values", otherwise nullptr.
    using PostHandler = std::function<std::string(kit::HandlerArg&)>;
    TiXmlElement* requestBackend(kit::HandlerArg& arg, tinybind::Document& document, const std::string& request,
                                 std::string& status, std::vector<PageMessage>& warnings,
                                 const PostHandler& postHandler = PostHandler());

    // The URL of the page the installer is at ("/summary.html" when in doubt).
    std::string currentPageUrl();
    void redirectToCurrentPage(kit::HandlerArg& arg);

    // Switches both processes to a language of the language table; any other name is
    // refused (false) and changes nothing.
    bool switchLocale(const std::string& name);
    // The query parameter "locale", when present and not empty.
    void applyQueryLocale(kit::HandlerArg& arg);
    // The page server's texts for a browser not logged in: in the language it chose on
    // the login page, otherwise in the one the page server started with; never in one
    // another browser chose and logged in with.
    void showLocaleOf(const std::string& chosen);
    // The page server's texts for the logged-in browser: in the installer's language.
    void showInstallerLocale();
    // Whether the name is a language of the language table.
    static bool isLocale(const std::string& name);

private:
    Sender sender;
    PagesLock* pagesLock = nullptr;
    Remember remember;
    pid_t installerPid = 0;
    std::atomic<bool> nobodyListened{false};
    // The back end's turn: one exchange at a time.
    std::timed_mutex turn;
    bool installerEnded() const;
    std::string exchange(const std::string& request);
    // The installer's language as both processes have it; empty until first needed.
    std::string installerLocale;
    // The language the page server started with.
    std::string startLocale;
    // The name the message store was last built for here, as asked: the store records
    // another spelling ("de_DE.UTF-8" for "de_DE", or "C" where the system lacks the
    // locale), and building it anew on every request costs log lines each time.
    std::string shownLocale;
    void show(const std::string& name);
};

// Whether the answer is well formed with a status a page can show; otherwise errorText
// says why.
bool checkBackendReply(const std::string& answer, std::optional<Said>& errorText, std::string& status);

// The request documents the page server builds itself, through the XML writer: no text
// from a request is ever pasted into them.
std::string commandRequest(const char* command);
std::string setLocaleRequest(const std::string& localeName);
// The get_releases_list request of the summary and selection pages.
std::string releasesListRequest(const std::string& sessionId);
// The root of a form's request: `request` with its `command`; the page adds its
// elements and prints it with printRequest. The root owns them from the start, so a
// form refused half-way (a list that is no list) leaves nothing behind.
std::unique_ptr<TiXmlElement> newRequestRoot(const char* command);
// The one printer of every request: the document (taking root) printed compactly on
// one line after its XML declaration, then one line feed. A request longer than the
// back end reads is refused (WebUiTransport::requestTooLarge).
std::string printRequest(std::unique_ptr<TiXmlElement> root);
// Adds what an element of a form's request takes from the form (its name and its
// attributes) to taken, and refuses the form once the total passes what the back end
// reads: fields read again and again (a product listed many times, names that meet
// after their "_") must not make the page server build without end.
void countFormBytes(const TiXmlElement& element, std::size_t& taken);

// The page-id table of the installer's pages.
std::string pageUrlOf(const std::string& pageId);

}  // namespace pageserver
