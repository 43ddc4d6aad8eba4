/*
 * Turns the text listing of the extension utility into package objects and offers them to the
 * repository. The brief read does the whole job: it runs the utility, parses its output line by
 * line, builds one package per recognised line and marks it before handing it over. Ownership
 * stays in unique pointers until the repository accepts a package. A failure of the utility ends
 * the listing but not the read.
 */
#include "installer/components/SourceSysTavixExt.h"

#include <sys/stat.h>
#include <tinyxml.h>

#include <cstdio>

#include "common/foundation/BoostRegex.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/pkgmanager/ExtensionPackages.h"
#include "installer/pkgmanager/SourceManager.h"

namespace {

// Builds the package through the general XML factory from an element made in memory, so a code
// "abc" becomes the noarch package "ext-abc" with no file.
std::unique_ptr<ExtCatalogPackage> makeInstalledExtension(const std::string& code, const std::string& displayName) {
    TiXmlElement element("package");
    element.SetAttribute("name", "ext-" + code);
    element.SetAttribute("file", "");
    element.SetAttribute("arch", "noarch");
    std::unique_ptr<Package> made(Package::createFromXml(&element, 'e'));
    // Both pointers hold the same object until the release below, and nothing may throw between
    // the two. When the cast gives null, the throw leaves `made` as the one owner, which frees the
    // package.
    std::unique_ptr<ExtCatalogPackage> extension(dynamic_cast<ExtCatalogPackage*>(made.get()));
    if (!extension) throw OM_INTERNAL_ERROR();
    made.release();
    extension->setExtCode(code);
    extension->setExtDisplayName(displayName);
    return extension;
}

}  // namespace

SourceSysTavixExt::SourceSysTavixExt(Repository* r, ComponentManager* manager) : Source(r), componentManager(manager) {}

void SourceSysTavixExt::addTo(SourceManager& sources, Repository* repository, ComponentManager* manager) {
    sources.addSource(std::make_shared<SourceSysTavixExt>(repository, manager));
}

std::vector<std::unique_ptr<ExtCatalogPackage>> SourceSysTavixExt::listInstalledExtensions() {
    std::vector<std::unique_ptr<ExtCatalogPackage>> found;
    struct stat st;
    if (::stat(extensionUtility, &st) != 0) {
        DebugLog() << "DEBUG skip detecting installed extensions: " << extensionUtility << " does not exist";
        return found;
    }
    DebugLog() << "DEBUG: detecting installed extensions";
    std::vector<std::string> codes;
    {
        // Declared outside the try block, so it outlives the command and also covers the handler.
        const ExtensionUtilityScope scope;
        try {
            // The code ends at the first white space, and the rest after the dash is the display
            // name: "my-ext - My Extension" gives "my-ext" and "My Extension". Lines of another
            // form, such as headings, are skipped.
            static const boost::regex listed("^([a-zA-Z0-9-]+)\\s+-\\s+(.*)$");
            SystemCmd command(std::string(extensionUtility) + " --list", SystemCmd::read);
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, command.getStream())) {
                const std::string line = trim(buffer);
                DebugLog() << "DEBUG: output: " << line;
                boost::smatch m;
                if (!boost::regex_match(line, m, listed)) continue;
                found.push_back(makeInstalledExtension(m[1], m[2]));
                codes.push_back(m[1]);
            }
            // Comes after the output is read to its end; an error raised here is caught below, so
            // the extensions already collected are still returned.
            command.check();
        } catch (const error& e) {
            DebugLog() << "WARNING: failed to detect installed extensions, error: " << e.getMessage();
        }
    }
    DebugLog detected;
    detected << "Detected installed extensions: ";
    for (const auto& code : codes) detected << " '" << code << "'";
    return found;
}

void SourceSysTavixExt::readPackagesBrief() {
    DebugLog() << "Checking for installed in extension catalog packages";
    if (!componentManager) throw keyed_error(errkind::internal, msg::err_no_cm);
    for (auto& extension : listInstalledExtensions()) {
        // The packages are made with type 'e' and get 's' here, before the repository sees them.
        extension->setType('s');
        // The repository keeps every package it lists for the whole run; one it refuses goes here.
        if (repository->addPackage(extension.get(), this)) extension.release();
    }
}

void SourceSysTavixExt::readPackagesFull() {}
