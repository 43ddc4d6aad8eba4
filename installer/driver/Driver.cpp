#include "installer/driver/Driver.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <thread>
#include <typeinfo>
#include <vector>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/InstallerLock.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/StandardStreams.h"
#include "common/foundation/Stopwatch.h"
#include "common/foundation/Terminal.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PkgManager.h"
#include "installer/download/Downloader.h"
#include "installer/driver/Background.h"
#include "installer/driver/cli/CommandLineFlow.h"
#include "installer/driver/console/ConsoleFlow.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/InstallationRun.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/driver/run/TimeReport.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/driver/web/WebFlow.h"
#include "installer/options/OptionRefusal.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/Reporter.h"
#include "installer/reports/StatusReporter.h"
#include "installer/webui/backend/WebSecret.h"
#include "messages/Addresses.h"

namespace driver {

namespace {
// The statistics file lives in the log directory: one name for both.
const std::string logDirectory = TimeReport::directory();

std::function<void()> flowsForTesting[WM_STOP + 1];
std::function<void()> beforeLockForTesting;

void log_banner(std::time_t start, int argc, char** argv) {
    ::tzset();
    struct tm local;
    localtime_r(&start, &local);
    char when[64];
    asctime_r(&local, when);  // ends with a newline of its own
    std::string arguments;
    for (int i = 0; i < argc; ++i) arguments += std::string(argv[i] ? argv[i] : "") + " ";
    // Looked up before the line begins: the first lookup loads the catalogues,
    // which log lines of their own.
    const Said banner = said_apart(said_apart(said_lines(said(msg::log_started, Messages::getMessage(msg::Omnisetup),
                                                              build::version, build::revision, tzname[0], rtrim(when)),
                                                         said(msg::log_arguments, arguments))));
    Log::say(Log::warning, banner);
}

// The console's lines are laid out in the width of the terminal they go to, standard
// error's, as the console wizard lays out its pages (which set their own terminal's
// width): broken at blanks, where the terminal would cut a word. Output that goes to a
// file or a program is written as it stands.
void lay_out_for_terminal() {
    const int columns = terminal_columns(STDERR_FILENO);
    std::lock_guard<std::recursive_mutex> guard(Log::mutex());
    Log::consoleColumns = columns;
}

// Lines that change in place (a download's progress, the wait for a silent host, a
// long step's seconds) are drawn so only on a terminal: written to a file or a pipe,
// each of their states would be a line of its own.
void draw_status_lines_on_a_terminal() {
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    std::lock_guard<std::recursive_mutex> guard(Log::mutex());
    Log::statusLineEnabled = terminal;
}

// The option store, built on its first use here. The reports are handed what they
// need of the command line for their answers (which kind of command speaks), even
// when building the store fails part-way, so that the failure is answered in the same form.
Options& read_options() {
    struct HandOn {
        ~HandOn() { Reporter::setStatusPrefix(xml_status_prefix); }
    } handOn;
    Options& options = Options::instance();
    set_exit_settings(ExitSettings{options.notifyEmail, options.removeEverything && options.interactiveUninstall});
    return options;
}

// A command-line run that lists, or plans without changing, installs nothing, nor
// does a console wizard that has not reached its installation: the advice about
// packages not installed and installing them again does not fit their failure, and
// only where to look for a solution stays.
bool run_changes_packages() {
    const Options& options = Options::instance();
    // The console wizard installs only at its last page: a failure before it (a
    // catalogue that did not load) changed and attempted nothing.
    if (options.workMode == WM_CONSOLE) return installation_begun();
    if (options.workMode != WM_COMMAND_LINE || options.commandKind == CMD_CHANGE) return true;
    // An upgrade learns its command kind from the catalogue: until then it is a change.
    return options.commandKind == CMD_NONE && options.verb != VERB_NONE;
}

Said report_of(const error& e) {
    // A user's error carries no advice in either form.
    if ((run_changes_packages() && !e.hasFlag(error::beforeAnyPlan)) || e.e_class == static_cast<int>(ErrorClass::user))
        return said_report(e);
    if (e.e_supp == static_cast<int>(SupportAdvice::maybe) || e.e_supp == static_cast<int>(SupportAdvice::need))
        return said_joined(said_error(e), said(msg::error_supp_need));
    return said_error(e);
}

// Unless the error asks to stay out of the log's last words; in the words the
// operator is shown, so that a listing's failure says nothing of packages installed.
void log_error_line(const error& e) {
    Progress::endSteps();
    if (!e.hasFlag(error::noFinalErrorLine)) Log::say(Log::warning, Log::Mark::error, report_of(e));
}

}  // namespace

std::string shown_command_line(const std::string& raw) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < raw.size();) {
        const std::size_t end = raw.find('\0', at);
        words.push_back(raw.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // The command syntax takes any unambiguous beginning of an option's name.
    static const std::string passwordOption = "--proxy-password";
    std::string line;
    bool hideNext = false;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const bool password = name.size() >= 10 && passwordOption.compare(0, name.size(), name) == 0;
        std::string shown = word;
        if (hideNext)
            shown = "***";
        else if (password && equals != std::string::npos)
            shown = name + "=***";
        hideNext = password && equals == std::string::npos;
        // Whoever started the process chose its words: escape sequences in them must
        // reach the terminal and the log as text.
        line += (line.empty() ? "" : " ") + escape_control_characters(shown);
    }
    return line;
}

namespace {

// The command line of a process as /proc tells it, as shown_command_line gives it;
// empty when it cannot be read.
std::string command_line_of(pid_t pid) {
    std::string raw;
    int err = 0;
    if (!fileops::read_whole_file("/proc/" + std::to_string(pid) + "/cmdline", raw, err)) return std::string();
    return shown_command_line(raw);
}

// A busy answer: the text of the key, then which process holds the lock where the
// lock file tells it, and what the operator can do about it.
Said busy_text(MessageKey key, pid_t holder) {
    Said text = said(key);
    const std::string command = holder > 0 ? command_line_of(holder) : std::string();
    if (!command.empty()) text = said_lines(text, said(msg::status_lock_holder, std::to_string(holder), command));
    return said_lines(text, said(msg::status_lock_advice));
}

// ---- the informational modes: each prints its answer; the run then ends with success

// How long a launched web wizard may take to open its socket.
std::chrono::milliseconds webBackendStartLimit = std::chrono::seconds(30);

// Whether a web back end answers on the local socket within the limit: the launched
// installer has started serving, not merely been started. One that ended at start
// leaves no socket, or closes it unanswered.
bool web_backend_answers(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    WebUiTransport client(WebUiTransport::client);
    for (;;) {
        try {
            if (!client.request("<request><command value=\"ping\"/></request>").empty()) return true;
        } catch (const error&) {
            // Not listening yet, or gone: asked again until the limit.
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void answer_service_launcher() {
    if (const pid_t holder = InstallerLock::isLocked(0)) {
        StatusReporter(Reporter::busy, busy_text(msg::status_busy, holder)).print(command_line_output_form());
        return;
    }
    refuse_taken_web_port();
    generateWebSecret();
    // Every argument of the command line is quoted for the shell by getCommandLine.
    execute_detached(Options::instance().getWebRestartCommandLine());
    if (!web_backend_answers(webBackendStartLimit)) throw keyed_error(errkind::system, msg::err_web_not_started);
    const std::string secret = get_env("WEB_SECRET");
    if (xml_output) {
        Reporter(Reporter::ok, said(msg::status_daemon_launched)).printLaunchedXml(secret);
    } else {
        print_launched_secret(said(msg::status_daemon_launched), secret);
    }
}

void answer_long_version() { print_long_version(said(msg::Omnisetup), build::version, build::revision); }

void answer_usage() { Options::instance().printUsage(); }
void answer_command_help() { Options::instance().printCommandHelp(); }
void answer_command_list() { Options::instance().printCommands(); }

// The help promises the answer as the exit status too (1 busy), for scripts that do
// not read the text; with XML output the status stays 0, as for every XML answer.
void answer_lock_status() {
    if (const pid_t holder = InstallerLock::isLocked(0)) {
        StatusReporter(Reporter::busy, busy_text(msg::status_locked_by_another, holder))
            .print(command_line_output_form());
        exit_with_error();
    }
    StatusReporter(Reporter::ok, said(msg::status_not_locked)).print(command_line_output_form());
}

void answer_stop() {
    const pid_t holder = InstallerLock::isLocked(0);
    if (holder >= 1) {
        ::kill(holder, Options::instance().terminateRunning ? SIGTERM : SIGHUP);
        print_said_line(said(msg::stop_sent));
    } else {
        print_said_line(said(msg::stop_already_stopped));
    }
}

const struct {
    work_mode_t mode;
    void (*answer)();
} informationalModes[] = {
    {WM_SERVICE, &answer_service_launcher},
    {WM_VERSION, &answer_long_version},
    {WM_USAGE, &answer_usage},
    {WM_COMMAND_HELP, &answer_command_help},
    {WM_COMMAND_LIST, &answer_command_list},
    {WM_QUERY_STATUS, &answer_lock_status},
    {WM_STOP, &answer_stop},
};

// Steps up to the informational modes, with their handlers: an option the
// store refuses ends the run here.
void start_up(std::time_t start, int argc, char** argv) {
    try {
        Options& options = read_options();
        if (options.workMode == WM_BARE_VERSION) {
            print_bare_version(build::version);
            exit_with_success();
        }
        open_log_file(start);
        if (options.debug) {
            DebugLog() << "Debug mode is switched on: All output will be written to the log file.";
            std::lock_guard<std::recursive_mutex> g(Log::mutex());
            Log::fileLevel = 3;
        }
        if (!options.disableSelfUpgrade) SelfUpgrade::run_cached();
        for (const auto& row : informationalModes) {
            if (row.mode != options.workMode) continue;
            row.answer();
            exit_with_success();
        }
    } catch (const SystemExit&) {
        throw;
    } catch (const error& e) {
        log_error_line(e);
        report_status(Reporter::failed, said_report(e), e.kind().cls);
        exit_with_error();
    } catch (const std::exception& e) {
        // The option library's errors, and the command checks raised as such, say
        // what is wrong but not where to look: the report points at the help.
        // The log says why the run ended; the library's own sentence goes to the debug
        // log with the refusal.
        const Said refusal = said_option_refusal(e);
        Log::say(Log::warning, Log::Mark::error, said(msg::err_opt_parse_log, refusal));
        const std::string command = argc > 1 && argv[1] ? argv[1] : "";
        report_status(Reporter::failed, said_lines(refusal, said(msg::err_opt_parse_add, command)));
        exit_with_error();
    }
}

void test_lock() {
    pid_t holder;
    try {
        holder = InstallerLock::isLocked(0);
    } catch (error& e) {
        e.addLine(errkind::system) << said(msg::err_chk_exclusive);
        log_error_line(e);
        report_status(Reporter::failed, said_report(e));
        exit_with_error();
    }
    if (holder == 0) return;
    Log::say(Log::warning, said(msg::status_locked_by_another));
    if (Options::instance().commandKind == CMD_SHOW_RELEASES)
        report_status(Reporter::failed, ProtocolText::installerBusy);
    else
        report_status(Reporter::busy, busy_text(msg::status_locked_by_another, holder));
    exit_with_error();
}

// The command-line flow records its failure for the error report and the status
// block before the handlers of the locked stretch report it.
void run_command_line() {
    draw_status_lines_on_a_terminal();
    // Said once, before anything else the run prints: why its texts are in English
    // (the console wizard says it on its welcome page).
    if (const std::optional<Said> notice = Messages::saidFallbackNotice()) {
        int columns = 0;
        {
            std::lock_guard<std::recursive_mutex> guard(Log::mutex());
            columns = Log::consoleColumns;
        }
        print_said_error_line(*notice, columns);
    }
    try {
        work_non_interactive();
    } catch (const error& e) {
        report_failure(e);
        Progress::fail(report_of(e));
        throw;
    } catch (const SystemExit&) {
        throw;
    } catch (const Progress::Interrupted&) {
        throw;
    } catch (...) {
        Progress::fail(said(msg::err_unknown_internal));
        throw;
    }
}

void run_web_ui() { web_ui(); }

void run_console_wizard() {
    draw_status_lines_on_a_terminal();
    work_interactive();
}

const struct {
    work_mode_t mode;
    void (*flow)();
    bool finishProgress;
} flows[] = {
    {WM_COMMAND_LINE, &run_command_line, true},
    {WM_WEB, &run_web_ui, false},
    {WM_CONSOLE, &run_console_wizard, true},
};

void install_signal_handlers() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = &on_signal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in a system call ends with EINTR, and the code around
    // it looks at the recorded signal.
    action.sa_flags = 0;
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGHUP, SIGTERM}) {
        ::sigaction(sig, &action, nullptr);
        sigaddset(&stops, sig);
    }
    // A self-upgrade hands its process over with these held back (SelfUpgrade.cpp), so
    // that a Ctrl-C or a stop in between waits for the handlers: now they stand, it
    // reaches the run, which ends saying why.
    ::sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

void run_flow(work_mode_t mode) {
    if (mode >= 0 && mode <= WM_STOP && flowsForTesting[mode]) {
        flowsForTesting[mode]();
        Progress::finish();
        return;
    }
    for (const auto& row : flows) {
        if (row.mode != mode) continue;
        row.flow();
        if (row.finishProgress) Progress::finish();
        return;
    }
    throw keyed_error(errkind::internal, msg::err_undef_wmode);
}

// From the lock to the end of the flow. The lock is let go of before the
// handlers below report a failure.
void work_locked(std::time_t start) {
    try {
        Options& options = Options::instance();
        if (beforeLockForTesting) beforeLockForTesting();
        // The caller of a background installation waits for this answer: an
        // installer that started meanwhile makes it a busy report, as for the caller's own test.
        if (background::answer_pending()) test_lock();
        InstallerLock lock(0, false);
        Progress::begin();
        background::announce_started();
        open_log_file(start);
        Progress progress;
        install_signal_handlers();
        run_flow(options.workMode);
        // Here rather than in the destructor, so that a lock file that cannot be
        // closed is reported as the run's failure.
        lock.release();
    } catch (const SystemExit&) {
        throw;
    } catch (const Progress::Interrupted&) {
        throw;
    } catch (error& e) {
        log_selinux_status();
        ask_support_for_missing_update_file(e);
        log_error_line(e);
        if (!e.hasFlag(error::shownOnScreen)) report_status(Reporter::failed, report_of(e), e.kind().cls);
        exit_with_error();
    } catch (const tinybind::err& e) {
        const Said text = said(msg::err_xml_data, e.message);
        Log::say(Log::warning, text);
        report_status(Reporter::failed, text);
        exit_with_error();
    } catch (const PkgManager::unhappy&) {
        // The resolver's restart signal escaped its loop: say which, for support.
        report_status(Reporter::failed, said(msg::err_unexpected_exception_caught, "unhappy"));
        exit_with_error();
    } catch (const WebUiTransport::timeout&) {
        {
            std::lock_guard<std::recursive_mutex> g(Log::mutex());
            Log::consoleLevel = 0;
        }
        Log::say(Log::error, said(msg::webinterface_exit_by_timeout));
        std::fflush(nullptr);
        ::_exit(0);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        // A flow that met a demanded installer version without answering it itself.
        report_status(Reporter::failed, said(msg::err_unexpected_exception_caught, "NeedSelfUpgrade"));
        exit_with_error();
    } catch (const std::exception& e) {
        log_selinux_status();
        std::string type = typeid(e).name();
        if (!type.empty() && type[0] == '*') type.erase(0, 1);
        const Said text = said(msg::err_unexpected_caught, type, e.what());
        Log::say(Log::warning, text);
        report_status(Reporter::failed, text);
        exit_with_error();
    } catch (...) {
        log_selinux_status();
        const Said text = said(msg::err_unexpected_exception);
        Log::say(Log::warning, text);
        report_status(Reporter::failed, text);
        exit_with_error();
    }
    report_status(Reporter::ok);
    exit_with_success();
}
}  // namespace

namespace {
void report(const Reporter& report) {
    if (background::answer_pending()) {
        background::keep_report(report);
        return;
    }
    report.print(command_line_output_form());
}
}  // namespace

void report_status(int status) { report(Reporter(status)); }

void report_status(int status, const Said& message, std::optional<ErrorClass> errorClass) {
    report(Reporter(status, message, errorClass));
}

void report_status(int status, ProtocolText message) { report(Reporter(status, message)); }

namespace {
// The refusal is all a user other than root gets, whatever else the command line
// asks. The option store is read only for the form of the answer: an option it
// refuses must not stand in for the refusal (its defaults serve then), and a
// program that asked for XML gets its one status document, as for every failure,
// rather than an exit status of success and nothing to read.
[[noreturn]] void refuse_without_root() {
    try {
        read_options();
    } catch (...) {
        // The store's defaults stand in: the refusal is the answer either way.
    }
    const Said text = said_sentences(said(msg::err_not_root), said(msg::err_not_root_hint));
    if (xml_output)
        report_status(Reporter::failed, text, ErrorClass::user);  // also the "ERROR: " line on standard error
    else
        Log::say(Log::error, Log::Mark::errorBlock, text);  // marked as the error it is, with what to do
    exit_with_error();
}
}  // namespace

void run(int argc, char** argv) {
    set_env("OMNISETUP_VERSION", build::version);
    saved_argc = argc;
    saved_argv = argv;
    const std::time_t start = std::time(nullptr);
    ReportError::set_installer_version(build::version, build::revision);
    ReportError::set_launch_arguments(argc, argv);
    log_banner(start, argc, argv);
    lay_out_for_terminal();
    ::umask(022);
    if (::getuid() != 0 || ::geteuid() != 0) refuse_without_root();
    start_up(start, argc, argv);
    test_lock();
    if (Options::instance().isBackgroundInstall()) background::detach();
    detach_from_cgroup();
    work_locked(start);
    // work_locked ends the run on every path.
    throw OM_INTERNAL_ERROR();
}

void open_log_file(std::time_t start) {
    if (!Log::getFileName().empty()) return;
    const Options& options = Options::instance();
    if (options.isCompletion()) return;
    if (!fileops::is_directory(logDirectory) && !fileops::create_directory(logDirectory))
        // create_directory raises its own failure; it returns false only where something
        // that is not a folder holds the name.
        throw keyed_error(ErrorKind{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                          msg::err_mkdir, logDirectory, std::strerror(ENOTDIR));
    ::chmod(logDirectory.c_str(), 0700);
    std::string name = "omnisetup3.log";
    if (options.separateLogs) {
        cleanup_separated_logs(logDirectory, "omnisetup3_", static_cast<unsigned>(options.maxStoredSeparateLogs));
        struct tm local;
        localtime_r(&start, &local);
        char formatted[128];
        std::strftime(formatted, sizeof formatted, "omnisetup3_%F_%H%M.log", &local);
        name = formatted;
    }
    Log::openFile(logDirectory + "/" + name, options.truncateLog);
}

int cleanup_separated_logs(const std::string& directory, const std::string& prefix, unsigned keep) {
    namespace fs = boost::filesystem;
    if (!fileops::is_directory(directory)) {
        DebugLog() << "Cleanup of separated log files failed. Expected logs directory not found at: " << directory;
        return -1;
    }
    std::vector<std::string> logs;
    try {
        for (fs::directory_iterator it(directory), end; it != end; ++it) {
            if (it->path().filename().string().compare(0, prefix.size(), prefix) == 0)
                logs.push_back(it->path().string());
        }
        // The names carry date and time: the newest sort first.
        std::sort(logs.begin(), logs.end(), std::greater<std::string>());
    } catch (const std::exception& e) {
        DebugLog() << "Cleanup of separated log files failed. Can't extract omnisetup logs list from '" << directory
                   << "': " << e.what();
        return -2;
    }
    // keep is unsigned: a keep of 0 wraps round and removes nothing.
    if (keep - 1 < logs.size()) {
        for (std::size_t i = keep - 1; i < logs.size(); ++i) {
            boost::system::error_code ec;
            fs::remove(logs[i], ec);
            if (ec) DebugLog() << "Can't remove log file '" << logs[i] << "': " << ec.message();
        }
    }
    return 0;
}

void on_signal(int signal) { Progress::setTerminationSignal(signal); }

int program_entry(int argc, char** argv) {
    int code;
    try {
        // The run speaks one language, settled here from the environment before any
        // thread or signal handler exists: whatever ends the run, and whenever, says
        // its texts in it.
        Messages::init();
        run(argc, argv);
    } catch (const SystemExit& e) {
        code = e.code;
    } catch (const Progress::Interrupted&) {
        // The web wizard is a service the operator ends with an interrupt: its end
        // is no failure of an installation, unless one was cut short with it.
        const bool web = Options::instance().workMode == WM_WEB;
        // With what the interrupted work left behind, where it is known; before the
        // installation that is nothing, as the run has rolled back what it configured.
        std::optional<Said> note = Progress::interruptionNote();
        if (!note && !web && !installation_begun()) note = said(msg::interrupted_nothing_changed);
        Said said_text = said(web ? msg::webinterface_stopped : msg::user_canceled);
        if (note) {
            said_text = said_lines(said_text, *note);
            Progress::fail(said_text);
        }
        Log::say(Log::warning, web ? Log::Mark::none : Log::Mark::error, said_text);
        if (web && !note)
            report_status(Reporter::ok, said_text);
        else
            report_status(Reporter::failed, said_text, ErrorClass::user);
        code = 2;
    } catch (const std::exception& e) {
        const int err = errno;
        const Said text = err != 0 ? said(msg::err_internal_exception_errno, e.what(), err, std::strerror(err))
                                   : said(msg::err_internal_exception_described, e.what());
        DebugLog() << text;
        report_status(Reporter::failed, text);
        code = 1;
    } catch (...) {
        const Said text = said(msg::err_internal_exception);
        DebugLog() << text;
        report_status(Reporter::failed, text);
        code = 1;
    }
    // No step goes on after the run: its sign of work ends here, while the log and the
    // message store it draws with still stand, not among the statics torn down at exit.
    Progress::endSteps();
    background::finish(code);
    return code;
}

void set_flow_for_testing(work_mode_t mode, std::function<void()> flow) { flowsForTesting[mode] = std::move(flow); }
void set_before_lock_for_testing(std::function<void()> step) { beforeLockForTesting = std::move(step); }

}  // namespace driver
