/*
 * Finds the catalogue of an installation source and turns it into the manager's releases, builds
 * and add-ons, which visitors can then walk. The constructor runs a short-lived loader that
 * fetches one catalogue file and goes by its root tag: a vendor list, one product, or the
 * description of a single build. Product and add-on files referred to there are fetched and read
 * next, straight into the manager's lists. A release and its builds hold each other through shared
 * pointers, so each release is also noted in a list of weak pointers, and the cycles are cut at
 * destruction or when loading fails.
 */
#include "installer/catalogue/BuildManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"

// The pass this source makes the vendor's words with (SaidSources.h): defined here and
// nowhere else, which the check of the passes over the tree holds.
struct BuildManagerVendorPass {
    static VendorText of(std::string words) { return VendorText(std::move(words)); }
};

namespace {

// The catalogue cannot be read at all; support may know why.
constexpr ErrorKind unreadableCatalogue{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                        SupportAdvice::maybe};
// A catalogue file is there but broken: only the vendor can mend it.
constexpr ErrorKind brokenCatalogue{ErrorClass::repository, RetryAdvice::none, SystemState::stable,
                                    SupportAdvice::need};

// Tried in this order when the caller names no file; the second is asked for only after the first
// has failed.
const char* const defaultCandidates[] = {"products.inf3", "versions.inf3"};

// A single build description yields a product id but no display name, so the name comes from here.
// The comparison is case-sensitive, and an id without an entry is returned unchanged.
std::string displayNameOf(const std::string& productId) {
    if (productId == "tavix") return "Tavix";
    if (productId == "pagesmith") return "PageSmith";
    if (productId == "qev") return "QEV";
    return productId;
}

// Elements belong to their document, so the caller must hold the returned pointer for as long as
// it uses any of them.
std::unique_ptr<tinybind::Document> loadDocument(const std::string& path) {
    return std::make_unique<tinybind::Document>(path);
}

// Names the catalogue joins into paths of its own: a name that climbs out of the
// source, or starts at the root, is refused here as the fetcher refuses it.
void refuseUnsafeName(const std::string& name) {
    if (!name.empty()) refuseUnsafePath(name);
}

// Makes an absent attribute and an empty one look the same. Where the difference counts, as for
// required attributes, `tags` or `nokeyupdate_from`, the callers ask the element itself and test
// for null.
std::string attribute(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : std::string();
}

}  // namespace

BuildManager::Visitor::~Visitor() = default;

// Does nothing by default, so a visitor overrides it only if it has work left after the last build
// of a release.
void BuildManager::Visitor::finishRelease(std::shared_ptr<Release>) {}

// The reading of the catalogue files, kept apart from the manager's lists it fills.
class BuildManager::Loader {
public:
    Loader(BuildManager& m, FileFetcher& f, const RootCheck& c) : manager(m), fetcher(f), rootCheck(c) {}

    // The catalogue file comes first because it fills the two lists walked afterwards. For a
    // single build description both lists stay empty and the loops do nothing. The fetch stands
    // outside the try block, as it reports its failures in finished wording of its own.
    void load(const std::string& fileName) {
        DebugLog() << "BuildManager::BuildManager: source_filename=" << fileName;
        const std::string path = fetchCatalogue(fileName);
        try {
            readCatalogue(path);
            for (const auto& ref : products) readProductFile(fetcher.getFile(ref.reference), ref);
            for (const auto& ref : addonRefs) readAddonFile(fetcher.getFile(ref.reference), ref);
        } catch (const tinybind::err& e) {
            throw keyed_error(unreadableCatalogue, msg::err_catalogue_file_failed, path, e.message);
        }
    }

private:
    // Returns the local path of the first candidate that can be fetched; failures before it are
    // then dropped. If none can be fetched, the collected failures become one error.
    std::string fetchCatalogue(const std::string& fileName) {
        refuseMissingSourceDirectory(fileName);
        std::vector<std::string> candidates;
        // A file named by the caller is the sole candidate and has no fallback.
        if (!fileName.empty())
            candidates.push_back(fileName);
        else
            candidates.assign(std::begin(defaultCandidates), std::end(defaultCandidates));
        // Empty until a candidate fails. There is at least one candidate, and the loop runs to its
        // end only if each of them threw, so the assertion after it holds.
        std::optional<Said> failures;
        // The text ends where the name of the file goes: each file asked for.
        std::string asked;
        // With the two defaults, this is first "products.inf3" and then that text and
        // "versions.inf3" joined by the message. A single candidate stays just its name.
        for (const auto& candidate : candidates)
            asked = asked.empty() ? candidate : format_message(msg::err_files_or, asked, candidate);
        // A host that did not answer for one file, stayed silent or refused the
        // connection through all its tries, will not serve the next on it: the
        // fallback gets one try instead of a second cycle of waits.
        bool noAnswer = false;
        bool silent = false;
        // Used only to choose the hint at the end: after a mere timeout the next candidate still
        // gets its full number of tries.
        bool timedOut = false;
        bool refused = false;
        for (const auto& candidate : candidates) {
            try {
                return noAnswer || silent || refused ? fetcher.getFileTriedOnce(candidate) : fetcher.getFile(candidate);
            } catch (const error& e) {
                const Said failure = said(msg::err_catalogue_file_failed, candidate, rtrim(e.getMessage()));
                add_said_line(failures, failure);
                // Other kinds of error carry no cause and leave the flags as they are. A flag once
                // set stays set for the later candidates.
                if (const auto* failed = dynamic_cast<const download_error*>(&e)) {
                    noAnswer = noAnswer || failed->cause == DownloadCause::hostDidNotAnswer;
                    silent = silent || failed->cause == DownloadCause::hostSilent;
                    timedOut = timedOut || failed->cause == DownloadCause::timedOut;
                    refused = refused || failed->cause == DownloadCause::hostRefused;
                }
            }
        }
        // One line per candidate; the error adds the final line break itself.
        OM_ASSERT(failures);
        Said text = said(msg::err_read_prodsinfo, asked, *failures);
        // A source that does not serve is said to be the source, with what fits the
        // cause: one that did not answer wants another address, a slow one more
        // tries; for other failures both. A host that stayed silent has its hint
        // from the fetcher already, with the file it kept silent for.
        if (!isLocal(sourceDirectory()) && !silent) {
            // When no file was named this is the folder alone, not one of the default files.
            const std::string where = sourceDirectory() + fileName;
            // The hint has to name the retry option in the spelling the operator's command line
            // uses.
            const char* tries = manager.given.commandSyntax ? "--tries" : "--download-retry-count";
            // The order ranks the causes when the candidates failed differently. If the first
            // timed out and the host did not answer for the second, the hint is about the missing
            // answer.
            if (refused)
                text = said_lines(text, said(msg::err_source_refused, where));
            else if (noAnswer)
                text = said_lines(text, said(msg::err_source_no_answer, where));
            else if (timedOut)
                text = said_lines(text, said(msg::err_source_too_slow, where, tries, tries));
            else
                text = said_lines(text, said(msg::err_source_unreachable, where, tries));
        }
        throw text_error(unreadableCatalogue, text);
    }

    // Goes by the leading "/" alone, so an empty source does not count as local.
    static bool isLocal(const std::string& source) { return !source.empty() && source[0] == '/'; }

    // The folder the catalogue files are read from, with its "/".
    std::string sourceDirectory() const {
        // Only the first mirror is looked at. Without mirrors the result is empty, and the check
        // for a missing directory is skipped.
        return fetcher.getMirrors().empty() ? std::string() : fetcher.getMirrors().front();
    }

    // A local source whose directory is missing is told as that, once, rather than as
    // each catalogue file it would have held. A name without the catalogue's
    // extension that is not there either is the directory the operator meant.
    void refuseMissingSourceDirectory(const std::string& fileName) const {
        const std::string source = sourceDirectory();
        if (!isLocal(source)) return;
        std::string directory = source;
        // The extension has five characters, so the size must be above five: a bare ".inf3" is not
        // taken for a catalogue name. The size test must also come first, or the subtraction would
        // wrap around for shorter names.
        const bool catalogueName = fileName.size() > 5 && fileName.compare(fileName.size() - 5, 5, ".inf3") == 0;
        // For source "/srv/" and the name "repo", which is not there, the error names "/srv/repo".
        // For a missing "products.inf3" the directory stays "/srv/"; if that exists, the check
        // passes and the fetch reports the missing file.
        if (!fileName.empty() && !catalogueName && !fileops::exists(source + fileName)) directory += fileName;
        // The root directory "/" must keep its only character.
        if (directory.size() > 1) directory = strip_trailing_char(directory, '/');
        if (!fileops::is_directory(directory))
            throw keyed_error(unreadableCatalogue, msg::err_source_dir_missing, directory);
    }

    // The check is optional, and calling an empty function object would throw.
    void checkRoot(const TiXmlElement* root) {
        if (rootCheck) rootCheck(root);
    }

    // Copies what it needs into the references, because the document and its elements are gone
    // when this returns.
    void readCatalogue(const std::string& path) {
        const std::unique_ptr<tinybind::Document> document = loadDocument(path);
        const TiXmlElement* root = document->root();
        const std::string& tag = root->ValueStr();
        if (tag == "vendors") {
            checkRoot(root);
            readVendors(root);
        } else if (tag == "product") {
            checkRoot(root);
            ProductRef ref;
            ref.id = attribute(root, "id");
            ref.name = attribute(root, "name");
            // The reference is the catalogue file itself. `load` therefore asks the fetcher for it
            // again by its bare name and reads it in full as a product file, where the root check
            // runs a second time.
            ref.reference = path_basename(path);
            ref.hidden_to_install = to_bool(attribute(root, "hidden_to_install"));
            products.push_back(ref);
        } else if (tag == "build" || tag == "build_1") {
            // No root check here: it is handed on to the description's reader, which parses the
            // file again and runs the check itself.
            readSingleBuild(path);
        } else {
            throw keyed_error(brokenCatalogue, msg::err_catalogue_unsupported_file, path, tag);
        }
    }

    void readVendors(const TiXmlElement* root) {
        for (tinybind::child_iterator v(root, "vendor"), end; v != end; ++v) {
            const tinybind::element list = tinybind::get_required_child(*v, "products");
            // The empty name selects children of any tag; those that are neither a product nor an
            // add-on are passed over below.
            for (tinybind::child_iterator it(list, ""); it != end; ++it) {
                // A pending termination signal can end the reading between two entries.
                Progress::checkTermination();
                ProductRef ref;
                ref.id = attribute(*it, "id");
                ref.name = attribute(*it, "name");
                ref.reference = attribute(*it, "reference");
                const std::string& tag = it->ValueStr();
                if (tag == "product") {
                    ref.hidden_to_install = to_bool(attribute(*it, "hidden_to_install"));
                    for (tinybind::child_iterator i(*it, "incompatible_with"); i != end; ++i)
                        ref.incompatible_products.push_back(tinybind::get_required_attribute(*i, "prod_id"));
                    products.push_back(ref);
                } else if (tag == "addon" || tag == "lazy_addon") {
                    // Both kinds of add-on share one list and one reader; the flag keeps them
                    // apart and ends up in each `Addon` made.
                    ref.lazy = tag == "lazy_addon";
                    addonRefs.push_back(ref);
                }
            }
        }
    }

    void readProductFile(const std::string& path, const ProductRef& ref) {
        // Must be set before any release is read, since the messages of `readRelease` and
        // `readBuild` take the file name from here.
        manager.currentFile = path;
        DebugLog() << "Try to read and parse " << path;
        std::unique_ptr<tinybind::Document> document;
        try {
            // Caught here so that the message names this product file and calls it broken; the
            // handler in `load` would name the catalogue file instead.
            document = loadDocument(path);
        } catch (const tinybind::err& e) {
            throw keyed_error(brokenCatalogue, msg::err_inf3_parse, path, e.message);
        }
        const TiXmlElement* root = document->RootElement();
        if (!root) throw keyed_error(brokenCatalogue, msg::err_inf3_root, path);
        if (root->ValueStr() != "product") throw keyed_error(brokenCatalogue, msg::err_inf3_nonprod, path);
        // The attribute is only required to be there: the product made below takes its id and name
        // from the reference.
        if (attribute(root, "id").empty()) throw keyed_error(brokenCatalogue, msg::err_inf3_noid, path);
        checkRoot(root);

        Product::keypackages_t groups;
        Product::Details details;
        details.hidden_to_install = ref.hidden_to_install;
        details.incompatible_products = ref.incompatible_products;
        const tinybind::child_iterator end;
        // Each element becomes one group of package names, while the upgrade and product codes of
        // all elements run together into two flat lists.
        for (tinybind::child_iterator k(root, "keypackages"); k != end; ++k) {
            groups.emplace_back();
            for (tinybind::child_iterator p(*k, "keypackage"); p != end; ++p)
                groups.back().push_back(tinybind::get_text(*p, false));
            for (tinybind::child_iterator c(*k, "upgrade_code"); c != end; ++c)
                details.upgrade_codes.push_back(tinybind::get_text(*c, false));
            for (tinybind::child_iterator c(*k, "product_code"); c != end; ++c)
                details.product_codes.push_back(tinybind::get_text(*c, false));
        }
        // The test for no groups must come first, because `front()` of an empty vector is
        // undefined.
        if (groups.empty() || groups.front().empty()) throw keyed_error(brokenCatalogue, msg::err_prod_keypkg, path);
        const std::pair<const char*, std::string*> links[] = {
            {"active_icon", &details.active_icon},
            {"disabled_icon", &details.disabled_icon},
            {"product_site", &details.product_site},
            {"kb_article_upgrade_from_not_supported_versions", &details.upgrade_article},
        };
        // A link element that is missing leaves its field as it was.
        for (const auto& link : links)
            if (const TiXmlElement* e = root->FirstChildElement(link.first)) *link.second = attribute(e, "src");
        const auto product = std::make_shared<Product>(ref.id, ref.name, groups, details);

        // Build configurations are named relative to the folder of the product file. With the base
        // "tavix", a `config` of "b1.inf3" becomes "tavix/b1.inf3".
        const std::string base = path_dirname(ref.reference);
        int count = 0;
        for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->ValueStr() != "release" && e->ValueStr() != "release_1") continue;
            Progress::checkTermination();
            // Counts release elements, not releases kept: a file whose releases all lack builds
            // still passes the test below.
            ++count;
            readRelease(e, product, base);
        }
        if (count == 0) throw keyed_error(brokenCatalogue, msg::err_inf3_norel, path);
    }

    void readRelease(const TiXmlElement* e, const std::shared_ptr<Product>& product, const std::string& base) {
        const std::string position = " (row " + std::to_string(e->Row()) + ", col " + std::to_string(e->Column()) + ")";
        const std::pair<const char*, MessageKey> required[] = {
            {"id", msg::err_inf3_relid},
            {"name", msg::err_inf3_relname},
            {"version", msg::err_inf3_relver},
            {"upgrade_allowed_from", msg::err_inf3_upgalw},
        };
        // Presence is what counts here; an attribute that is there but empty passes.
        for (const auto& r : required)
            if (!e->Attribute(r.first)) throw keyed_error(brokenCatalogue, r.second, manager.currentFile, position);
        const char* nokeyupdate = e->Attribute("nokeyupdate_from");
        const auto release = std::make_shared<Release>(
            product, attribute(e, "id"), attribute(e, "name"), attribute(e, "codename"), attribute(e, "version"),
            attribute(e, "upgrade_allowed_from"), nokeyupdate ? nokeyupdate : "0.1.2");
        // Noted before the first build is added, since that closes the cycle. If a later step
        // throws, the release is in no other list, and `breakBuildCycles` finds it through this
        // one.
        manager.made.push_back(release);
        release->setDetailsUrl(attribute(e, "details_url"));
        // An absent `tags` leaves the set in its default state, which counts as "stable".
        if (const char* tags = e->Attribute("tags")) release->setTags(tags);
        if (const char* promoted = e->Attribute("promoted_tags")) release->setPromotedTags(promoted);
        if (const char* hide = e->Attribute("hide_tags")) release->setHideBits(Release::parseHideTags(hide));
        release->setWhpApiVersion(attribute(e, "whp_api_version"));
        release->setDispatcherApiVersion(attribute(e, "dispatcher_api_version"));
        // `GetText` returns null unless the first child is a text node, so the test also
        // guarantees that `FirstChild()` can be dereferenced.
        if (const TiXmlElement* caution = e->FirstChildElement("caution"))
            if (caution->GetText()) release->setCaution(BuildManagerVendorPass::of(tinybind::folded_text(*caution->FirstChild())));
        const tinybind::child_iterator end;
        for (tinybind::child_iterator b(e, "build"); b != end; ++b) release->addBuild(readBuild(*b, release, base));
        // Without builds the release is not listed, and its compatibility information is not read.
        if (release->getBuilds().empty()) {
            DebugLog() << "In release " << release->getId() << " no builds";
            return;
        }
        readBestWith(e, *release);
        manager.releases.push_back(release);
    }

    // Serves releases and add-ons alike. For an add-on `release` is null, so such a build closes
    // no cycle.
    std::shared_ptr<Build> readBuild(const TiXmlElement* e, const std::shared_ptr<Release>& release,
                                     const std::string& base) {
        const std::string position = " (" + manager.currentFile + ": row " + std::to_string(e->Row()) + ", col " +
                                     std::to_string(e->Column()) + ")";
        const std::pair<const char*, MessageKey> required[] = {
            {"os_name", msg::err_inf3_osname}, {"os_vendor", msg::err_inf3_vndr}, {"os_version", msg::err_inf3_osver},
            {"os_arch", msg::err_inf3_osarch}, {"config", msg::err_inf3_bcfg},
        };
        for (const auto& r : required)
            if (!e->Attribute(r.first)) throw keyed_error(brokenCatalogue, r.second, manager.currentFile, position);
        std::string config = attribute(e, "config");
        // Must come before the base is put in front: "/x" joined to the base "a" gives "a//x",
        // which no longer starts at the root.
        refuseUnsafeName(config);
        if (!base.empty()) config = base + "/" + config;
        // The empty string stands where `readSingleBuild` passes the release name of the operating
        // system; it is not read from a `build` element.
        auto build = std::make_shared<Build>(release, attribute(e, "os_name"), attribute(e, "os_vendor"),
                                             attribute(e, "os_version"), attribute(e, "os_arch"), std::string(),
                                             attribute(e, "environment"), config, attribute(e, "deprecated"));
        build->setBaseDirectory(base);
        return build;
    }

    // Adds one pair per `version` element: a `best_with` with two versions gives two entries for
    // the same product, one without versions gives none. A missing product id or an empty version
    // stops the loading.
    void readBestWith(const TiXmlElement* e, Release& release) {
        const TiXmlElement* info = e->FirstChildElement("compatibility_info");
        if (!info) {
            DebugLog() << "parseBestWith: no compatibility info in " << release.getName();
            return;
        }
        const tinybind::child_iterator end;
        for (tinybind::child_iterator b(info, "best_with"); b != end; ++b) {
            const std::string productId = attribute(*b, "product_id");
            if (productId.empty())
                throw keyed_error(errkind::unclassified, msg::err_best_with_empty, release.getName(), "product_id");
            for (tinybind::child_iterator v(*b, "version"); v != end; ++v) {
                const std::string version = tinybind::get_text(*v, false);
                if (version.empty())
                    throw keyed_error(errkind::unclassified, msg::err_best_with_empty, release.getName(), "version");
                DebugLog() << "parseBestWith: product " << release.getName() << " best with " << productId << " "
                       << version;
                release.addBestWith(productId, version);
            }
        }
    }

    void readAddonFile(const std::string& path, const ProductRef& ref) {
        manager.currentFile = path;
        DebugLog() << "DEBUG: BuildManager::parseAddon: " << path;
        const std::unique_ptr<tinybind::Document> document = loadDocument(path);
        const TiXmlElement* root = document->root("addon");
        const std::string base = path_dirname(ref.reference);
        const tinybind::child_iterator end;
        for (tinybind::child_iterator r(root, "release"); r != end; ++r) {
            Progress::checkTermination();
            auto addon =
                std::make_shared<Addon>(attribute(*r, "id"), attribute(*r, "name"), attribute(*r, "version"), ref.lazy);
            // The handle starts at the release and is moved to the child by `find_child`, or is
            // null if there is none. Being a copy, it leaves the loop's iterator alone.
            tinybind::element info(*r);
            tinybind::find_child(info, "compatibility_info");
            if (!info) throw keyed_error(brokenCatalogue, msg::err_addon_no_compatibility, attribute(*r, "id"));
            for (tinybind::child_iterator c(info, "compatible"); c != end; ++c)
                addon->addCompatible(tinybind::get_attribute(*c, "product_id"),
                                     tinybind::get_attribute(*c, "from_version"),
                                     tinybind::get_attribute(*c, "to_version"));
            // An element that is present but lists nothing compatible is refused like a missing
            // one.
            if (!addon->hasCompatible())
                throw keyed_error(brokenCatalogue, msg::err_addon_no_compatibility, attribute(*r, "id"));
            // After every add-on of a version not above its own: sorted, equal versions in file order.
            const Version version(addon->getVersion());
            // The search relies on the list being sorted already, which inserting at the found
            // place preserves. With 1.0, 2.0 and 2.0 listed, a new 2.0 goes to the end and a 1.5
            // goes after 1.0. Versions are compared as `Version` objects, not as text.
            auto at = std::upper_bound(
                manager.addons.begin(), manager.addons.end(), version,
                [](const Version& v, const std::shared_ptr<Addon>& a) { return v < Version(a->getVersion()); });
            manager.addons.insert(at, addon);
            for (tinybind::child_iterator b(*r, "build"); b != end; ++b) {
                auto build = readBuild(*b, nullptr, base);
                addon->getBuilds().add(build);
                DebugLog() << "Addon add " << *build;
            }
            // Unlike a release, an add-on without builds stays in the list; this is just logged.
            if (addon->getBuilds().empty()) DebugLog() << "In Addon " << *addon << " no builds";
        }
    }

    // Builds a product, a release and a build, one of each, from a description that is itself the
    // catalogue. The description is dropped at the end, so what the new objects need is passed to
    // their constructors here.
    void readSingleBuild(const std::string& path) {
        const std::string config = path_basename(path);
        const auto description = std::make_shared<BuildInfFile>(path, config, rootCheck, manager.given,
                                                                 fetcher.getDownloadPolicy());
        Product::Details details;
        details.upgrade_codes = description->upgrade_codes;
        details.product_codes = description->product_codes;
        const auto product = std::make_shared<Product>(description->product_id, displayNameOf(description->product_id),
                                                       description->keypackages, details);
        const auto release = std::make_shared<Release>(product, description->release_id, description->release_name,
                                                       description->codename, description->version,
                                                       description->upgrade_allowed_from, "0.0");
        // Noted before `addBuild` for the same reason as in `readRelease`.
        manager.made.push_back(release);
        const auto build = std::make_shared<Build>(
            release, description->os_name, description->os_vendor, description->os_version, description->os_arch,
            description->os_release_name, description->environment, config, description->deprecated);
        release->addBuild(build);
        manager.releases.push_back(release);
    }

    BuildManager& manager;
    FileFetcher& fetcher;
    // Held by reference, like the manager and the fetcher. This works because the constructor uses
    // the loader as a temporary, which is gone before its arguments are.
    const RootCheck& rootCheck;
    // Filled by `readCatalogue` and walked by `load` afterwards; reading a product file adds
    // nothing to it, so the walk is not disturbed.
    std::vector<ProductRef> products;
    std::vector<ProductRef> addonRefs;
};

// The settings are stored before the body runs, because the loader reads them from the manager
// while loading. `listsChanged` is reached only after a complete load.
BuildManager::BuildManager(FileFetcher& fetcher, const std::string& fileName, const CatalogueSettings& settings,
                           const RootCheck& rootCheck)
    : given(settings) {
    try {
        Loader(*this, fetcher, rootCheck).load(fileName);
        listsChanged();
    } catch (...) {
        // No destructor runs for a manager that was never made.
        breakBuildCycles();
        // Passes the original exception on unchanged, with its type and message.
        throw;
    }
}

BuildManager::~BuildManager() { breakBuildCycles(); }

// Resets a build's `parent` only if it points to the release in hand. The locked pointer keeps
// that release, and with it the builds being walked, alive until its loop is done, even when the
// resets drop the last other owner. Releases already gone lock to null and are skipped.
void BuildManager::breakBuildCycles() {
    // A release the lists no longer hold (dropped as not actual, cropped away, or
    // never listed because its loading failed) is alive only through its builds.
    for (const auto& weak : made)
        if (const auto r = weak.lock())
            for (const auto& b : r->getBuilds())
                if (b->getRelease() == r) b->parent.reset();
    // Makes a further call do nothing.
    made.clear();
}

// Shows the cropped releases first, then the listed ones, then the add-ons. The walk goes over
// copies, so a visitor may change the manager's lists without invalidating the iterators, and a
// release it removes stays alive until the walk ends.
void BuildManager::accept(Visitor& visitor) {
    std::vector<std::shared_ptr<Release>> walk(cropped);
    walk.insert(walk.end(), releases.begin(), releases.end());
    for (const auto& r : walk) {
        // For each release the visitor sees the release, then its builds, then the finishing call.
        visitor.visitRelease(r);
        for (const auto& b : r->getBuilds()) visitor.visitBuild(*b);
        visitor.finishRelease(r);
    }
    // Copied only now, so changes a visitor made to the add-on list during the release walk are
    // seen.
    const std::vector<std::shared_ptr<Addon>> addonsWalked(addons);
    for (const auto& a : addonsWalked) visitor.visitAddon(*a);
}
