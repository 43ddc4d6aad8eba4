/*
 * Builds the XML requests the pages send to the installer process, sends them one at a time, and
 * turns an answer into a status, warnings and a reply element, or into an exception. A page's
 * request runs from requestBackend through sendToBackend, which frees the pages' lock, to
 * exchange, which waits for its turn and uses the transport. What the pages share may change
 * meanwhile, so it is put back before the page goes on. The locale methods keep the installer's
 * language apart from the one the message store shows.
 */
#include "installer/webui/pageserver/BackendRequests.h"

#include <tinyxml.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/protocol/PageServerNames.h"
#include "installer/webui/protocol/ProtocolXml.h"

// The back end's failure as its answer names it: the one place the page server takes a
// text the back end said (SaidSources.h), from the answer as the protocol's reader read it.
std::optional<ReceivedText> backend_failure_message(const ReceivedRoot& answer) {
    const char* message = answer.element() ? answer.element()->Attribute(protocol::errorMessageAttribute) : nullptr;
    if (!message) return std::nullopt;
    return ReceivedText(message);
}

namespace pageserver {

namespace {

// Every failure of a back-end request: the installer may answer the next try.
error backendError(const Said& text) {
    return text_error(ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe},
                      text);
}

// The command element is linked first, so FirstChildElement on a new request root finds it and is
// not null. LinkEndChild hands the raw pointer to the root, which deletes it along with itself.
std::unique_ptr<TiXmlElement> commandElement(const char* command) {
    auto root = std::make_unique<TiXmlElement>(protocol::requestRoot);
    auto* element = new TiXmlElement(protocol::commandElement);
    element->SetAttribute(protocol::commandName, command);
    root->LinkEndChild(element);
    return root;
}

// The three checks every answer passes; no result means the root is usable.
std::optional<Said> rootProblem(TiXmlElement* root) {
    // The order matters: the null test comes before the root is read, and the status test lets
    // callers assign the attribute to a std::string, which must not be built from a null pointer.
    if (root == nullptr) return said(msg::web_err_pl_responce_no_root);
    if (root->ValueStr() != protocol::answerRoot) return said(msg::web_err_pl_responce_wrong_root);
    if (root->Attribute(protocol::statusAttribute) == nullptr) return said(msg::web_err_pl_responce_no_status);
    return std::nullopt;
}

// The back end names every error it answers with: an error without its text is a
// fault of the installer's own protocol. The text is the back end's, said in the run's
// language before it crossed the protocol.
Said backendErrorText(const ReceivedRoot& root) {
    const std::optional<ReceivedText> message = backend_failure_message(root);
    if (!message) {
        DebugLog() << "The back end answered with an error status and no error message";
        throw OM_INTERNAL_ERROR();
    }
    return said_received(*message);
}

bool isKnownLocale(const std::string& name) {
    for (const auto& language : Messages::getLanguageList())
        if (language.second == name) return true;  // (display name, code)
    return false;
}

}  // namespace

std::string printRequest(std::unique_ptr<TiXmlElement> root) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document.LinkEndChild(root.release());
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    document.Accept(&printer);
    // One line and its line feed: the back end's debug log shows each request as one line.
    std::string text = printer.Str() + "\n";
    // The limits are checked on the printed text, because escaping makes it longer than the values
    // put in: an ampersand in an attribute is one byte to countFormBytes but a five-byte entity
    // here.
    if (text.size() > WebUiTransport::maxRequestLength) throw WebUiTransport::requestTooLarge();
    if (WebUiTransport::markupCount(text) > WebUiTransport::maxRequestMarkup) throw WebUiTransport::requestTooDense();
    return text;
}

void countFormBytes(const TiXmlElement& element, std::size_t& taken) {
    // Counts this element's name and attributes, not its children or text. A component element
    // with id "12" and state "on" adds 9 + (2 + 2) + (5 + 2) = 20. The caller keeps taken across
    // all elements of one form, so the throw comes while the tree is still being built.
    taken += element.ValueStr().size();
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        taken += a->NameTStr().size() + a->ValueStr().size();
    if (taken > WebUiTransport::maxRequestLength) throw WebUiTransport::requestTooLarge();
}

std::string commandRequest(const char* command) { return printRequest(commandElement(command)); }

std::unique_ptr<TiXmlElement> newRequestRoot(const char* command) { return commandElement(command); }

std::string setLocaleRequest(const std::string& localeName) {
    std::unique_ptr<TiXmlElement> root = commandElement(protocol::command::setLocale);
    auto* locale = new TiXmlElement(protocol::pageserver::localeElement);
    locale->SetAttribute(protocol::pageserver::localeName, localeName);
    root->LinkEndChild(locale);
    return printRequest(std::move(root));
}

std::string releasesListRequest(const std::string& sessionId) {
    std::unique_ptr<TiXmlElement> root = commandElement(protocol::command::getReleasesList);
    root->FirstChildElement(protocol::commandElement)->SetAttribute("session_id", sessionId);
    return printRequest(std::move(root));
}

std::string pageUrlOf(const std::string& pageId) {
    static const struct {
        const char* id;
        const char* url;
    } pages[] = {
        {"summary", "/summary.html"},
        {"releases", "/iup.html"},
        {"installation-types", "/installation_types.html"},
        {"components", "/select_components.html"},
        {"examine", "/examine.html"},
        {"params", "/cp.html"},
        {"installation", "/install_progress.html"},
        {"update_components", "/update_components.html"},
    };
    for (const auto& page : pages)
        if (pageId == page.id) return page.url;
    return "/summary.html";
}

// A std::function needs a copyable callable, hence the shared_ptr around the transport. The first
// call creates it; exchange makes that call inside its turn, so two threads cannot both create
// one.
Backend::Backend()
    : sender([transport = std::shared_ptr<WebUiTransport>()](const std::string& request) mutable {
          if (!transport) transport = std::make_shared<WebUiTransport>(WebUiTransport::client);
          return transport->request(request);
      }),
      startLocale(Messages::getLocale()) {}

Backend::Backend(Sender sender) : sender(std::move(sender)), startLocale(Messages::getLocale()) {}

// sendToBackend reads both members before it holds any lock of its own, so this has to be called
// before other threads use the backend.
void Backend::letGoWhileAsking(PagesLock* lock, Remember rememberPages) {
    pagesLock = lock;
    remember = std::move(rememberPages);
}

// A process whose parent has ended is given another parent, which the comparison notices. With the
// pid unknown (0) the answer is false, and only nobodyListened can then report the installer gone.
bool Backend::installerEnded() const { return installerPid > 0 && ::getppid() != installerPid; }

bool Backend::installerGone() const { return installerEnded() || nobodyListened.load(); }

std::string Backend::exchange(const std::string& request) {
    // The turn keeps the requests apart, since sendToBackend has let the pages' lock go by now. A
    // wait that runs out leaves nobodyListened as it was, because no request was made.
    std::unique_lock<std::timed_mutex> myTurn(turn, std::defer_lock);
    if (!myTurn.try_lock_for(WebUiTransport::clientDeadlines().connect))
        throw InstallerNotAnswering("the request before this one is still waiting for its answer");
    try {
        std::string answer = sender(request);
        nobodyListened = false;
        return answer;
    } catch (const WebUiTransport::noAnswer& e) {
        // A timeout does not set the flag, so installerGone does not take a slow back end for an
        // ended one. Exceptions of other types pass through unchanged.
        if (e.nobodyListens) nobodyListened = true;
        throw InstallerNotAnswering(e.getMessage());
    }
}

std::string Backend::sendToBackend(const std::string& request) {
    // Nobody listening at the last request is tried again: a refused connection costs
    // nothing, and an answer shows the installer back.
    if (installerEnded()) throw InstallerNotAnswering("the installer has ended");
    // heldHere must be asked first: a caller without the lock has nothing to let go, and unlocking
    // a mutex that this thread does not hold is undefined behaviour.
    if (pagesLock == nullptr || !pagesLock->heldHere()) return exchange(request);
    // What the pages share is put back as this page had it: the sessions' current one
    // (by remember) and the language the message store shows.
    const std::string shown = shownLocale;
    // remember has to run before the unlock, while the shared state is still as this page left it.
    const std::function<void()> restore = remember ? remember() : std::function<void()>();
    const auto takeBack = [this, &shown, &restore] {
        pagesLock->lock();
        // Another page may have switched the store during the exchange. An empty shown means show
        // had not switched it yet, so the store goes back to startLocale and shownLocale becomes
        // empty again.
        if (shownLocale != shown) {
            const std::string name = shown.empty() ? startLocale : shown;
            Messages::showLocale(name);
            shownLocale = shown;
        }
        if (restore) restore();
    };
    pagesLock->unlock();
    std::string answer;
    try {
        answer = exchange(request);
    } catch (...) {
        // The lock is taken back on failure too, because the page's caller still expects to hold
        // it and will release it. takeBack locks before it restores, so a restore that throws
        // still leaves the lock held.
        try {
            takeBack();
        } catch (...) {
            // the page ends with the exchange's failure either way
        }
        throw;
    }
    takeBack();
    return answer;
}

bool checkBackendReply(const std::string& answer, std::optional<Said>& errorText, std::string& status) {
    tinybind::Document document;
    const ReceivedRoot received = protocol::readDocument(document, answer);
    TiXmlElement* root = document.RootElement();
    errorText = rootProblem(root);
    if (errorText) return false;
    status = root->Attribute(protocol::statusAttribute);
    if (status == protocol::status::ok || status == protocol::status::warning ||
        status == protocol::status::badValues || status == protocol::status::badPage)
        return true;
    // This can throw instead of returning false: a status outside the four above with no error
    // message ends as backendErrorText's internal error.
    errorText = backendErrorText(received);
    return false;
}

TiXmlElement* Backend::requestBackend(kit::HandlerArg& arg, tinybind::Document& document, const std::string& request,
                                      std::string& status, std::vector<PageMessage>& warnings,
                                      const PostHandler& postHandler) {
    std::string answer;
    // On a form post the request argument is not sent. The handler's answer takes its place and,
    // unless its status is "ok", goes on below as the page's own answer, so a form with bad values
    // is shown again from the same reply that refused it.
    if (!postHandler || arg.method != "POST") {
        answer = sendToBackend(request);
    } else {
        answer = postHandler(arg);
        std::optional<Said> errorText;
        if (!checkBackendReply(answer, errorText, status)) throw backendError(*errorText);
        if (status == protocol::status::ok) {
            redirectToCurrentPage(arg);
            status = protocol::pageserver::statusRedirect;
            return nullptr;
        }
        if (status == protocol::status::badValues)
            warnings.push_back(PageMessage::text(Messages::getMessage(msg::web_bad_fields_values)));
    }
    // The answer is read into the caller's document, which owns the element returned; the pointer
    // is good only as long as that document lives.
    const ReceivedRoot received = protocol::readDocument(document, answer);
    TiXmlElement* root = document.RootElement();
    if (const std::optional<Said> problem = rootProblem(root)) throw backendError(*problem);
    status = root->Attribute(protocol::statusAttribute);
    for (TiXmlElement* w = root->FirstChildElement(protocol::warningElement); w;
         w = w->NextSiblingElement(protocol::warningElement))
        try {
            warnings.push_back(PageMessage::text(tinybind::get_text(w, false)));
        } catch (const tinybind::err& e) {
            // A warning that is not one text is an answer the page cannot show, and
            // the back end that wrote it is the installer's own.
            DebugLog() << "A warning of the back end's answer is not one text: " << e.message;
            throw OM_INTERNAL_ERROR();
        }
    // The first child may itself be a warning element, so a page has to look for the element it
    // needs by name.
    if (status == protocol::status::ok || status == protocol::status::warning || status == protocol::status::badValues)
        return root->FirstChildElement();
    if (status == protocol::status::error) throw backendError(backendErrorText(received));
    if (status == protocol::status::badPage) redirectToCurrentPage(arg);
    return nullptr;
}

std::string Backend::currentPageUrl() {
    tinybind::Document document;
    protocol::readDocument(document, sendToBackend(commandRequest(protocol::command::getCurrentPage)));
    TiXmlElement* root = document.RootElement();
    if (root == nullptr || root->ValueStr() != protocol::answerRoot) return pageUrlOf("");
    const char* status = root->Attribute(protocol::statusAttribute);
    if (status == nullptr || std::string(status) != protocol::status::ok) return pageUrlOf("");
    TiXmlElement* page = root->FirstChildElement(protocol::pageElement);
    const char* id = page ? page->Attribute(protocol::pageId) : nullptr;
    return pageUrlOf(id ? id : "");
}

void Backend::redirectToCurrentPage(kit::HandlerArg& arg) {
    const std::string url = currentPageUrl();
    // See Other makes the browser fetch the target with GET, so reloading the page after a form
    // post does not send the form again.
    kit::sendf(arg, "HTTP/1.1 303 See Other\r\n");
    kit::sendf(arg, "Location: %s\r\n\r\n", url.c_str());
    arg.flags |= kit::HandlerArg::endOfOutput;
}

bool Backend::switchLocale(const std::string& name) {
    if (!isKnownLocale(name)) return false;
    // The installer is asked first: when it cannot be reached the exception leaves here, and
    // neither the store's language nor installerLocale has been switched to the new name.
    sendToBackend(setLocaleRequest(name));
    show(name);
    installerLocale = name;
    return true;
}

bool Backend::isLocale(const std::string& name) { return isKnownLocale(name); }

void Backend::showLocaleOf(const std::string& chosen) {
    // Recorded before show changes the store. Afterwards getLocale would give this browser's
    // language, and showInstallerLocale would later show that to the logged-in browser.
    if (installerLocale.empty()) installerLocale = Messages::getLocale();
    show(chosen.empty() ? startLocale : chosen);
}

void Backend::showInstallerLocale() {
    if (installerLocale.empty()) installerLocale = Messages::getLocale();
    show(installerLocale);
}

void Backend::show(const std::string& name) {
    // While shownLocale is empty the store still has the language it began with, so the name is
    // compared with the store's own; after a switch it is compared with the name last asked for.
    if (name == shownLocale || (shownLocale.empty() && name == Messages::getLocale())) return;
    // The store alone: the page server has threads, and a browser's language is no
    // business of its environment.
    Messages::showLocale(name);
    shownLocale = name;
}

void Backend::applyQueryLocale(kit::HandlerArg& arg) {
    if (!arg.hasQuery) return;
    const std::string locale = formVariable(arg.query, "locale", 20);
    if (!locale.empty()) switchLocale(locale);
}

}  // namespace pageserver
