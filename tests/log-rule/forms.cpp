// What a line of the log may hold, kept by the compiler. Compiled as it stands, this
// unit must compile: a debug line takes anything, and a line the operator reads is a
// said text of the catalogue or a command's own output. Compiled with one FORM_...
// defined, it must not: each form puts something else into a line of the error, the
// warning or the normal level, or into the text of an error, which the operator reads
// whole (said_error, said_report), or into the message of a run's status report or of
// the web back end's failure, which the operator reads as they stand, or into the
// reason a transfer failed, which fills the error of each later file of its host, or
// into a console page's text or question, a warning of the web wizard's pages, what
// the host check found, or a step's text, which the operator reads as they stand, or onto
// the console's screen (its writer, a page's header, the text a page waits on, a page's
// retry, the prompt of a line or a password asked, the state beside a download's
// progress), or into a report's message after its making or a listing's answer past
// the report's writing of it; or makes words of the code's own pass for the back end's,
// the vendor's, a command's, names, an operator's setting or the packages report's
// listing through their doors (SaidSources.h); or defines the tests' own seams, which
// the installer's code is compiled without; or names a key of the catalogue by a
// string, a literal, a key made in the code, one no catalogue holds or a row of a text
// that counts (MessageKeys.h), to say it or to look its text up in the store
// (Messages.h), whose lookup by name only the page templates' renderer reaches. CTest
// compiles it once per form (tests/CMakeLists.txt), without the tests' macro, as the
// installer's code is.

#include <tinyxml.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/DownloadProgress.h"
#include "common/packages/Package.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/InstTypes.h"
#include "installer/components/OmComponent.h"
#include "installer/components/OmGroup.h"
#include "installer/components/Param.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDialog.h"
#include "installer/download/SilentHosts.h"
#include "installer/driver/Driver.h"
#include "installer/driver/run/WizardSteps.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/StatusReporter.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/protocol/ProtocolXml.h"

#if defined(FORM_CHECK_FINDING_STRING)
// What the host check found is said, with the checking command's words as its own.
struct PlantedCheck : SystemSpecificConfigurator {
    std::string doCheckConfiguration() override { return "Yum utility finished with errors."; }
};
#elif defined(FORM_CAUTION_STRING)
// A release's caution is the vendor's words, handed on as such.
struct PlantedCautions : driver::CautionCollector {
    void caution(const std::string& text) override { (void)text; }
};
#elif defined(FORM_SAID_FOR_TESTING_DEFINED)
// The tests' seams are friends only where the tests' macro is defined.
struct SaidForTesting {
    static Said text(std::string text) { return Said(std::move(text)); }
};
#elif defined(FORM_LOG_LINE_FOR_TESTING_DEFINED)
class LogLineForTesting : public DebugLog {
public:
    explicit LogLineForTesting(int level) : DebugLog(level, true) {}
};
#elif defined(FORM_MESSAGES_FOR_TESTING_DEFINED)
// The catalogues' checks' lookup by name is a friend only where the tests' macro is defined.
struct MessagesForTesting {
    static const std::string& text(const char* key) { return Messages::lookup(key); }
};
#elif defined(FORM_REPORT_MESSAGE_WRITTEN)
// A listing derives from the report: it reads the message, never writes it.
struct PlantedListing : Reporter {
    explicit PlantedListing(const std::string& name) : Reporter(ok) { message = "Listing of " + name; }
};
#elif defined(FORM_REPORT_PUT_OVERRIDDEN)
// A listing writes its answer in list, not over the report's own writing of it.
struct PlantedReport : Reporter {
    PlantedReport() : Reporter(ok) {}
    std::ostream& put(std::ostream& os, OutputForm) const override { return os << "Installation finished\n"; }
};
#elif defined(FORM_REPORT_LISTING_MADE) || defined(FORM_REPORT_LISTING_LITERAL) || defined(FORM_REPORT_LISTING_XML) || \
    defined(FORM_REPORT_XML_PRINTED)
// A listing's answer is what its own source made, in text or XML.
struct PlantedReport : Reporter {
    PlantedReport() : Reporter(ok) {}
    void list(ListingOut& out) const override {
#if defined(FORM_REPORT_LISTING_MADE)
        out.write(ReportListing("Installation finished\n"));
#elif defined(FORM_REPORT_LISTING_LITERAL)
        out.write("Installation finished\n");
#else
        TiXmlElement product("product");
        product.SetAttribute("description", "Installation finished");
#if defined(FORM_REPORT_LISTING_XML)
        out.write(xmlDocument(&product));
#else
        putXml(std::cout, &product);
#endif
#endif
    }
};
#elif defined(FORM_SAID_SPECIALISED)
// The catalogue's factory is a template: a specialisation of it is the developer's own
// function, and gets no more of a said text than any other.
struct PlantedTag {};
template <>
Said said<PlantedTag>(MessageKey, const PlantedTag&) {
    return Said("Something went wrong");
}
#elif defined(FORM_PAGE_FRAME_STRING)
// A page writes its screen as every other writer does, said texts through out(): the
// stream under the terminal's own rows is not the pages'.
class PlantedPage : private TextDialog {
public:
    void draw(const std::string& name) { frame() << " 1. (*) " << name << " installation\n"; }
};
#endif

// Allowed: a page's hint of its answers is its letters and the count of its rows, made by
// the frame.
class QuestionPage : private TextDialog {
public:
    static void ask(int rows) {
        (void)askAction(makeOptions(letters({'F', 'b', 'q'}), rows), 'F');
        (void)askAction(numbers(rows), 'F');
        (void)askLine(letters({'Y', 'n'}));
#if defined(FORM_PAGE_HINT_STRING)
        // Between the brackets stand single letters and numbers, never a page's words.
        (void)askLine("Continue anyway? y/n");
#elif defined(FORM_PAGE_ACTION_STRING)
        (void)askAction(std::string("F/b/q"), 'F');
#elif defined(FORM_PAGE_ACTION_DEFAULT_STRING)
        (void)askAction(letters({'F', 'q'}), "Forward");
#elif defined(FORM_PAGE_OPTIONS_STRING)
        (void)askAction(makeOptions("Continue? y/n", rows), 'F');
#elif defined(FORM_PAGE_HINT_MADE)
        (void)askLine(AnswerHint("Continue anyway? y/n"));
#endif
    }
};

// Allowed: a listing writes the report's own status and other reports of said texts; its
// own text only its source makes (Reporter.h).
struct StatusFirst : Reporter {
    StatusFirst() : Reporter(ok, said(msg::install_ok)) {}
    void list(ListingOut& out) const override {
        out.writeStatus();
        if (out.form() == OutputForm::text) out.write(Reporter(failed, said(msg::err_not_root)));
    }
};

// The page server's reading of the back end's failure (BackendRequests.cpp), as that
// source declares it.
std::optional<ReceivedText> backend_failure_message(const ReceivedRoot& answer);

// Allowed: each door takes what its own source made.
void doors(const std::string& answer, const Release& release, const Package& package, const BuildManager& builds,
           const Product& product, const ComponentsChangeset& changeset, const ComponentManager& manager,
           const ComponentManager::packages_t& planned, const std::vector<comp_cptr_t>& components,
           const OmComponent& component, const Param& setting, BackendProtocol& proto, const DownloadSettings& settings,
           const PackagesReporter& report) {
    tinybind::Document document;
    if (const auto failure = backend_failure_message(protocol::readDocument(document, answer)))
        proto.addWarning(said_received(*failure));
    proto.addWarning(said_by_vendor(release.getCaution()));
    std::istringstream noInput;
    CommandOutput errors;
    const auto child = POpen::start("true", noInput, std::cout, errors);
    proto.addWarning(said_lines(said(msg::err_yum_check_errors), said_by_command(errors)));
    Progress::step("download", said_joined(said(msg::download_file), said_names(package.shownName())));
    proto.addWarning(
        said_joined(said(msg::releases_upgrade_request1), said_names(builds.shownCurrentRelease(product))));
    proto.addWarning(said_lines(said(msg::components_group_deny_conflict), said_names(changeset.shownConflicting())));
    proto.addWarning(said_joined(said(msg::components_install_also),
                                 said_names(changeset.shownImplied(ComponentsChangeset::Implied::installs))));
    proto.addWarning(said_joined(said(msg::need_also_message), said_names(manager.shownAlsoInstall(planned))));
    proto.addWarning(
        said_lines(said(msg::need_also_remove_message), said_names(OmComponent::shownDescribed(components))));
    TextDialog::out() << said(msg::options_page_component, 1, said_names(component.shownDescription()));
    TextDialog::askPassword(said_names(setting.shownName()), "");
    // A setting's words are the vendor's, its refusal a said text, a row's layout the
    // pages' own punctuation between said texts.
    TextDialog::out() << said_row(1, 2, true, said_by_vendor(setting.shownDescription()))
                      << said_set_off(said_by_vendor(setting.shownDescription()))
                      << said_labelled(said_names(setting.shownName()), said_by_vendor(setting.shownFixedText()))
                      << setting.refusalText("80");
    // The operator's settings after their labels, the packages report's listing as it wrote it.
    TextDialog::out() << said_joined(said(msg::source_target_dir), said_setting(settings.shownTarget()))
                      << said_listing(report.listing());
#if defined(FORM_REFUSAL_AS_STRING)
    // A refusal is said whole, never taken apart as a string to glue into a row.
    const std::string refusal = setting.refusalText("80");
#elif defined(FORM_LAYOUT_STRING)
    TextDialog::out() << said_labelled(said_names(setting.shownName()), setting.getDefault());
#endif
}

// Allowed: the pages of the catalogue's choices name what it holds by the makers of its
// holders, and lay out their rows between said texts.
void choiceRows(const BuildManager& builds, const Release& release, const InstTypes::Product& product,
                const InstTypes::InstType& type, const OmSubGroup& group) {
    TextDialog::out() << said_marked_row(1, 2, RowBox::bare, '*', said_names(builds.shownRelease(release)))
                      << said_indented(2, said_bracketed(said_names(builds.shownReleaseName(release)),
                                                         builds.shownLabel(release)))
                      << said_row(2, 2, false,
                                  said_bracketed(said_names(InstTypes::shownName(product)),
                                                 said_names(InstTypes::shownChosenType(type))))
                      << said_heading(said_names(InstTypes::shownTitle(product, &release)))
                      << said_indented(7, said_by_vendor(InstTypes::shownDescription(type)))
                      << said_dotted(said_names(InstTypes::shownTypeName(type)), said(msg::install_ok))
                      << said_opening(said_names(group.shownDescription()), said_names(group.shownName()));
}

void lines(const std::string& name, const char* bytes, const CommandOutput& output, const error& e,
           BackendProtocol& proto, DlgMaker& maker, const Param& setting, const DownloadSettings& settings) {
    // Allowed: the catalogue's texts with their fields, an error's text, a command's output.
    Log::say(Log::error, said(msg::install_ok));
    Log::say(Log::warning, Log::Mark::warning, said(msg::download_file, name));
    Log::say(Log::info, Log::Mark::error, said_report(e));
    Log::say(Log::error, Log::status, said(msg::download_all_done));
    Log::commandOutput(Log::error, output);
    // Data goes into a field; the system's cause of a failure comes only from the system.
    Log::say(Log::error, said(msg::added_comps_by_deps, name));
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), SystemCause::ofErrno(11)));
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_signal), SystemCause::ofSignal(15)));
    Log::say(Log::error, said_sentences(said(msg::err_not_root), said(msg::err_not_root_hint)));
    if (const std::optional<SystemCause> loader = SystemCause::ofLoader())
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), *loader));
    // An error's text is said texts too: the catalogue's, with the data in their fields.
    error raised = keyed_error(errkind::system, msg::err_mkdir, name, "gone") << said(msg::err_exec_cmd, name);
    raised.addLine(errkind::user) << said(msg::err_not_root);
    Log::say(Log::error, said_error(text_error(errkind::user, said_lines(said(msg::install_ok), said_error(raised)))));
    // A debug line takes anything, any number of values.
    DebugLog() << "Got OS name " << name << ' ' << 42 << std::string(" and ") << bytes;
    DebugLog named;
    named << "The following components were selected: " << name;
    // A status report and the back end's failure say a said text, or the status
    // document's fixed words.
    Reporter(Reporter::failed, said(msg::err_not_root), ErrorClass::user);
    Reporter(Reporter::failed, ProtocolText::installerBusy);
    StatusReporter(Reporter::busy, said(msg::status_locked_by_another));
    driver::report_status(Reporter::failed, said_report(e), e.kind().cls);
    driver::report_status(Reporter::ok);
    proto.sendError(said(msg::err_xml_data, name), ErrorClass::user);
    Reporter::setStatusPrefix(StatusPrefix::install);
    proto.sendError(e);
    Progress::fail(said_report(e));
    // Why a transfer failed reaches the error of every later file of its host.
    const SilentHosts::Failure failed{DownloadCause::hostSilent, name, said(msg::err_host_not_asked_again, name), false,
                                      0};
    (void)failed;
    // A page's text and question, and a warning of the web wizard's pages: the catalogue's
    // texts, the vendor's or a command's words, names where a lead-in introduces them.
    maker.createYesNo(said_lines(said_marked_error(e), said(msg::question_show_settings)));
    maker.createYesNoDefaultNo(said(msg::question_continue));
    maker.createMessage(said_nothing());
    maker.createPrompt(said(msg::question_continue), settings.shownTarget());
    // A step's text, which the status query and the web wizard's progress show.
    Progress::step("download", said(msg::download_file, name));
    // A key the code chooses at run time is chosen among the table's constants; a text
    // that counts takes its row from the count.
    const MessageKey chosen = name.empty() ? msg::install_ok : msg::err_not_root;
    Log::say(Log::error, said(chosen));
    Log::say(Log::info, said(counted_key(msg::still_working, 3), 3));
    // The console's screen, a page's header and the text a page waits on: said texts and
    // line breaks; a page's retry is one of its named texts; the state beside a
    // download's progress a said text or none.
    TextDialog::out() << said(msg::install_ok) << lineBreak << said_report(e) << blankLine << std::flush;
    TextDialog::printHeader(said(msg::hello_page_hdr));
    TextDialog::pressEnter(said(msg::components_atleast_one));
    TextDialog::writeRetry(TextDialog::Retry::yesNo);
    TextDialog::setClearScreen(false);
    // The value a question offers is a setting's: the operator's earlier answer or the stored one.
    TextDialog::askText(said(msg::question_continue), setting.shownAnswer());
    TextDialog::askText(said_names(setting.shownName()), settings.shownTarget());
    TextDialog::askPassword(said(msg::retype_password), name);
    ProgressValue<unsigned long> progress;
    progress.label = said(counted_key(msg::download_waiting_host, 3), name, 3);
    progress.label.reset();
    (void)Reporter(Reporter::ok).messageText();

#if defined(FORM_PLAIN_STRING)
    Log::say(Log::error, std::string("Use package source ") + name);
#elif defined(FORM_LITERAL)
    Log::say(Log::warning, "Warning: BuildLoader finish with unsuccess.");
#elif defined(FORM_STRING_VARIABLE)
    const std::string text = "Got OS name " + name;
    Log::say(Log::info, text);
#elif defined(FORM_NUMBER)
    Log::say(Log::error, 42);
#elif defined(FORM_SECOND_VALUE)
    Log::say(Log::error, said(msg::install_ok)) << name;
#elif defined(FORM_CHAR_POINTER)
    Log::say(Log::warning, bytes);
#elif defined(FORM_FORMATTED_TEXT)
    Log::say(Log::info, format_text("add line '%s'", name));
#elif defined(FORM_MESSAGE_STRING)
    // The catalogue's text as a string is a string: the type says where it came from.
    Log::say(Log::error, format_message(msg::install_ok));
#elif defined(FORM_SAID_FROM_STRING)
    Log::say(Log::error, Said("Error: unknown"));
#elif defined(FORM_BRACED_STRING)
    Log::say(Log::error, {"Error: unknown"});
#elif defined(FORM_STATUS_STRING)
    Log::say(Log::error, Log::status, name);
#elif defined(FORM_MARK_LITERAL)
    Log::say(Log::error, Log::Mark::error, "unknown");
#elif defined(FORM_STREAMED_LINE)
    Log(Log::info) << said(msg::install_ok);
#elif defined(FORM_NAMED_LINE)
    Log listed(Log::warning);
#elif defined(FORM_STREAM_INTO_SAID)
    Log::say(Log::error, said(msg::install_ok) << name);
#elif defined(FORM_GLUED_AFTER)
    // Nothing of the code's own is glued to a said text: a full stop, a row's layout.
    Log::say(Log::error, said_joined(said(msg::err_pkg_clash, name, name), "."));
#elif defined(FORM_SENTENCE_AFTER)
    Log::say(Log::error, said_sentences(said(msg::err_not_root), name));
#elif defined(FORM_CAUSE_STRING)
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), name));
#elif defined(FORM_CAUSE_NUMBER)
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_signal), 15));
#elif defined(FORM_CAUSE_OF_LOADER_STRING)
    // The loader's cause is the loader's text or none, never the caller's words.
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), SystemCause::ofLoader(name)));
#elif defined(FORM_CAUSE_MADE)
    Log::say(Log::warning, said_with_cause(said(msg::err_exec_signal), SystemCause("killed by the developer")));
#elif defined(FORM_ERROR_LITERAL)
    throw text_error(errkind::user, "Unable to import GPG key.");
#elif defined(FORM_ERROR_STRING)
    throw text_error(errkind::user, std::string("Can't fork to daemon: ") + name);
#elif defined(FORM_ERROR_MESSAGE_STRING)
    throw text_error(errkind::user, format_message(msg::install_ok));
#elif defined(FORM_ERROR_STREAM_LITERAL)
    raised << "Can't fork to daemon: ";
#elif defined(FORM_ERROR_STREAM_STRING)
    raised << said(msg::err_unsafe_file_path) << name;
#elif defined(FORM_ERROR_STREAM_NUMBER)
    raised << 42;
#elif defined(FORM_ERROR_STREAM_CHAR)
    raised << '\n';
#elif defined(FORM_ERROR_ADDED_LINE)
    raised.addLine(errkind::system) << "Error in Package::createFromCache: input line " << name;
#elif defined(FORM_ERROR_LINES_WRITTEN)
    raised.lines.push_back("Warning: something failed");
#elif defined(FORM_REPORT_LITERAL)
    Reporter(Reporter::failed, "Installer is busy.");
#elif defined(FORM_REPORT_STRING)
    Reporter(Reporter::failed, std::string("Unexpected '") + name + "' caught", "internal");
#elif defined(FORM_REPORT_MESSAGE_STRING)
    StatusReporter(Reporter::ok, Messages::getMessage(msg::status_not_locked));
#elif defined(FORM_REPORT_CLASS_STRING)
    // The class of a failure a program reads is an error's class, never a word of the code's own.
    Reporter(Reporter::failed, said(msg::err_not_root), "Permission denied");
#elif defined(FORM_STATUS_REPORT_CLASS_STRING)
    driver::report_status(Reporter::failed, said_report(e), e.getClassName() + ": " + name);
#elif defined(FORM_BACKEND_ERROR_CLASS_STRING)
    proto.sendError(said(msg::err_xml_data, name), "user");
#elif defined(FORM_STATUS_PREFIX_STRING)
    // The word before the status is the kind of command that answers, never the code's.
    Reporter::setStatusPrefix("Failed: ");
#elif defined(FORM_STATUS_REPORT_LITERAL)
    driver::report_status(Reporter::failed, "Internal error: unexpected exception caught");
#elif defined(FORM_STATUS_REPORT_STRING)
    driver::report_status(Reporter::failed, e.getReport(), e.getClassName());
#elif defined(FORM_BACKEND_ERROR_STRING)
    proto.sendError(e.getMessage() + name, "user");
#elif defined(FORM_PROGRESS_FAILURE_LITERAL)
    Progress::fail("An unknown internal error has occurred.");
#elif defined(FORM_TRANSFER_REASON_STRING)
    const SilentHosts::Failure glued{DownloadCause::hostSilent, name, "No answer from " + name, false, 0};
    (void)glued;
#elif defined(FORM_QUESTION_LITERAL)
    maker.createYesNo("Do you want to continue?");
#elif defined(FORM_QUESTION_STRING)
    maker.createYesNoDefaultNo(Messages::getMessage(msg::examine_skip_yesno) + "\n" + name);
#elif defined(FORM_PAGE_TEXT_STRING)
    maker.createMessage(e.getMessage());
#elif defined(FORM_PROMPT_LITERAL)
    maker.createPrompt("Directory", name);
#elif defined(FORM_WEB_WARNING_STRING)
    proto.addWarning("Release " + name + " is not supported.");
#elif defined(FORM_WEB_WARNING_APPENDED)
    proto.appendWarning(name);
#elif defined(FORM_STEP_TEXT_GLUED)
    Progress::step("download", Messages::getMessage(msg::download_file) + name);
#elif defined(FORM_STEP_TEXT_LITERAL)
    Progress::step("install_start", "Applying changes to the system");
#elif defined(FORM_RECEIVED_FROM_STRING)
    // Words of the code's own do not pass for another's: the back end's, the vendor's,
    // a command's, names.
    proto.sendError(said_received(name), ErrorClass::user);
#elif defined(FORM_VENDOR_FROM_STRING)
    proto.addWarning(said_by_vendor(name));
#elif defined(FORM_COMMAND_FROM_STRING)
    proto.addWarning(said_lines(said(msg::err_yum_check_errors), said_by_command(name)));
#elif defined(FORM_NAMES_FROM_STRING)
    maker.createMessage(said_joined(said(msg::need_also_message), said_names(std::string("."))));
#elif defined(FORM_NAMES_BRACED)
    maker.createMessage(said_joined(said(msg::need_also_message), said_names({name})));
#elif defined(FORM_NAMES_GLUED)
    Log::say(Log::error, said_joined(said(msg::install_ok), said_names(".")));
#elif defined(FORM_RECEIVED_MADE)
    proto.sendError(said_received(ReceivedText(name)), ErrorClass::user);
#elif defined(FORM_RECEIVED_FROM_BUILT_ELEMENT)
    // The back end's failure is read from the answer the protocol's reader read, never
    // from an element the code built.
    TiXmlElement built("answer");
    built.SetAttribute("error_message", name);
    proto.sendError(said_received(*backend_failure_message(built)), ErrorClass::user);
#elif defined(FORM_RECEIVED_ROOT_MADE)
    TiXmlElement built("answer");
    proto.sendError(said_received(*backend_failure_message(ReceivedRoot(&built))), ErrorClass::user);
#elif defined(FORM_VENDOR_MADE)
    proto.addWarning(said_by_vendor(VendorText(name)));
#elif defined(FORM_COMMAND_MADE)
    proto.addWarning(said_by_command(CommandOutput(name)));
#elif defined(FORM_NAMES_MADE)
    Progress::step("download", said_joined(said(msg::download_file), said_names(ShownNames(name))));
#elif defined(FORM_SAID_FOR_TESTING_DEFINED)
    Log::say(Log::error, SaidForTesting::text(name));
#elif defined(FORM_LOG_LINE_FOR_TESTING_DEFINED)
    LogLineForTesting(Log::error) << name << 42;
#elif defined(FORM_SCREEN_STRING)
    TextDialog::out() << e.getReport();
#elif defined(FORM_SCREEN_LITERAL)
    TextDialog::out() << said(msg::install_ok) << ") Component: ";
#elif defined(FORM_TERMINAL_STREAM_WRITTEN)
    // The terminal's streams are the frame's: nothing else writes the screen past out().
    *TextDialog::terminal().out << "Installation finished\n";
#elif defined(FORM_STANDARD_TERMINAL_WRITTEN)
    *TextDialog::Terminal::standard().out << "Installation finished\n";
#elif defined(FORM_HEADER_STRING)
    TextDialog::printHeader(Messages::getMessage(msg::components_page_hdr1) + name);
#elif defined(FORM_HEADER_LITERAL)
    TextDialog::printHeader("Settings");
#elif defined(FORM_PRESS_ENTER_STRING)
    TextDialog::pressEnter(name);
#elif defined(FORM_PRESS_ENTER_LITERAL)
    TextDialog::pressEnter("Select at least one component.");
#elif defined(FORM_RETRY_KEY_LITERAL)
    TextDialog::writeRetry("yesno_retry");
#elif defined(FORM_RETRY_KEY_STRING)
    TextDialog::writeRetry(name.c_str());
#elif defined(FORM_ASK_TEXT_STRING)
    TextDialog::askText(name, "80");
#elif defined(FORM_ASK_TEXT_LITERAL)
    TextDialog::askText(" [Y/n]", "");
#elif defined(FORM_ASK_TEXT_GLUED)
    TextDialog::askText(Messages::getMessage(msg::question_continue) + " " + name, "");
#elif defined(FORM_ASK_TEXT_DEFAULT_LITERAL)
    TextDialog::askText(said(msg::question_continue), "yes");
#elif defined(FORM_ASK_TEXT_DEFAULT_STRING)
    TextDialog::askText(said(msg::question_continue), name);
#elif defined(FORM_PROMPT_DEFAULT_STRING)
    maker.createPrompt(said(msg::question_continue), "/opt/" + name);
#elif defined(FORM_ASK_PASSWORD_STRING)
    TextDialog::askPassword(name, "");
#elif defined(FORM_ASK_PASSWORD_LITERAL)
    TextDialog::askPassword("Password", "");
#elif defined(FORM_ANSWER_HINT_OUTSIDE_A_PAGE)
    // The hint of the answers a page takes is the page's own layout, written by no other.
    TextDialog::askLine(TextDialog::letters({'Y', 'n'}));
#elif defined(FORM_ACTION_HINT_OUTSIDE_A_PAGE)
    TextDialog::askAction(TextDialog::letters({'y', 'n'}), 'y');
#elif defined(FORM_PROGRESS_LABEL_STRING)
    ProgressValue<unsigned long> waiting;
    waiting.label = "Waiting for " + name;
#elif defined(FORM_PROGRESS_LABEL_LITERAL)
    ProgressValue<unsigned long> failing(0, 0, "Connection refused");
#elif defined(FORM_REPORT_MESSAGE_WRITTEN)
    PlantedListing listing(name);
#elif defined(FORM_KEY_FROM_STRING)
    // A key is a constant of the catalogue's table: none is made from a string, a
    // literal or at run time, and a key no catalogue holds does not exist.
    Log::say(Log::error, said(name));
#elif defined(FORM_KEY_FROM_CHARS)
    Log::say(Log::error, said(bytes));
#elif defined(FORM_KEY_LITERAL)
    Log::say(Log::error, said("install_ok"));
#elif defined(FORM_KEY_UNKNOWN)
    Log::say(Log::error, said(msg::no_such_key));
#elif defined(FORM_KEY_MADE)
    Log::say(Log::error, said(MessageKey("install_ok")));
#elif defined(FORM_KEYED_ERROR_LITERAL)
    throw keyed_error(errkind::user, "err_not_root");
#elif defined(FORM_COUNTED_ROW_KEY)
    // A text that counts is said through its count, never by one of its rows.
    Log::say(Log::info, said(msg::still_working_one, 1));
#elif defined(FORM_COUNTED_KEY_LITERAL)
    Log::say(Log::info, said(counted_key("still_working", 3), 3));
#elif defined(FORM_TEXT_KEY_FROM_STRING)
    // The store's lookup of a text takes a key of the table too, in the current language
    // and in a language named; by name it looks up only for the page templates'
    // renderer, whose names the build checks, and for the tests.
    std::cout << Messages::getMessage(name);
#elif defined(FORM_TEXT_KEY_FROM_CHARS)
    std::cout << Messages::getMessage(bytes);
#elif defined(FORM_TEXT_KEY_LITERAL)
    std::cout << Messages::getMessage("install_ok");
#elif defined(FORM_TEXT_IN_KEY_LITERAL)
    std::cout << Messages::getMessageIn("de_DE", "install_ok");
#elif defined(FORM_TEXT_BY_NAME_OUTSIDE_THE_RENDERER)
    std::cout << Messages::lookup("install_ok");
#elif defined(FORM_MESSAGES_FOR_TESTING_DEFINED)
    std::cout << MessagesForTesting::text(bytes);
#elif defined(FORM_SETTING_FROM_STRING)
    // A value after a setting's label is the operator's, as the settings hold it; a
    // listing of packages is the report's.
    TextDialog::out() << said_joined(said(msg::source_target_dir), said_setting(name));
#elif defined(FORM_SETTING_MADE)
    TextDialog::out() << said_joined(said(msg::source_target_dir), said_setting(SettingValue(name)));
#elif defined(FORM_LISTING_FROM_STRING)
    TextDialog::out() << said_listing(name);
#elif defined(FORM_LISTING_MADE)
    TextDialog::out() << said_listing(PackageListing(name));
#elif defined(FORM_COMMAND_OUTPUT_BYTES)
    // A command's output is what a command wrote, never bytes the code hands over.
    Log::commandOutput(Log::error, bytes, 3);
#elif defined(FORM_COMMAND_OUTPUT_STRING)
    Log::commandOutput(Log::info, name);
#elif defined(FORM_COMMAND_BYTES)
    Log::commandBytes(Log::error, name.data(), name.size());
#elif defined(FORM_COMMAND_OUTPUT_WRITTEN)
    CommandOutput planted;
    planted.collected_ << "Installation finished\n";
    Log::commandOutput(Log::error, planted);
#endif
}
