/*
 * Reads a build description from XML into the fields of a BuildInfFile and raises a classified
 * error when a needed part is missing or malformed. The constructor parses the file, has the root
 * checked and hands it to a Reader, which goes through the sections once in a fixed order. The
 * operating system comes first because its vendor decides which package names the later sections
 * may hold. Product data and components precede the extension feed, which uses both. A product
 * section that cannot be read, or a feed that fails to load, is reported and the reading goes on.
 */
#include "installer/catalogue/BuildInfFile.h"

#include <exception>
#include <functional>
#include <memory>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/foundation/TextLists.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"
#include "common/packages/PackageName.h"
#include "installer/download/ExtensionFeed.h"

// An `include` element is stored among the components under this name, with the path from its
// `config` attribute as the description. Code that walks the components has to tell such records
// from real ones by the name.
const char* const BuildInfFile::includeRecordName = "dummy_component_name_for_include";

namespace {

// The vendor published a build description the installer cannot use: only the
// vendor can mend it.
constexpr ErrorKind brokenDescription{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::need};

const char* const extApiSuffix = "/api/v2/packages";
// Doubles as a marker: collectExtensionPackages recognises a component without a description of
// its own by the name followed by exactly this text.
const char* const emptyDescriptionSuffix = " (description empty)";

// Every failure of a build description carries the same four numbers, also one
// raised below (a package record) that left them to its caller.
void classify(error& e) {
    // Zero counts as not set, and each number is judged separately, so whatever the thrower has
    // already filled in is kept.
    e.e_class = e.e_class ? e.e_class : static_cast<int>(brokenDescription.cls);
    e.e_rep = e.e_rep ? e.e_rep : static_cast<int>(brokenDescription.retry);
    e.e_sys = e.e_sys ? e.e_sys : static_cast<int>(brokenDescription.state);
    e.e_supp = e.e_supp ? e.e_supp : static_cast<int>(brokenDescription.support);
}

// Only a missing attribute is an error: one written as an empty string passes and is returned
// empty.
std::string required(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    if (!value) throw keyed_error(brokenDescription, msg::err_missing_attr, name);
    return value;
}

// The result does not tell a missing attribute from an empty one.
std::string optional(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? std::string(value) : std::string();
}

// The build level's flags: "yes" and "true" are on, anything else (or nothing) off.
bool flag(const TiXmlElement* e, const char* name) {
    // The comparison is exact, so "Yes", "TRUE" and "1" are all off.
    const std::string value = optional(e, name);
    return value == "yes" || value == "true";
}

// Stricter than flag: "yes" is off here. Component attributes are read this way, so the two
// helpers cannot be swapped without changing what a description means.
bool exactlyTrue(const TiXmlElement* e, const char* name) { return optional(e, name) == "true"; }

// The package names of a build description must be names of the packaging system
// of the operating system it is for: the installer hands them to apt-get, dpkg, rpm
// and the dnf wrapper as root, where a name that looks like an option is one.
class NameCheck {
public:
    // A vendor other than Debian or Ubuntu, an empty one included, gets the rpm rule.
    NameCheck(const std::string& osVendor, const std::string& config)
        : naming(isDebianFamily(osVendor) ? PackageNaming::debian : PackageNaming::rpm), config(config) {}

    bool accepts(const std::string& name) const { return is_package_name(name, naming); }

    // Hands back its own argument so that a name can be checked in the middle of an expression.
    // When the argument is a temporary, the result has to be copied within that expression.
    const std::string& operator()(const std::string& name) const {
        if (accepts(name)) return name;
        throw keyed_error(brokenDescription, msg::err_build_bad_package_name, config, escape_control_characters(name),
                          package_naming_name(naming));
    }

private:
    static bool isDebianFamily(const std::string& vendor) {
        std::string lower = vendor;
        to_lower(lower);
        return lower == "debian" || lower == "ubuntu";
    }

    PackageNaming naming;
    std::string config;
};

// A package of a build-description list, with its final type.
Package* makePackage(const TiXmlElement* e, Package::type_t type, const NameCheck& check) {
    // The pointer stays owned here until the name has passed, because the check throws and the
    // package would otherwise be lost. After that the caller owns it. The type given at creation
    // is provisional and is replaced by the caller's.
    std::unique_ptr<Package> p(Package::createFromXml(e, 'n'));
    OM_ASSERT(p != nullptr);
    check(p->getName());
    p->setType(type);
    return p.release();
}

// The parsed document is gone when the constructor ends, so a subtree that is to outlive it has to
// be a clone.
BuildInfFile::element_ptr copyOf(const TiXmlElement* e) { return BuildInfFile::element_ptr(e->Clone()->ToElement()); }

// Serves single components as well as the build itself, each with its own list. A missing scope,
// name or script raises an error, while the other attributes may be left out.
void readExamine(const TiXmlElement* e, std::vector<BuildInfFile::examine_t>& out) {
    for (tinybind::child_iterator it(e, "examine"), end; it != end; ++it) {
        BuildInfFile::examine_t x;
        x.scope = required(*it, "scope");
        x.name = required(*it, "name");
        x.script = required(*it, "script");
        x.launcher = optional(*it, "launcher");
        x.options = optional(*it, "options");
        x.always = flag(*it, "always");
        out.push_back(x);
    }
}

// Appends in document order. A bad name throws with the packages before it already in `out`.
void readBootstrapperPackages(const TiXmlElement* bootstrapper, std::vector<Package*>& out, const NameCheck& check) {
    std::size_t added = 0;
    for (tinybind::child_iterator it(bootstrapper, "package"), end; it != end; ++it) {
        Package* p = makePackage(*it, 'b', check);
        out.push_back(p);
        ++added;
        DebugLog() << " add package " << p->getFile();
    }
    DebugLog() << added << " build packages added from bootstrapper";
}

void readGroup(const TiXmlElement* e, BuildInfFile::group_t& g) {
    g.radio = optional(e, "type") == "radio";
    g.name = optional(e, "name");
    g.description = optional(e, "description");
    for (tinybind::child_iterator it(e, "component"), end; it != end; ++it) {
        const std::string name = tinybind::get_required_attribute(*it, "name");
        g.components.push_back(name);
        // When several components are marked as default, the last one wins.
        if (exactlyTrue(*it, "default")) g.default_name = name;
    }
    if (const TiXmlElement* rules = e->FirstChildElement("switch_rules")) {
        // Set even when the element holds no `allow` at all, so that an empty rule set can be told
        // from no rules.
        g.has_switch_rules = true;
        for (tinybind::child_iterator it(rules, "allow"), end; it != end; ++it)
            g.switch_rules.emplace_back(optional(*it, "from"), optional(*it, "to"));
    }
    for (tinybind::child_iterator it(e, "group"), end; it != end; ++it) {
        // The subgroup is created first and filled in place. The reference stays valid during the
        // recursion, since the deeper calls grow the subgroup's own list and not this one.
        g.subgroups.emplace_back();
        readGroup(*it, g.subgroups.back());
    }
}

// The three repositories differ only in the attribute that names their directory, which is why the
// caller passes it. That attribute is required and the others are optional.
void readRepo(const TiXmlElement* e, const char* dirAttribute, BuildInfFile::repo_t& repo) {
    repo.dir = required(e, dirAttribute);
    repo.headers_file = optional(e, "headers_file");
    repo.persistent = flag(e, "persistent_repo");
    repo.yum_repo_id = optional(e, "yum_repo_id");
    repo.yum_repo_name = optional(e, "yum_repo_name");
}

void readNames(const TiXmlElement* root, const char* element, bool nameRequired, const char* missingLine,
               std::vector<std::string>& out, const NameCheck& check) {
    const TiXmlElement* e = root->FirstChildElement(element);
    if (!e) {
        DebugLog() << missingLine;
        return;
    }
    for (tinybind::child_iterator it(e, "package"), end; it != end; ++it) {
        // With `nameRequired` a missing attribute throws, and an empty name still goes through the
        // check instead of being stored as it is.
        const std::string name = nameRequired ? required(*it, "name") : optional(*it, "name");
        // An optional name left out stays empty, as it always did: nothing passes it on.
        out.push_back(name.empty() && !nameRequired ? name : check(name));
    }
}

}  // namespace

// Holds references to the file, the path, the settings and the download policy, so it must not
// outlive the constructor call that creates it.
class BuildInfFile::Reader {
public:
    Reader(BuildInfFile& f, const TiXmlElement* r, const std::string& l, const CatalogueSettings& s,
           const DownloadPolicy& d)
        : file(f), root(r), localPath(l), settings(s), feedDownloads(d) {}

    void readAll() {
        readOperatingSystem();
        // The readers below dereference `check` for package names, so it has to exist before any
        // of them runs, and it cannot be made until the vendor has been read.
        check = std::make_unique<NameCheck>(file.os_vendor, file.config);
        // From here on every error names the file it comes from.
        try {
            readProduct();
            readComponents();
            readInstallationTypes();
            readGroups();
            readRepositories();
            // Has to follow readProduct, whose version is passed to the feed, and readComponents,
            // whose undescribed components may get their descriptions from it.
            readExtensionCatalogue();
            readNames(root, "removable_packages", true, "No removers section in this build.", file.removable_packages,
                      *check);
            readNames(root, "force_remove_packages", false, "No force remove packages list in this build.",
                      file.force_remove_packages, *check);
            readNames(root, "preferred_packages", true, "No preferrers section in this build.", file.preferred_packages,
                      *check);
            file.send_feedback = flag(root, "send_feedback");
            file.uninstall_support = flag(root, "uninstall_support");
            readGpgKey();
            readBuildBootstrapper();
            readExamine(root, file.examinations);
        } catch (error& e) {
            // The numbers are completed before the line with the path is added, and the same
            // exception then travels on, keeping its more specific lines.
            classify(e);
            e << said(msg::err_build_description_read, localPath);
            throw;
        }
        // Optional attributes raise nothing when absent, so these two need no place inside the try
        // block.
        file.apt_source = optional(root, "apt_source");
        file.persistent_apt_source = optional(root, "persistent_apt_source");
    }

private:
    // The first five must be written in the description but may be empty: a build without a
    // special environment still needs the `environment` attribute.
    void readOperatingSystem() {
        file.os_name = required(root, "os_name");
        file.os_vendor = required(root, "os_vendor");
        file.os_version = required(root, "os_version");
        file.os_arch = required(root, "os_arch");
        file.environment = required(root, "environment");
        file.os_release_name = optional(root, "os_release_name");
        file.jx_template_prefix = optional(root, "jx-template-prefix");
        file.jx_template_suffix = optional(root, "jx-template-suffix");
        file.deprecated = optional(root, "deprecated");
    }

    // Only the catalogue of a single build description needs this section; a
    // build that lacks it still installs, so its faults are only reported.
    void readProduct() {
        std::string problem;
        try {
            // Fields filled before a fault keep their values: if `release` is missing, the product
            // id and key packages stay while the release id and version remain empty.
            const tinybind::element product = tinybind::get_required_child(root, "product");
            file.product_id = optional(product.elem, "id");
            for (tinybind::child_iterator it(product, "keypackages"), end; it != end; ++it) {
                std::vector<std::string> group;
                for (tinybind::child_iterator k(*it, "keypackage"); k != end; ++k)
                    group.push_back((*check)(tinybind::get_text(*k, false)));
                // Each `keypackages` element makes a group of its own, whereas the upgrade and
                // product codes of all elements run together into one list. A refused name ends
                // the whole section before its group is stored.
                file.keypackages.push_back(group);
                for (tinybind::child_iterator c(*it, "upgrade_code"); c != end; ++c)
                    file.upgrade_codes.push_back(tinybind::get_text(*c, false));
                for (tinybind::child_iterator c(*it, "product_code"); c != end; ++c)
                    file.product_codes.push_back(tinybind::get_text(*c, false));
            }
            const tinybind::element release = tinybind::get_required_child(product, "release");
            file.release_id = optional(release.elem, "id");
            file.release_name = optional(release.elem, "name");
            file.codename = optional(release.elem, "codename");
            file.version = optional(release.elem, "version");
            file.upgrade_allowed_from = optional(release.elem, "upgrade_allowed_from");
            file.parameters_file = optional(release.elem, "parameters_file");
            return;
        } catch (const error& e) {
            problem = rtrim(e.getMessage());
        } catch (const tinybind::err& e) {
            problem = e.message;
        }
        DebugLog() << "Warning: There is some error during read optional config section 'product': " << problem;
    }

    void readComponents() {
        // The empty name walks over every child element, so includes and components end up in one
        // list in the order they are written. Other elements are passed over here.
        for (tinybind::child_iterator it(root, ""), end; it != end; ++it) {
            // A description may hold a great many components: a signal must not wait for the last.
            Progress::checkTermination();
            const std::string& tag = it->ValueStr();
            if (tag == "include") {
                auto c = std::make_shared<component_t>();
                c->name = includeRecordName;
                c->description = required(*it, "config");
                file.components.push_back(c);
            } else if (tag == "component") {
                readComponent(*it);
            }
        }
        // Include records count as components, so a description made only of includes is accepted.
        // Components that readComponent ignored do not count.
        if (file.components.empty()) throw keyed_error(brokenDescription, msg::err_binf3_comps, file.config);
    }

    void readComponent(const TiXmlElement* e) {
        // The record joins the file's list only at the very end, so a component that is ignored or
        // raises an error leaves no half-filled entry behind.
        auto c = std::make_shared<component_t>();
        // Removal is allowed unless the text is exactly "false". The build's own attribute of the
        // same name works the other way round: left out, it is off.
        c->uninstall_support = optional(e, "uninstall_support") != "false";
        c->name = required(e, "name");
        c->description = required(e, "description");
        // A component "web" with an empty description becomes "web (description empty)". The
        // attribute itself must still be present.
        if (c->description.empty()) c->description = c->name + emptyDescriptionSuffix;
        c->hidden = exactlyTrue(e, "hidden");
        c->show_installed_hidden = exactlyTrue(e, "show_installed_hidden");
        c->deny_implicit_removal = exactlyTrue(e, "deny_implicit_removal");
        c->environment = optional(e, "environment");
        // A missing attribute leaves the classes as they are, but an empty one does go to the list
        // reader.
        if (const char* classes = e->Attribute("classes")) {
            try {
                c->classes = split_list(classes);
            } catch (const std::exception& cause) {
                // The list reader's own words name the fault in the list, below the line that
                // names the component.
                throw keyed_error(brokenDescription, msg::err_component_classes, c->name, cause.what());
            }
        }

        if (const TiXmlElement* b = e->FirstChildElement("bootstrapper")) {
            DebugLog() << "parse bootstrapper for component " << escape_control_characters(c->name);
            readBootstrapperPackages(b, c->bootstrapper_packages, *check);
            // The list above takes only the `package` children, while the copy keeps the whole
            // element with whatever else it holds.
            c->bootstrapper = copyOf(b);
        }
        // A default-constructed iterator marks the end of any walk, so one serves all the loops
        // below.
        const tinybind::child_iterator end;
        for (tinybind::child_iterator it(e, "keypackages"); it != end; ++it) {
            keypackages_t set;
            for (tinybind::child_iterator k(*it, "keypackage"); k != end; ++k)
                set.positive.push_back((*check)(required(*k, "name")));
            for (tinybind::child_iterator k(*it, "nokeypackage"); k != end; ++k)
                set.negative.push_back((*check)(required(*k, "name")));
            for (tinybind::child_iterator k(*it, "keyprovide"); k != end; ++k)
                set.provides.push_back(required(*k, "name"));
            // A component may have no `keypackages` element, but one that is written must name
            // something, or it would be a condition with nothing to test.
            if (set.positive.empty() && set.negative.empty() && set.provides.empty())
                throw keyed_error(brokenDescription, msg::err_binf3_compkey, c->name);
            // Sets are kept apart and not merged, so the grouping in the description survives.
            c->keypackages.push_back(set);
        }
        if (const TiXmlElement* x = e->FirstChildElement("expackages"))
            for (tinybind::child_iterator it(x, "expackage"); it != end; ++it)
                c->expackages.push_back(optionalName(*it));
        if (const TiXmlElement* r = e->FirstChildElement("rmpackages"))
            for (tinybind::child_iterator it(r, "rmpackage"); it != end; ++it)
                c->rmpackages.push_back(optionalName(*it));
        for (tinybind::child_iterator it(e, "jxtemplate"); it != end; ++it)
            c->jxtemplates.push_back(required(*it, "name"));
        readRelation(e, "hardwired_with", c->hardwired_with);
        readRelation(e, "requires", c->requires_);
        readRelation(e, "conflicts", c->conflicts);
        for (tinybind::child_iterator it(e, "package"); it != end; ++it) {
            c->packages.push_back(makePackage(*it, 'b', *check));
            // A component has room for one settings element: if several of its packages bring one,
            // the last replaces the others.
            if (const TiXmlElement* s = it->FirstChildElement("settings")) c->settings = copyOf(s);
        }
        readExamine(e, c->examinations);

        // Only packages, key packages and templates count. A component that has nothing but a
        // bootstrapper, relations or examinations is left out with a warning, not an error.
        if (c->packages.empty() && c->keypackages.empty() && c->jxtemplates.empty()) {
            DebugLog() << "Warning: component " << escape_control_characters(c->name)
                       << " have no build or keypackages, ignore.";
            return;
        }
        file.components.push_back(c);
    }

    // An optional package name: left out, it stays empty as it always did.
    std::string optionalName(const TiXmlElement* e) const {
        const std::string name = optional(e, "name");
        return name.empty() ? name : (*check)(name);
    }

    static void readRelation(const TiXmlElement* e, const char* tag, std::vector<std::string>& out) {
        // An element without text adds nothing, so the list can be shorter than the number of
        // elements.
        for (tinybind::child_iterator it(e, tag), end; it != end; ++it)
            if (const TiXmlNode* text = tinybind::first_text_node(*it)) out.push_back(tinybind::folded_text(*text));
    }

    // The section may be missing, but a type in it must name at least one component and no name
    // may be empty. The names are not compared with the components read earlier.
    void readInstallationTypes() {
        const TiXmlElement* types = root->FirstChildElement("installation_types");
        if (!types) return;
        for (tinybind::child_iterator it(types, "type"), end; it != end; ++it) {
            insttype_t t;
            t.name = optional(*it, "name");
            t.description = optional(*it, "description");
            for (tinybind::child_iterator c(*it, "component"); c != end; ++c) {
                t.components.push_back(tinybind::get_text(*c, true));
                if (t.components.back().empty()) throw OM_INTERNAL_ERROR();
            }
            if (t.components.empty()) throw OM_INTERNAL_ERROR();
            file.insttypes.push_back(t);
        }
    }

    void readGroups() {
        const TiXmlElement* groups = root->FirstChildElement("component_groups");
        if (!groups) return;
        for (tinybind::child_iterator it(groups, "group"), end; it != end; ++it) {
            file.groups.emplace_back();
            readGroup(*it, file.groups.back());
        }
    }

    // The root element itself describes the main repository, so `build_dir` is always needed. The
    // other two sections may be absent, but once written each must give its directory.
    void readRepositories() {
        readRepo(root, "build_dir", file.build_repo);
        if (const TiXmlElement* t = root->FirstChildElement("thirdparty")) {
            readRepo(t, "thirdparty_dir", file.thirdparty_repo);
            for (tinybind::child_iterator it(t, "package"), end; it != end; ++it)
                file.thirdparty_packages.push_back(makePackage(*it, 't', *check));
        } else {
            DebugLog() << "No thirdparty section in this build";
        }
        if (const TiXmlElement* x = root->FirstChildElement("extras"))
            readRepo(x, "extras_dir", file.extras_repo);
        else
            DebugLog() << "No extra section in this build";
    }

    void readGpgKey() {
        // This text hides the member `check` for the rest of the method, so the name check cannot
        // be reached by that name here.
        const std::string check = optional(root, "gpgcheck");
        const Opsys system;
        // "deb" and "rpm" switch the check on only for a system of that family: "deb" on a Red Hat
        // system gives false. An absent or different value gives false as well.
        file.gpgcheck = check == "yes" || check == "true" || (check == "deb" && system.isDebian()) ||
                        (check == "rpm" && system.isRedHat());
        if (const TiXmlElement* key = root->FirstChildElement("gpg_public_key"))
            // As written: the armour of the key is made of lines, and a folded key
            // is no key to gpg or rpm.
            file.gpg_public_key = tinybind::get_text_as_written(key, false);
    }

    void readBuildBootstrapper() {
        const TiXmlElement* b = root->FirstChildElement("bootstrapper");
        if (!b) return;
        DebugLog() << "parse bootstrapper for build";
        readBootstrapperPackages(b, file.bootstrapper_packages, *check);
        file.bootstrapper = copyOf(b);
    }

    void readExtensionCatalogue() {
        // Leaves before the section is looked at, so with the feed skipped even a missing `url`
        // goes unnoticed.
        if (settings.skipExtensionFeed) return;
        const TiXmlElement* catalogue = root->FirstChildElement("ext_catalog");
        if (!catalogue) {
            DebugLog() << "No ext_catalog section in this build";
            return;
        }
        const TiXmlElement* model = catalogue->FirstChildElement("package");
        if (!model) DebugLog() << "No package section in ext_catalog section";

        // The address from the settings wins, and only without it is the `url` attribute required.
        // This stands outside the try block below, so a missing `url` fails the description
        // instead of merely losing the feed.
        std::string url = settings.extensionFeedUrl.empty() ? required(catalogue, "url") : settings.extensionFeedUrl;
        const std::string written = url;
        // Cuts from the last occurrence of the suffix to the end: "feed/api/v2/packages" becomes
        // "feed". The 16 below is the length of the suffix, and the address as written is kept for
        // the message.
        const std::size_t oldApi = url.rfind(extApiSuffix);
        if (url.size() >= 16 && oldApi != std::string::npos) {
            url.erase(oldApi);
            Log::say(Log::error, said(msg::old_format_api_ext_catalog_feed, written, url));
        }
        // The feed is a convenience: a build whose feed is down still installs.
        try {
            collectExtensionPackages(url, model, feedDownloads);
        } catch (const error& e) {
            Log::say(Log::info, said(msg::err_ext_catalog_collect_packages, rtrim(e.getMessage())));
        }
    }

    void collectExtensionPackages(const std::string& url, const TiXmlElement* model, const DownloadPolicy& downloads) {
        // Shares the records with the file's component list, so a description set through this
        // list changes the component itself.
        std::vector<std::shared_ptr<component_t>> undescribed;
        for (const auto& c : file.components)
            if (c->description.empty() || c->description == c->name + emptyDescriptionSuffix) undescribed.push_back(c);

        ExtCatalog::Feed feed(url, downloads);
        for (const auto& item : feed.load("unix", file.version)) {
            const std::string& code = item.first;
            // The code becomes a package name and an argument of the extension
            // utility: one that makes no package name is left out, the rest of the
            // feed still counts.
            if (!check->accepts("ext-" + code)) {
                DebugLog() << "Warning: the extension catalogue offers the code '" << escape_control_characters(code)
                       << "', which makes no package name: left out.";
                continue;
            }
            // Each item gets a fresh element, cloned from the model if there is one, so nothing
            // set for one extension reaches the next. Other attributes and children of the model
            // carry over, but its name, file and architecture are overwritten.
            const std::unique_ptr<TiXmlElement> element(model ? model->Clone()->ToElement()
                                                              : new TiXmlElement("package"));
            element->SetAttribute("name", "ext-" + code);
            element->SetAttribute("file", "");
            element->SetAttribute("arch", "noarch");
            Package* p = Package::createFromXml(element.get(), 'e');
            // The cast gives null both for a package of another kind and for no package at all, so
            // the one test below covers both.
            auto* ext = dynamic_cast<ExtCatalogPackage*>(p);
            if (!ext) throw OM_INTERNAL_ERROR();
            ext->setExtCode(code);
            ext->setExtDisplayName(item.second.name);
            ext->setExtDownloadUrl(item.second.downloadUrl);
            file.ext_packages.push_back(ext);
            // An item without a display name still adds its package but has nothing to offer as a
            // description.
            if (item.second.name.empty()) continue;
            // For the code "foo" the first undescribed component with the key package "ext-foo"
            // takes the display name and leaves the list. An item therefore describes at most one
            // component, and a component keeps the first name it gets. The loop has to stop after
            // the erase, which invalidates its iterator.
            for (auto c = undescribed.begin(); c != undescribed.end(); ++c) {
                if (!hasKeyPackage(**c, "ext-" + code)) continue;
                (*c)->description = item.second.name;
                undescribed.erase(c);
                break;
            }
        }
    }

    // Looks only at the names that must be present: those from `nokeypackage` and `keyprovide` do
    // not tie a component to an extension.
    static bool hasKeyPackage(const component_t& c, const std::string& name) {
        for (const auto& set : c.keypackages)
            for (const auto& p : set.positive)
                if (p == name) return true;
        return false;
    }

    BuildInfFile& file;
    const TiXmlElement* root;
    const std::string& localPath;
    const CatalogueSettings& settings;
    const DownloadPolicy& feedDownloads;
    // Null until readAll has read the operating system.
    std::unique_ptr<NameCheck> check;
};

BuildInfFile::BuildInfFile(const std::string& localPath, const std::string& configPath, const RootCheck& rootCheck,
                           const CatalogueSettings& settings, const DownloadPolicy& feedDownloads)
    : config(configPath) {
    // `localPath` is the file that is opened and named in parse errors, while `configPath` is only
    // stored and quoted in messages about the content.
    if (localPath.empty()) throw keyed_error(brokenDescription, msg::err_inf_fname);
    DebugLog() << "Load and parse component list from " << localPath;
    std::unique_ptr<tinybind::Document> document;
    try {
        document = std::make_unique<tinybind::Document>(localPath);
    } catch (const tinybind::parse_err& e) {
        // The position is put behind the parser's message, as in "message (row:3 col:7)". The
        // handler below has only the message to give.
        throw keyed_error(brokenDescription, msg::err_config_parse, localPath,
                          e.message + " (row:" + std::to_string(e.row) + " col:" + std::to_string(e.col) + ")");
    } catch (const tinybind::err& e) {
        throw keyed_error(brokenDescription, msg::err_config_parse, localPath, e.message);
    }
    const TiXmlElement* root = document->RootElement();
    if (!root) throw keyed_error(brokenDescription, msg::err_inf3_root, localPath);
    // The caller's check is optional and runs before the element's name is tested, so it has to
    // cope with a root of any name.
    if (rootCheck) rootCheck(root);
    if (root->ValueStr() != "build" && root->ValueStr() != "build_1")
        throw keyed_error(brokenDescription, msg::err_binf3_build, localPath);
    Reader(*this, root, localPath, settings, feedDownloads).readAll();
}

BuildInfFile::~BuildInfFile() = default;
