/*
 * Builds package objects from a file name or from a "package" XML element, and reads or checks the
 * facts that the package file itself yields. The file suffix picks the class, except that an
 * element of type 'e' becomes an extension package, which keeps a copy of its element and takes
 * its dependencies from the children. Both factories hold the new object in a unique_ptr until
 * every step has succeeded, then hand the caller a raw pointer to own.
 */
#include "common/packages/PackageFile.h"

#include <memory>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

ExtCatalogPackage::ExtCatalogPackage(const std::string& name) : Package(name, new Version()) {}

Package* Package::create(const std::string& name, const std::string& versionText, const std::string& fileName) {
    std::unique_ptr<Package> p;
    // A cache record without a file name gets a made-up one ending in ".rpm" from
    // createFromCache(), so it becomes an RPMPackage here.
    if (ends_with(fileName, ".rpm")) {
        p.reset(new RPMPackage(name, versionText));
    } else if (ends_with(fileName, ".deb")) {
        p.reset(new DebPackage(name, versionText));
    } else {
        throw keyed_error(errkind::unclassified, msg::err_pkg_object, fileName);
    }
    p->setFile(fileName);
    return p.release();
}

namespace {

// A required attribute of a "package" element.
std::string package_attribute(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    // Only a missing attribute is refused: one that is present but empty comes back as "", which
    // createFromXml() accepts for file and release.
    if (!value) {
        DebugLog() << "No '" << name << "' attribute for tag 'package'";
        throw keyed_error(errkind::brokenPackageData, msg::err_bad_pkgtag);
    }
    return value;
}

}  // namespace

Package* Package::createFromXml(const TiXmlElement* e, type_t type) {
    OM_ASSERT(e != nullptr);
    const std::string name = package_attribute(e, "name");
    // An empty value makes type 'e' skip md5, buildtime and size below; for the other types
    // create() throws on it, as it has neither suffix.
    const std::string file = package_attribute(e, "file");
    std::unique_ptr<Package> p;
    // The package keeps its copy of the element for good, but only once it is whole:
    // a missing attribute or a bad requirement below must not leave the copy behind.
    std::unique_ptr<TiXmlNode> copy;
    if (type == 'e') {
        p.reset(new ExtCatalogPackage(name));
        copy.reset(e->Clone());
        p->setXmlElement(copy->ToElement());
        // Needs the element set just before, since it walks xmlElement and throws without one.
        p->parseRequires();
    } else {
        std::string versionText = package_attribute(e, "version");
        const std::string release = package_attribute(e, "release");
        // Version "1.2" with release "3" gives "1.2-3"; an empty release adds no dash.
        if (!release.empty()) versionText += "-" + release;
        p.reset(create(name, versionText, file));
    }
    p->setArch(package_attribute(e, "arch"));
    if (!file.empty()) {
        p->setMd5(package_attribute(e, "md5"));
        p->setBuildTime(package_attribute(e, "buildtime"));
        p->setSize(package_attribute(e, "size"));
    }
    p->setType(type);
    if (const char* classes = e->Attribute("classes")) p->setClasses(classes);
    copy.release();
    return p.release();
}

void Package::parseRequires() {
    // The place is part of the message operators send to support: keep it stable.
    if (!xmlElement) throw OM_INTERNAL_ERROR_AT("common/Package", 570);
    DebugLog() << "debug: Package::parseRequires " << name << " filename " << file;
    // An "actions" child adds no dependency itself, but makes the package provide itself even when
    // it has no file name.
    bool actions = false;
    for (tinybind::child_iterator it(xmlElement, ""), end; it != end; ++it) {
        const std::string& tag = it->ValueStr();
        if (tag == "requires")
            addRequire(tinybind::get_text(*it, false));
        else if (tag == "provides")
            addProvide(tinybind::get_text(*it, false));
        else if (tag == "conflicts")
            addConflict(tinybind::get_text(*it, false));
        else if (tag == "obsoletes")
            addObsolete(tinybind::get_text(*it, false));
        else if (tag == "actions")
            actions = true;
    }
    // The stored name, not getFile(): that one would make a name up.
    if (!file.empty() || actions) {
        std::shared_ptr<Dependency> self = getSelfProvide();
        addProvide(self);
        DebugLog() << "debug: Package " << name << "::parseRequires: add self provides " << self.get() << " " << *self;
    }
}

void Package::readFileInfo() {
    const std::string& path = getFile();
    setInstallTime(static_cast<std::int64_t>(fileops::last_write_time(path)));
    const std::string md5 = get_file_md5(path);
    // An empty digest means the file could not be hashed: the exception leaves md5 and size as
    // they were, whereas a zero size below is only logged.
    if (md5.empty()) {
        throw keyed_error(errkind::internal, msg::err_md5_get, path);
    }
    setMd5(md5);
    setSize(static_cast<std::int64_t>(fileops::file_size(path)));
    if (getSize() == 0) DebugLog() << "ERROR: Can't get size for " << path;
}

// Hashes the file again on each call; an empty digest counts as a mismatch here, where
// readFileInfo() throws.
bool Package::isFileMd5Valid() const {
    const std::string md5 = get_file_md5(getFile());
    return !md5.empty() && md5 == getMd5().toText();
}
