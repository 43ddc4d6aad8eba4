/*
 * Keeps one ordered list of shared sources. The host's family and the build's description decide
 * which yum or APT sources are appended, other sources come in ready-made, and dropping a build
 * filters the list by the build each product source reports. The template names are kept beside
 * the list and do not depend on it.
 */
#include "installer/pkgmanager/SourceManager.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/pkgmanager/SourceTavix.h"

SourceManager::SourceManager(Repository* r, std::string source, const PackageManagerSettings& settings)
    : repository(r), catalogueSource(std::move(source)), packageManager(settings) {}

SourceManager::~SourceManager() = default;

void SourceManager::createProductSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
    createProductSources(fetcher, build, Opsys());
}

void SourceManager::createProductSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build,
                                         const Opsys& host) {
    OM_ASSERT(build && build->getDescription());
    const BuildInfFile& d = *build->getDescription();
    if (host.isRedHat()) {
        sources.push_back(std::make_shared<SourceTavixYum>(repository, fetcher, build, 'b', packageManager.skipGpgCheck));
        // The source's constructor raises an internal error for a section without a folder, so the
        // optional sections are tested first. 'b' is not tested, which makes the build's own
        // folder mandatory here.
        if (!d.thirdparty_repo.dir.empty())
            sources.push_back(std::make_shared<SourceTavixYum>(repository, fetcher, build, 't', packageManager.skipGpgCheck));
        if (!d.extras_repo.dir.empty())
            sources.push_back(std::make_shared<SourceTavixYum>(repository, fetcher, build, 'x', packageManager.skipGpgCheck));
    } else if (host.isDebian()) {
        // Both APT sources use section 'b' and differ in their text and persistent flag. A
        // description with neither text appends nothing.
        if (!d.apt_source.empty())
            sources.push_back(std::make_shared<SourceTavixApt>(repository, fetcher, build, 'b', d.apt_source, false,
                                                               catalogueSource));
        if (!d.persistent_apt_source.empty())
            sources.push_back(
                std::make_shared<SourceTavixApt>(repository, fetcher, build, 'b', d.persistent_apt_source,
                                                                 true, catalogueSource));
    } else {
        throw OM_INTERNAL_ERROR();
    }
}

void SourceManager::addSource(std::shared_ptr<Source> source) { sources.push_back(std::move(source)); }

void SourceManager::dropSource(const std::shared_ptr<Build>& build) {
    auto gone = [&build](const std::shared_ptr<Source>& s) {
        const auto* product = dynamic_cast<const SourceTavix*>(s.get());
        // Sources of other kinds fail the cast and stay. The build is compared by object, not by
        // name, and a source whose build has expired reports null, so it matches no live build.
        if (!product || product->getBuild() != build) return false;
        std::ostringstream id;
        product->printId(id);
        DebugLog() << "DEBUG: drop " << id.str();
        return true;
    };
    // The predicate runs once per source, so each dropped one is logged once.
    sources.erase(std::remove_if(sources.begin(), sources.end(), gone), sources.end());
}

void SourceManager::addUniqueName(const std::string& name) {
    if (std::find(templates.names.begin(), templates.names.end(), name) == templates.names.end())
        templates.names.push_back(name);
}

void SourceManager::setOsTemplateName(const std::string& name) {
    // An empty name means not set yet, and the same name may come again. The throw precedes the
    // assignment, so after "a" a call with "b" leaves "a".
    if (!templates.osTemplateName.empty() && templates.osTemplateName != name)
        throw keyed_error(
            ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
            msg::err_os_template_twice, templates.osTemplateName, name);
    templates.osTemplateName = name;
}
