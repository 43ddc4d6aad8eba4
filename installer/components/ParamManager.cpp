/*
 * Builds a tree of installer settings from settings XML, fills it from saved or given values, and
 * writes it out again for later use. The tree is walked by accept and walk, and small visitor
 * classes do the loading, the export to per-product parameters files and the collecting of values
 * to save. Settings must be created before values are loaded, and exportFiles writes what is
 * defined at that moment. The destructor saves the values and then deletes the exported files. A
 * file-wide pointer names the current manager, and a per-thread stack of settings under expansion
 * stops defaults that refer to themselves.
 */
#include "installer/components/ParamManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Regexp.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/components/OmComponent.h"
#include "installer/options/Options.h"
#include "installer/options/SettingsFile.h"

namespace {

// The settings XML of a build description cannot be used: only the vendor can mend it.
constexpr ErrorKind brokenSettings{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

// Not owning: a constructor points it at the new manager, so the latest one wins, and the
// destructor clears it again.
ParamManager* currentManager = nullptr;

// The settings whose defaults are being substituted on this thread, innermost last.
thread_local std::vector<const Param*> expanding;

// The file-creation mask for one operation, restored on every way out.
class ScopedUmask {
public:
    // umask sets the new mask and hands back the old one in a single call. The mask belongs to the
    // whole process, so other threads creating files meanwhile are affected too. With 077, a
    // directory requested as 0777 comes out as 0700.
    explicit ScopedUmask(mode_t mask) : old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old;
};

// Static texts and hidden settings hold no operator answer, so loading and saving both pass them
// over.
bool isSkippedKind(const param_ptr& p) {
    return dynamic_cast<const ParamStatic*>(p.get()) || dynamic_cast<const ParamHidden*>(p.get());
}

// The first component decides the product, and getComponents never returns an empty list, so
// front() is valid. Loading, exporting and saving share this rule, so a value is looked up under
// the same product name it was saved under.
std::string productOf(const param_ptr& p) { return p->getComponents().front()->getProductId(); }

// A value as the log shows it: a password's never.
std::string shownInLog(const param_ptr& p, const std::string& value) {
    return p->getTypeName() == "password" ? std::string("********") : value;
}

// Below a setting, other elements such as "name", "description" and "choice" sit next to nested
// settings; create uses this to pick out the nested ones.
bool isSetting(const TiXmlElement* e) { return e->ValueStr() == "group" || e->ValueStr() == "setting"; }

// Cuts the encoding off: "de_DE.UTF-8" gives "de_DE". Without a dot, find returns npos and substr
// keeps the whole string.
std::string languageOfLocale() {
    const std::string locale = Messages::getLocale();
    return locale.substr(0, locale.find('.'));
}

// The child text in the current language: the last child whose `lang` matches,
// else the first child that has a text, else empty.
std::string get_localized_text_from_subnode(const TiXmlElement* e, const std::string& child) {
    const std::string language = languageOfLocale();
    DebugLog() << "DEBUG: ParamManager::get_localized_text_from_subnode. Find for lang=" << language;
    std::string result;
    // With locale de_DE and children en "Port", de_DE "Anschluss", fr_FR "Le port", the first is
    // taken because the result is empty, the second replaces it by its language, and the third
    // changes nothing.
    for (tinybind::child_iterator it(e, child), end; it != end; ++it)
        if (result.empty() || tinybind::get_attribute(*it, "lang") == language) result = tinybind::get_text(*it, false);
    return result;
}

// Scans "[name]" references and replaces those the lookup knows; the scan goes on
// one character before the end of an inserted text.
template <typename Lookup>
void replaceBracketed(std::string& text, Lookup lookup) {
    // Inserted text is not expanded again, apart from its last character. For "[A][B]" with A =
    // "x", the text becomes "x[B]", end is 1 and the scan resumes at 0, then finds "[B]". When the
    // lookup refuses a name, its brackets stay in the text.
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find('[', pos);
        if (open == std::string::npos) return;
        const std::size_t close = text.find(']', open + 1);
        // An opening bracket without a closing one after it means no further reference can be
        // complete, so the scan ends here.
        if (close == std::string::npos) return;
        std::string replacement;
        if (!lookup(text.substr(open + 1, close - open - 1), replacement)) {
            pos = close;
            continue;
        }
        text.replace(open, close - open + 1, replacement);
        const std::size_t end = open + replacement.size();
        // An empty replacement at the very start gives end 0; subtracting one would wrap the
        // unsigned position around.
        pos = end > 0 ? end - 1 : 0;
    }
}

// write may take only part of the text: if 4 of 10 bytes go out, the next round starts at byte 4
// with 6 left. An interrupted call is repeated; another error, or a call that writes nothing,
// gives false.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- visitors

ParamManager::Visitor::~Visitor() = default;
// The hooks do nothing by default, so a visitor overrides just the ones it needs.
void ParamManager::Visitor::start() {}
void ParamManager::Visitor::enterSubParams(const param_ptr&) {}
void ParamManager::Visitor::enterBranch(const param_ptr&, const std::string&) {}
void ParamManager::Visitor::leaveBranch(const param_ptr&, const std::string&) {}
void ParamManager::Visitor::leaveSubParams(const param_ptr&) {}
void ParamManager::Visitor::finish() {}

// Gives settings their values during the walk. Because visit runs before walk chooses the
// branches, a value loaded into a parent decides which children are visited next: a boolean loaded
// as "true" leads on to the settings of its "true" branch.
class ParamManager::ParamLoader : public ParamManager::Visitor {
public:
    explicit ParamLoader(const Options::SettingsMap& values) : values(values) {}

    void visit(const param_ptr& p) override {
        DebugLog() << "ParamManager::ParamLoader::visit: entry";
        if (isSkippedKind(p)) return;
        const std::string product = productOf(p);
        if (product.empty()) throw OM_INTERNAL_ERROR();
        auto section = values.find(product);
        if (section == values.end()) return;
        auto found = section->second.find(p->getId());
        if (found == section->second.end()) return;
        const std::string& value = found->second;
        // setValue must not be called on a read-only setting, so a value given for an installed
        // component is skipped and not reported as refused.
        if (p->is_readonly()) {
            DebugLog() << "DEBUG: ParamLoader: skip of set read-only option: [" << product << "][" << p->getId()
                   << "]=" << shownInLog(p, value);
            return;
        }
        DebugLog() << "DEBUG: ParamLoader: set component from option: [" << product << "][" << p->getId()
               << "]=" << shownInLog(p, value);
        // A refused value does not stop the walk; it adds a line to the report and the remaining
        // settings are still loaded.
        if (p->setValue(value)) return;
        DebugLog() << "DEBUG: ParamLoader: Set param error: " << p->getErrorMessage();
        const Said refused = said(msg::err_param_invalid_because, p->getId(), value, p->getErrorMessage());
        add_said_line(report, refused);
    }

    // One line per refused value, none when all were taken.
    std::optional<Said> report;

private:
    // A reference, so the map must outlive the loader. refusedValues keeps the loader local for
    // that reason.
    const Options::SettingsMap& values;
};

// Each product's settings go to the parameters file its build description names.
// The file carries passwords, and it often lies in a directory everybody may write
// to: it is created private, never through a link planted at its name, and only a
// regular file is ever written.
class ParamManager::ParamFileExport : public ParamManager::Visitor {
public:
    // One open parameters file. The constructor opens it at once, and the visitor keeps it until
    // all settings are written, so that later settings of the same product are added to it.
    struct file_t {
        file_t(const std::string& n, const std::string& p) : name(n), path(p) {
            open();
            DebugLog() << "DEBUG: ParamManager::ParamFileExport::file_t::file_t create " << this;
        }
        ~file_t() { DebugLog() << "ParamManager::ParamFileExport::file_t::~file_t: o = " << this; }
        file_t(const file_t&) = delete;
        file_t& operator=(const file_t&) = delete;

        // Without a descriptor the line is dropped, so a product whose file could not be opened
        // does not stop the export of the others.
        void write(const std::string& line) {
            if (fd) writeAll(fd.get(), line);
        }

        std::string name;
        std::string path;
        // Empty when the values go nowhere.
        UniqueFd fd;
        // Filled by fstat on the open descriptor. Its device and inode numbers later tell
        // removeExportedFiles whether the path still leads to this very file.
        struct stat made {};

    private:
        // Leaves fd empty, so the operator is told once and the writes that follow do nothing.
        void refuse() {
            DebugLog() << "ERROR: can't rewrite non-regular file " << path;
            Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_file_create, path));
        }

        // Checks the path first, opens it without truncating, then checks the opened file again,
        // since the entry can change between lstat and open. Contents are emptied only once the
        // file is known to be regular.
        void open() {
            struct stat st;
            // lstat looks at the entry itself, so a symbolic link counts as non-regular and is
            // refused, even one that leads to a regular file.
            const bool present = ::lstat(path.c_str(), &st) == 0;
            if (present && !S_ISREG(st.st_mode)) return refuse();
            std::string dir = path_dirname(path);
            // An empty directory part is mapped by the leading slash: "/params" lies in "/", while
            // "params" lies in ".".
            if (dir.empty()) dir = path.compare(0, 1, "/") == 0 ? "/" : ".";
            struct stat dirStat;
            const bool shared = ::stat(dir.c_str(), &dirStat) == 0 && (dirStat.st_mode & S_IWOTH);
            // O_NOFOLLOW makes open fail with ELOOP on a link, O_NONBLOCK keeps it from waiting on
            // a FIFO that has no reader, and O_CLOEXEC closes the descriptor in programs the
            // installer executes. O_TRUNC is left out because the file has not been checked yet.
            int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
            if (shared) {
                // Whoever may write the directory may have made the entry: ours is a new one.
                if (present) ::unlink(path.c_str());
                // If somebody creates the name again between the unlink and the open, O_EXCL makes
                // the open fail with EEXIST instead of using that entry.
                flags |= O_EXCL;
            }
            fd.reset(::open(path.c_str(), flags, 0600));
            if (!fd) {
                // Other failures stay without a message here. An empty path, as for a component
                // without a build description, fails with ENOENT and simply leaves fd empty.
                if (errno == ELOOP || errno == EEXIST) refuse();
                return;
            }
            if (::fstat(fd.get(), &made) != 0 || !S_ISREG(made.st_mode)) {
                fd.reset();
                return refuse();
            }
            // The mode given to open counts only for a newly created file, so fchmod also narrows
            // an existing one. If either call fails, nothing is written to the file.
            if (::ftruncate(fd.get(), 0) != 0 || ::fchmod(fd.get(), 0600) != 0) fd.reset();
        }
    };

    // Writes one "id=value" line per defined setting, with the value quoted for a shell. The first
    // setting of a product creates its file_t, and later ones find it by product name.
    void visit(const param_ptr& p) override {
        if (!p->isDefined()) return;
        const std::string product = productOf(p);
        auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f->name == product; });
        if (it == files.end()) {
            const auto& build = p->getComponents().front()->getBuild();
            files.push_back(std::make_shared<file_t>(product, build ? build->getParametersFile() : std::string()));
            it = files.end() - 1;
        }
        const std::string quoted = shell_double_quote(p->getValue());
        // The log outlives the run and is sent with error reports: a password or a
        // value the settings XML marks secure is named, never shown.
        const bool secret = p->getBehaviour() == Param::SECURE || p->getTypeName() == "password";
        DebugLog() << "DEBUG: export to file param " << p->getId() << "=" << (secret ? std::string("<hidden>") : quoted)
               << " file " << it->get();
        (*it)->write(p->getId() + "=" + quoted + "\n");
    }

    std::vector<std::shared_ptr<file_t>> files;
};

// Collects the settings to save, by product.
class ParamManager::ParamFileSaver : public ParamManager::Visitor {
public:
    // Only defined settings with REGULAR behaviour are collected, so detectable ones are left out
    // along with the secure ones. They are gathered in walk order, and save writes them in that
    // order.
    void visit(const param_ptr& p) override {
        if (isSkippedKind(p) || !p->isDefined()) return;
        // Values the settings XML marks secure, such as passwords, never reach the disk.
        if (p->getBehaviour() != Param::REGULAR) return;
        const std::string product = productOf(p);
        if (product.empty()) {
            DebugLog() << "ERROR: ParamManager: param " << p->getId() << " without product ID";
            return;
        }
        products[product].emplace_back(p->getId(), p->getValue());
    }

    std::map<std::string, std::vector<std::pair<std::string, std::string>>> products;
};

// ---------------------------------------------------------------- the manager

ParamManager::ParamManager() { currentManager = this; }

// Saving comes first, then the exported files, which may hold passwords, are deleted.
ParamManager::~ParamManager() {
    // The manager ends while the flow unwinds, perhaps because of an error: a
    // failure here must not end the program, it only costs the saved settings.
    try {
        save();
    } catch (const error& e) {
        Log::say(Log::error, Log::Mark::errorBlock, said_error(e));
    } catch (const std::exception& e) {
        DebugLog() << "ERROR: " << e.what();
        Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_file_create, settings_file::relativePath));
    } catch (...) {
        Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_file_create, settings_file::relativePath));
    }
    removeExportedFiles();
    // A manager created later may have taken the pointer over; it must then stay as it is.
    if (currentManager == this) currentManager = nullptr;
}

// Null before the first manager is made and after the current one has gone.
ParamManager* ParamManager::current() { return currentManager; }

// Settings are compared by address. If a has the default "[b]" and b has "[a]", the stack holds a
// and b when a comes up again, and the error names a. The throw comes before the push, so this
// scope's destructor does not run and the outer scopes still remove their own entries.
ParamManager::ExpansionScope::ExpansionScope(const Param& param) {
    if (std::find(expanding.begin(), expanding.end(), &param) != expanding.end()) {
        throw keyed_error(brokenSettings, msg::err_setting_default_self, param.getId());
    }
    expanding.push_back(&param);
}

// Scopes must end in the reverse order of their creation, since the last entry is the one removed.
ParamManager::ExpansionScope::~ExpansionScope() {
    if (!expanding.empty()) expanding.pop_back();
}

// At the top level a child that is neither "group" nor "setting" makes create throw; below a
// setting such elements are passed over.
void ParamManager::createParams(const std::shared_ptr<OmComponent>& component, const TiXmlElement* settings) {
    for (tinybind::child_iterator it(settings, ""), end; it != end; ++it) create(component, *it, param_ptr(), "");
}

// Makes one setting, hangs it under its parent's branch or, without a parent, at the top level,
// and then calls itself for nested settings. Document order is kept, and with it the order in
// which visitors meet the settings.
void ParamManager::create(const std::shared_ptr<OmComponent>& component, const TiXmlElement* element,
                          const param_ptr& parent, const std::string& branchValue) {
    param_ptr made;
    if (element->ValueStr() == "group") {
        made = std::make_shared<ParamGroup>(component, get_localized_text_from_subnode(element, "description"));
    } else if (element->ValueStr() == "setting") {
        made = createSetting(component, element);
    } else {
        throw keyed_error(brokenSettings, msg::err_settings_unsupported, "<" + element->ValueStr() + ">");
    }
    if (parent) {
        auto sub = std::dynamic_pointer_cast<SubParams>(parent);
        if (!sub) throw OM_INTERNAL_ERROR();
        sub->addToBranch(branchValue, made);
    } else {
        DebugLog() << "ParamManager::create: push back " << made->getId();
        params.push_back(made);
    }
    // Only kinds with branches can hold nested settings; for the others the element is finished
    // here.
    if (!std::dynamic_pointer_cast<SubParams>(made)) return;
    const std::string type = tinybind::get_attribute(element, "type");
    const tinybind::child_iterator end;
    if (type == "enum") {
        for (tinybind::child_iterator choice(element, "choice"); choice != end; ++choice)
            for (tinybind::child_iterator it(*choice, ""); it != end; ++it)
                if (isSetting(*it)) create(component, *it, made, tinybind::get_attribute(*choice, "id"));
    } else {
        // A boolean's children apply when it is on, so they go to "true". A group has no type and
        // puts its children in its single branch "".
        const std::string branch = type == "boolean" ? "true" : "";
        for (tinybind::child_iterator it(element, ""); it != end; ++it)
            if (isSetting(*it)) create(component, *it, made, branch);
    }
}

// Turns one "setting" element into the matching Param class. An unknown type, an unknown behaviour
// or an unusable id throws, so a broken description is not half accepted.
param_ptr ParamManager::createSetting(const std::shared_ptr<OmComponent>& c, const TiXmlElement* e) {
    if (e->ValueStr() != "setting") throw OM_INTERNAL_ERROR();
    using tinybind::get_attribute;
    const std::string id = get_attribute(e, "id");
    const std::string type = get_attribute(e, "type");
    // An id cannot contain "[", "]", "=" or blanks. It is written before "=" in the output files
    // and looked up between brackets in default texts, so such characters would break both.
    static const Regexp idPattern("^[a-zA-Z0-9_-]+$");
    if (!idPattern.matchWhole(id))
        throw keyed_error(brokenSettings, msg::err_settings_unsupported, "<setting id=\"" + id + "\">");
    const std::string name = get_localized_text_from_subnode(e, "name");
    const std::string description = get_localized_text_from_subnode(e, "description");
    const std::string errorMessage = get_localized_text_from_subnode(e, "error-message");

    param_ptr p;
    if (type == "integer") {
        p = std::make_shared<ParamInteger>(c, id, get_attribute(e, "min"), get_attribute(e, "max"));
    } else if (type == "float") {
        p = std::make_shared<ParamFloat>(c, id, get_attribute(e, "min"), get_attribute(e, "max"));
    } else if (type == "boolean") {
        p = std::make_shared<ParamBool>(c, id);
    } else if (type == "string") {
        p = std::make_shared<ParamString>(c, id, get_attribute(e, "min-length"), get_attribute(e, "max-length"),
                                          get_attribute(e, "regex"));
    } else if (type == "password") {
        p = std::make_shared<ParamPassword>(c, id, get_attribute(e, "min-length"), get_attribute(e, "max-length"),
                                            get_attribute(e, "regex"), get_attribute(e, "validate-with-login"));
    } else if (type == "email") {
        p = std::make_shared<ParamEmail>(c, id);
    } else if (type == "domain-name") {
        p = std::make_shared<ParamDomain>(c, id);
    } else if (type == "host-name") {
        p = std::make_shared<ParamHostname>(c, id);
    } else if (type == "static-text") {
        p = std::make_shared<ParamStatic>(c, id);
    } else if (type == "hidden") {
        p = std::make_shared<ParamHidden>(c, id);
    } else if (type == "enum") {
        // The choice ids are also the branch names under which create files the nested settings;
        // the localized names are for display.
        ParamEnum::choices_t choices;
        for (tinybind::child_iterator it(e, "choice"), end; it != end; ++it)
            choices.emplace_back(get_attribute(*it, "id"), get_localized_text_from_subnode(*it, "name"));
        auto en = std::make_shared<ParamEnum>(c, id);
        en->setChoices(choices);
        p = en;
    } else if (type == "path") {
        p = std::make_shared<ParamPath>(c, id, tinybind::get_bool_attribute(e, "exists"));
    } else if (type == "url") {
        p = std::make_shared<ParamUrl>(c, id);
    } else {
        throw keyed_error(brokenSettings, msg::err_settings_unsupported, "<setting type=\"" + type + "\">");
    }
    p->setTexts(name, description, errorMessage);

    const std::string behaviour = get_attribute(e, "behaviour");
    if (behaviour == "secure") {
        p->setBehaviour(Param::SECURE);
    } else if (behaviour == "detectable") {
        p->setBehaviour(Param::DETECTABLE);
        // Required by the settings XML; what detection would do with it is not settled.
        const tinybind::element readValue = tinybind::get_required_child(e, "read-setting-value");
        (void)(get_attribute(readValue, "lock") == "true");
    } else if (!behaviour.empty() && behaviour != "regular") {
        throw keyed_error(brokenSettings, msg::err_settings_unsupported, "<setting behaviour=\"" + behaviour + "\">");
    }
    // Tests for the attribute itself, because an empty default-value is still a default, whereas a
    // missing one means the setting has none.
    if (e->Attribute("default-value")) p->setDefault(get_attribute(e, "default-value"));
    return p;
}

// Without start, every visited setting is reported between start() and finish(). With start, the
// walk still begins at the top but stays silent until that setting is met, then goes on to the
// end. If it is not met, the visitor is not called. skip is tested on top-level settings only;
// their children go with them.
void ParamManager::accept(Visitor& visitor, const param_ptr& start, bool skip) {
    bool active = !start;
    if (active) visitor.start();
    for (const auto& p : params) {
        if (skip && (p->isExcluded() || p->is_readonly())) continue;
        walk(visitor, p, start, active);
    }
    if (active) visitor.finish();
}

// Visits the setting, then its branches, depth first. active is shared by the whole recursion, so
// once start is found the settings after it are reported too. When start lies inside a branch, the
// visitor gets leaveBranch and leaveSubParams without the matching enter calls.
void ParamManager::walk(Visitor& visitor, const param_ptr& p, const param_ptr& start, bool& active) {
    if (p == start) active = true;
    if (active) visitor.visit(p);
    auto sub = std::dynamic_pointer_cast<SubParams>(p);
    if (!sub) return;
    if (active) visitor.enterSubParams(p);
    std::vector<std::string> branches;
    const std::vector<std::string> all = sub->getBranchValues();
    // Asks the base class on purpose: SubParams::isDefined also wants the children defined, but
    // here only the setting's own value counts. Without a value, as in a group, all branches are
    // walked. With one, just the branch it names is, and a boolean set to "false" with only a
    // "true" branch leads nowhere.
    if (!sub->Param::isDefined())
        branches = all;
    else if (std::find(all.begin(), all.end(), sub->getValue()) != all.end())
        branches.push_back(sub->getValue());
    for (const auto& branch : branches) {
        if (active) visitor.enterBranch(p, branch);
        for (const auto& child : sub->getBranch(branch)) walk(visitor, child, start, active);
        if (active) visitor.leaveBranch(p, branch);
    }
    if (active) visitor.leaveSubParams(p);
}

// Throws only after the whole walk, so the accepted values are already in place when the caller
// sees the error.
void ParamManager::loadValues(const Values& values) {
    if (const std::optional<Said> report = refusedValues(values)) throw text_error(errkind::user, *report);
}

// Applies values as loadValues does but returns the refusals as text, with a closing newline, or
// an empty string when nothing was refused.
std::string ParamManager::applyValues(const std::map<std::string, std::map<std::string, std::string>>& values) {
    const std::optional<Said> report = refusedValues(values);
    return report ? report->text() + "\n" : std::string();
}

std::optional<Said> ParamManager::refusedValues(const Values& values) {
    ParamLoader loader(values);
    accept(loader);
    return loader.report;
}

// Files of an earlier export are deleted first, so repeated calls do not leave old ones behind.
// Only files that were really opened are recorded for removal; the descriptors close when the
// exporter goes out of scope.
void ParamManager::exportFiles() {
    removeExportedFiles();
    ParamFileExport exporter;
    accept(exporter, param_ptr(), true);
    for (const auto& f : exporter.files)
        if (f->fd) exportedFiles.push_back(ExportedFile{f->path, f->made.st_dev, f->made.st_ino});
}

std::vector<std::string> ParamManager::getExportedFiles() const {
    std::vector<std::string> out;
    for (const auto& f : exportedFiles) out.push_back(f.path);
    return out;
}

// Deletes a path only if it still holds the file this manager opened, by device and inode. The
// list is emptied even when a deletion fails, so a failed one is reported but not tried again.
void ParamManager::removeExportedFiles() {
    for (const auto& f : exportedFiles) {
        struct stat st;
        if (::lstat(f.path.c_str(), &st) != 0) continue;
        // Something else stands at the path now: it is not ours to delete.
        if (!S_ISREG(st.st_mode) || st.st_dev != f.device || st.st_ino != f.inode) {
            DebugLog() << "Warning: " << f.path << " is no longer the parameters file written by this run; left alone";
            continue;
        }
        try {
            fileops::remove(f.path);
        } catch (const error& e) {
            Log::say(Log::error, said_error(e));
        }
    }
    exportedFiles.clear();
}

// Only the products whose settings this run saves get a new section; the sections
// of every other product stay as the file had them, so a query run, or a run that
// installs one product, does not wipe what the operator gave for the others. The
// file is replaced whole through a private temporary file.
void ParamManager::save() {
    // Set before the directory is created, so a new directory is closed to group and others as
    // well.
    const ScopedUmask mask(077);
    // The saved-settings file is the option store's own: the next run's store reads it
    // back at start, before any manager exists, so the store alone names it.
    const std::string path = Options::instance().getComponentSettingsPath();
    const std::string dir = path_dirname(path);

    // Skipping excluded and read-only settings means their products may have no section in this
    // run; such sections are then taken over from the existing file.
    ParamFileSaver saver;
    accept(saver, param_ptr(), true);
    // Returning here leaves an existing settings file untouched.
    if (saver.products.empty()) {
        DebugLog() << "ParamManager::ParamFileSaver::~ParamFileSaver: nothing to dump";
        return;
    }
    if (fileops::exists(dir) && !fileops::is_directory(dir)) {
        DebugLog() << "ERROR: path " << dir << " exists, but it is not directory";
        Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_file_create, path));
        return;
    }
    try {
        fileops::create_directory(dir);
    } catch (const error& e) {
        Log::say(Log::error, Log::Mark::errorBlock, said_error(e));
        return;
    }

    settings_file::Sections kept;
    std::string written;
    int failure = 0;
    if (fileops::exists(path)) {
        if (fileops::read_whole_file(path, written, failure)) {
            std::istringstream in(written);
            try {
                settings_file::readSections(in, kept);
            } catch (const error& e) {
                Log::say(Log::error, Log::Mark::errorBlock, said_error(e));
                // Sections read before the error are dropped too, so a half-read file is not mixed
                // into the new one.
                kept.clear();
            }
        } else {
            // What cannot be read (or is larger than the installer reads) cannot be kept.
            Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_fileread2, path, std::strerror(failure)));
        }
    }
    // Sections are replaced whole, not merged setting by setting. If the file has [A] and [B] and
    // this run saves B, A is copied over and B holds only what was collected now.
    auto sections = saver.products;
    for (const auto& product : kept)
        if (!sections.count(product.first))
            sections[product.first].assign(product.second.begin(), product.second.end());

    std::string text;
    for (const auto& product : sections) {
        text += "[" + product.first + "]\n";
        for (const auto& setting : product.second)
            text += setting.first + "=" + settings_file::quoteValue(setting.second) + "\n";
        text += "\n\n\n";
    }
    try {
        fileops::replace_contents_durably(path, text, 0600);
    } catch (const error&) {
        Log::say(Log::error, Log::Mark::errorBlock, said(msg::err_file_create, settings_file::relativePath));
    }
}

// A component may have several settings and a setting several components, so the set counts each
// component once. Only top-level settings are looked at.
int ParamManager::countConfigurableComponents() {
    std::set<const OmComponent*> found;
    for (const auto& p : params) {
        if (p->isExcluded() || p->is_readonly()) continue;
        for (const auto& c : p->getComponents()) found.insert(c.get());
    }
    return static_cast<int>(found.size());
}

// A component counts when its score stays above zero. Three defined settings give 3; one undefined
// among four gives 3 - 100 = -97, which rules the component out. A component without a top-level
// setting is not in the map and is not counted.
int ParamManager::countFullyDefinedComponents() {
    std::map<const OmComponent*, int> score;
    for (const auto& p : params) {
        if (p->isExcluded() || p->is_readonly()) continue;
        for (const auto& c : p->getComponents()) score[c.get()] += p->isDefined() ? 1 : -100;
    }
    return static_cast<int>(std::count_if(score.begin(), score.end(), [](const auto& s) { return s.second > 0; }));
}

// Macros go first, so "[LOCALE]" means the locale even if a setting has that id. Then references
// to top-level settings are filled with their value or default, which may itself need
// substitution; an unknown name stays in the text with its brackets.
void ParamManager::substitute(std::string& text) {
    expandMacros(text);
    replaceBracketed(text, [this](const std::string& name, std::string& out) {
        for (const auto& p : params) {
            if (p->getId() != name) continue;
            out = p->getValueOrDefault();
            return true;
        }
        return false;
    });
}

void expandMacros(std::string& text) {
    std::string locale = languageOfLocale();
    // Turns "pt_BR" into "pt-BR". Shorter names such as "C", and names without an underscore in
    // third place, stay as they are.
    if (locale.size() > 3 && locale[2] == '_') locale[2] = '-';
    replaceBracketed(text, [&locale](const std::string& name, std::string& out) {
        if (name != "LOCALE") return false;
        out = locale;
        return true;
    });
}
