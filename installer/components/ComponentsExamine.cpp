#include "installer/components/ComponentsExamine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"

ExamineResultFormatter::~ExamineResultFormatter() = default;

std::string ExamineResultFormatter::formatLine(const std::string& line) const { return "  " + rtrim(line); }

namespace {

bool sameExamination(const ExamineRecord& a, const BuildInfFile::examine_t& b) {
    return a.scope == b.scope && a.name == b.name &&
           ComponentsExamine::resolvePath(a, a.launcher) == ComponentsExamine::resolvePath(b, b.launcher) &&
           ComponentsExamine::resolvePath(a, a.script) == ComponentsExamine::resolvePath(b, b.script) &&
           a.options == b.options && a.always == b.always;
}

// The examination mode of a build: that of its release's change.
int buildMode(const Release& release) {
    if (!release.isActual()) return 4;
    switch (release.getUpdateMode()) {
        case Release::MODE_INSTALL:
            return 1;
        case Release::MODE_UPDATE:
        case Release::MODE_UPGRADE:
            return 2;
        case Release::MODE_UP2DATE:
            return 3;
        default:
            return 4;
    }
}

// Chooses the examinations of the components that change and of their builds.
class GetComponentForExamine : public ComponentManager::Visitor {
public:
    explicit GetComponentForExamine(ComponentsExamine& examine) : examine(examine) {}

    void visit(const std::shared_ptr<OmComponent>& c) override {
        const bool installing = c->willBeInstalledOrUpgraded();
        if (installing || c->willBeRemoved()) examineBuild(c->getBuild());
        if (!installing) return;
        const int mode = c->getInstallMode() == OmComponent::INSTALL ? 1 : 2;
        for (const auto& e : c->examinations) addFor(*c->getBuild(), e, mode, c->name);
    }

private:
    void examineBuild(const std::shared_ptr<Build>& build) {
        if (!build || !examined.insert(build.get()).second) return;
        const auto& release = build->getRelease();
        if (!release) return;
        const int mode = buildMode(*release);
        for (const auto& e : build->getExaminations()) addFor(*build, e, mode, release->getName());
        // An add-on build brings the checks of the release it is attached to.
        if (!build->isReleaseBuild()) {
            if (auto own = release->getBestBuild(system)) examineBuild(own);
        }
    }

    void addFor(const Build& build, const BuildInfFile::examine_t& e, int mode, const std::string& context) {
        const auto& release = build.getRelease();
        const std::string from = release ? release->getInstalledVersion() : std::string();
        const std::string to = release ? release->getVersion().toString() : std::string();
        examine.add(e, mode, context, from, to, build.getOsName(), build.getOsVersion(), build.getOsArch());
    }

    ComponentsExamine& examine;
    std::set<const Build*> examined;
    Opsys system;
};

// A root-owned directory of its own (mode 0700) holding private copies of the
// fetched files, removed with everything in it when the scope ends. The files of a
// local catalogue belong to the operator: running them in place would need them
// made executable (changing a writable mirror, failing on a read-only one), and
// anybody who can write there could swap the script between the check and the run.
class PrivateCopies {
public:
    PrivateCopies() {
        char pattern[] = "/tmp/omnisetup-examine-XXXXXX";
        if (!::mkdtemp(pattern)) {
            throw keyed_error(errkind::system, msg::err_mkdir, pattern, std::strerror(errno));
        }
        dir = pattern;
    }
    ~PrivateCopies() {
        try {
            fileops::remove_all(dir);
        } catch (...) {
            DebugLog() << "Warning: cannot remove " << dir;
        }
    }
    PrivateCopies(const PrivateCopies&) = delete;
    PrivateCopies& operator=(const PrivateCopies&) = delete;

    // A copy of the file with mode 0700 under the file's own name.
    std::string add(const std::string& source) {
        const std::string target = dir + "/" + std::to_string(++count) + "/" + path_basename(source);
        if (::mkdir(path_dirname(target).c_str(), 0700) != 0) fail(msg::err_mkdir, path_dirname(target));
        UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
        if (!in) fail(msg::err_fileread1, source);
        UniqueFd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
        if (!out) fail(msg::err_filewrite1, target);
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(in.get(), buf, sizeof buf);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(msg::err_fileread2, source);
            }
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out.get(), buf + done, static_cast<std::size_t>(n - done));
                if (w < 0) {
                    if (errno == EINTR) continue;
                    fail(msg::err_filewrite2, target);
                }
                done += w;
            }
        }
        // The file-creation mask may have taken bits off the mode given to open.
        if (::fchmod(out.get(), 0700) != 0) fail(msg::err_filewrite2, target);
        // No descriptor open for writing may remain when the file is executed.
        if (::close(out.release()) != 0) fail(msg::err_filewrite2, target);
        return target;
    }

private:
    // The key's text names the file and the system's reason.
    [[noreturn]] static void fail(MessageKey key, const std::string& path) {
        throw keyed_error(errkind::system, key, path, std::strerror(errno));
    }

    std::string dir;
    int count = 0;
};

const char* workModeName(int mode) {
    switch (mode) {
        case WM_COMMAND_LINE:
            return "NON_INTERACTIVE";
        case WM_WEB:
            return "INTERACTIVE_WEB_UI";
        case WM_CONSOLE:
            return "INTERACTIVE_CONSOLE";
        default:
            return nullptr;
    }
}

}  // namespace

ComponentsExamine::ComponentsExamine(const ComponentManager* manager, FileFetcher* fetcher, ExamineSettings given)
    : fetcher(fetcher), settings(std::move(given)) {
    setInstallationType(manager);
    GetComponentForExamine chooser(*this);
    manager->accept(chooser);
}

void ComponentsExamine::setInstallationType(const ComponentManager* manager) {
    if (!manager) throw std::invalid_argument("setInstallationType: Invalid argument 'componentManager'.");
    installationTypes = manager->chosen_inst_types;
}

std::string ComponentsExamine::resolvePath(const BuildInfFile::examine_t& examine, const std::string& path) {
    if (path.empty()) return path;
    if (path[0] != '/') return examine.directory + path;
    const std::size_t start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}

void ComponentsExamine::add(const BuildInfFile::examine_t& e, int mode, const std::string& context,
                            const std::string& fromVersion, const std::string& toVersion, const std::string& osName,
                            const std::string& osVersion, const std::string& osArch) {
    // Which list a scope goes to in which mode; "..._any" fits every mode but 4.
    static const struct {
        const char* scope;
        int mode;
        bool pre;
    } rows[] = {{"pre_install", 1, true},  {"pre_upgrade", 2, true},   {"pre_update", 3, true},
                {"pre_any", 0, true},      {"post_install", 1, false}, {"post_upgrade", 2, false},
                {"post_update", 3, false}, {"post_any", 0, false}};
    std::vector<ExamineRecord>* list = nullptr;
    for (const auto& row : rows) {
        if (e.scope != row.scope || (row.mode == 0 ? mode == 4 : mode != row.mode)) continue;
        list = row.pre ? &preList : &postList;
        break;
    }
    if (!list) return;
    for (const auto& r : *list)
        if (sameExamination(r, e)) return;

    ExamineRecord record;
    static_cast<BuildInfFile::examine_t&>(record) = e;
    record.context = context;
    record.from_release_version = fromVersion;
    record.to_release_version = toVersion;
    record.os_name = osName;
    record.os_version = osVersion;
    record.os_arch = osArch;
    list->push_back(record);
    DebugLog() << "Examination added: " << e.name << ", context=\"" << context << "\""
                   << ", script=" << resolvePath(e, e.script) << ", launcher=" << resolvePath(e, e.launcher)
                   << ", options=\"" << e.options << "\""
                   << ", always=" << (e.always ? "true" : "false");
}

std::string ComponentsExamine::expandOptions(const ExamineRecord& record, int returnCode) const {
    std::string preset;
    for (const auto& [product, type] : installationTypes) {
        if (!preset.empty()) preset += ' ';
        preset += product + ":" + type;
    }
    const int mode = settings.workMode;
    const char* modeName = workModeName(mode);
    const std::pair<const char*, std::string> values[] = {
        {"{RC}", std::to_string(returnCode)},
        {"{FROM_RELEASE_VERSION}", record.from_release_version},
        {"{TO_RELEASE_VERSION}", record.to_release_version},
        {"{OM_HOME}", get_home_dir()},
        {"{OS_NAME}", record.os_name},
        {"{OS_VERSION}", record.os_version},
        {"{OS_ARCH}", record.os_arch},
        {"{PRESET}", preset},
        {"{WORK_MODE}", modeName ? std::string(modeName) : std::to_string(mode)},
        // The installer's arguments as one word, each argument in it quoted for the
        // shell, so that a script may take them apart again with `eval set --`.
        {"{ARGUMENTS}", settings.commandLine},
    };

    // One pass over the text, following the shell's quoting as it goes, so that each
    // value is quoted for the place it lands in and no value is scanned again.
    enum { plain, singleQuoted, doubleQuoted } state = plain;
    const std::string& text = record.options;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (state != singleQuoted && c == '\\' && i + 1 < text.size()) {
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        if (c == '{') {
            bool replaced = false;
            for (const auto& [name, value] : values) {
                const std::size_t len = std::strlen(name);
                if (text.compare(i, len, name) != 0) continue;
                // Inside quotes: close them, put the quoted value, open them again.
                const char* around = state == plain ? "" : state == doubleQuoted ? "\"" : "'";
                out += around + shell_quote(value) + around;
                i += len;
                replaced = true;
                break;
            }
            if (replaced) continue;
        }
        if (c == '\'' && state != doubleQuoted) state = state == singleQuoted ? plain : singleQuoted;
        if (c == '"' && state != singleQuoted) state = state == doubleQuoted ? plain : doubleQuoted;
        out += c;
        ++i;
    }
    return out;
}

bool ComponentsExamine::doPreExamine(bool skip) {
    return runOnce(preList, preResults, preDone, skip, 0, "doPreExamine", "examine_presetup");
}

bool ComponentsExamine::doPostExamine(bool skip) {
    return runOnce(postList, postResults, postDone, skip, 0, "doPostExamine", "examine_postsetup");
}

bool ComponentsExamine::doFailurePostExamine() {
    // After a failure the caller has its error to report: earlier results add nothing to it.
    if (postDone) {
        // A line for the developer: the operator's console and the downloaded log show
        // what was examined, not how the code got there.
        DebugLog() << "ComponentsExamine::doFailurePostExamine: already has results";
        return true;
    }
    return runOnce(postList, postResults, postDone, true, 1, "doFailurePostExamine", "examine_postsetup");
}

bool ComponentsExamine::runOnce(std::vector<ExamineRecord>& list, ExamineResults& results, bool& done, bool skip,
                                int returnCode, const char* caller, const char* stepName) {
    if (done) {
        DebugLog() << "ComponentsExamine::" << caller << ": already has results";
        return results.empty();
    }
    if (list.empty()) {
        DebugLog() << "ComponentsExamine::" << caller << ": no components for examination";
        return true;
    }
    Progress::announce(stepName, said(msg::examine_perform));
    runList(list, skip, returnCode, results);
    done = true;
    return results.empty();
}

void ComponentsExamine::runList(const std::vector<ExamineRecord>& list, bool skip, int returnCode,
                                ExamineResults& results) {
    results.clear();
    for (const auto& record : list)
        if (!skip || record.always) runOne(record, returnCode, results);
}

void ComponentsExamine::runOne(const ExamineRecord& record, int returnCode, ExamineResults& results) {
    const std::string scriptPath = resolvePath(record, record.script);
    const std::string launcherPath = resolvePath(record, record.launcher);
    std::string shownScript = path_basename(scriptPath);
    try {
        const std::string localScript = fetcher->getFile(scriptPath);
        shownScript = localScript;
        const std::string localLauncher = launcherPath.empty() ? std::string() : fetcher->getFile(launcherPath);

        PrivateCopies copies;
        const std::string script = copies.add(localScript);
        const std::string options = expandOptions(record, returnCode);
        std::string program, arguments;
        if (localLauncher.empty()) {
            program = script;
            arguments = options;
        } else {
            program = copies.add(localLauncher);
            arguments = shell_quote(script) + " " + options;
        }

        // Hosts that enforce SELinux run only files of an executable type; elsewhere
        // chcon is missing or refuses, which changes nothing.
        std::ostringstream ignoredOut, ignoredErr;
        check_exit_status("chcon system_u:object_r:bin_t:s0 " + shell_quote(program), false, false, &ignoredOut,
                          &ignoredErr);

        const std::string command = shell_quote(program) + " " + arguments;
        std::istringstream noInput;
        std::ostringstream output, errors;
        auto child = POpen::start(command, noInput, output, errors);
        // A check runs to its end: the operator's cancel must not leave a half-run check behind.
        child->setCancelable(false);
        const int status = child->wait(false);
        if (child->startError() != 0)
            throw keyed_error(errkind::commandNotFound, msg::err_exec_execfail) << said(msg::err_exec_cmd, command);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : status;

        DebugLog() << "Examination executed [" << command << "] with code " << code << "\n Output:\n"
                       << output.str() << "\n Error:\n"
                       << errors.str();
        if (code != 0) results.push_back({record.name, output.str(), errors.str(), code == 2});
    } catch (const error& e) {
        results.push_back({record.name, "",
                           format_message(msg::err_examine_launch_failed, shownScript) + "\n" + e.getMessage(), false});
    }
}

bool hasUnpassedExaminations(const ExamineResults& results) {
    for (const auto& r : results)
        if (r.unpassed) return true;
    return false;
}

std::string formatExamineResults(const ExamineResultFormatter& formatter, const ExamineResults& results) {
    std::string out;
    for (const auto& r : results) {
        out += r.name + "\n";
        if (r.error.empty()) continue;
        std::istringstream lines(r.error);
        std::string line;
        while (std::getline(lines, line)) out += formatter.formatLine(line) + "\n";
    }
    return out;
}
