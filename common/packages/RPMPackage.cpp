#include <fcntl.h>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/FileMode.h"
#include "common/packages/PackageFile.h"
#include "common/packages/RpmLibrary.h"

namespace {

// Whether the RPM configuration has been read in this process.
bool rpmConfigRead = false;

// A header value the package must carry is missing or out of range: raised where the
// value is read, and turned into the operator's error by readInfo, which knows the file.
struct HeaderFault {};

// One header value or array, freed with the object.
class TagData {
public:
    TagData() : td(rpm_library().tdNew()) {}
    ~TagData() { rpm_library().tdFree(td); }
    TagData(const TagData&) = delete;
    TagData& operator=(const TagData&) = delete;

    // False when the header has no such tag.
    bool get(Header h, rpmTagVal tag) {
        rpm_library().tdFreeData(td);
        return rpm_library().headerGet(h, tag, td, HEADERGET_MINMEM) != 0;
    }
    // An absent array is an empty one (a package without conflicts has none).
    std::size_t getArray(Header h, rpmTagVal tag) { return get(h, tag) ? rpm_library().tdCount(td) : 0; }

    const char* string(std::size_t i) {
        if (rpm_library().tdSetIndex(td, static_cast<int>(i)) < 0) throw HeaderFault{};
        const char* s = rpm_library().tdGetString(td);
        if (!s) throw HeaderFault{};
        return s;
    }
    std::uint32_t u32(std::size_t i) {
        if (rpm_library().tdSetIndex(td, static_cast<int>(i)) < 0) throw HeaderFault{};
        const std::uint32_t* v = rpm_library().tdGetUint32(td);
        if (!v) throw HeaderFault{};
        return *v;
    }
    std::uint16_t u16(std::size_t i) {
        if (rpm_library().tdSetIndex(td, static_cast<int>(i)) < 0) throw HeaderFault{};
        const std::uint16_t* v = rpm_library().tdGetUint16(td);
        if (!v) throw HeaderFault{};
        return *v;
    }

private:
    rpmtd td;
};

// A single string value that must be present.
std::string required_string(Header h, rpmTagVal tag) {
    TagData data;
    if (!data.get(h, tag)) throw HeaderFault{};
    return data.string(0);
}

std::uint32_t required_u32(Header h, rpmTagVal tag) {
    TagData data;
    if (!data.get(h, tag)) throw HeaderFault{};
    return data.u32(0);
}

// "name", or "name <op> version" with the relation built from the sense flags.
template <typename Add>
void add_dependencies(Header h, rpmTagVal nameTag, rpmTagVal versionTag, rpmTagVal flagsTag, Add add) {
    TagData names, versions, flags;
    const std::size_t count = names.getArray(h, nameTag);
    if (count == 0) return;
    versions.getArray(h, versionTag);
    flags.getArray(h, flagsTag);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = names.string(i);
        const std::string version = versions.string(i);
        if (version.empty()) {
            add(name);
            continue;
        }
        const std::uint32_t sense = flags.u32(i);
        std::string relation;
        if (sense & RPMSENSE_LESS) relation += '<';
        if (sense & RPMSENSE_GREATER) relation += '>';
        if (sense & RPMSENSE_EQUAL) relation += '=';
        add(name + " " + relation + " " + version);
    }
}

}  // namespace

RPMPackage::RPMPackage(const std::string& name, const std::string& versionText) : Package(name, versionText) {
    if (rpmConfigRead) return;
    if (rpm_library().readConfigFiles(nullptr, nullptr) != 0) {
        DebugLog() << "rpmReadConfigFiles() failed.";
        throw keyed_error(errkind::system, msg::err_rpm_read_config);
    }
    rpmConfigRead = true;
}

void RPMPackage::readInfo() {
    const std::string file = getFile();

    FD_t fd = rpm_library().fopen(file.c_str(), "r");
    if (!fd || rpm_library().ferror(fd)) {
        const std::string reason = rpm_library().fstrerror(nullptr);
        if (fd) rpm_library().fclose(fd);
        throw keyed_error(errkind::system, msg::err_pkgread_cause, file, reason);
    }
    // Commands may be started from another thread while the header is read: the
    // package file is not theirs to inherit.
    if (const int fdno = rpm_library().fileno(fd); fdno >= 0) {
        const int flags = ::fcntl(fdno, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) ::fcntl(fdno, F_SETFD, flags | FD_CLOEXEC);
    }
    rpmts ts = rpm_library().tsCreate();
    Header h = nullptr;
    const rpmRC rc = rpm_library().readPackageFile(ts, fd, file.c_str(), &h);
    rpm_library().fclose(fd);
    struct Release {
        rpmts& ts;
        Header& h;
        ~Release() {
            if (h) rpm_library().headerFree(h);
            rpm_library().tsFree(ts);
        }
    } release{ts, h};
    // A signing key missing from the RPM database does not make the header unreadable.
    if (rc != RPMRC_OK && rc != RPMRC_NOKEY) {
        const char* reason = rpm_library().logMessage();
        throw keyed_error(errkind::system, msg::err_pkgread_cause, file, std::string(reason ? reason : ""));
    }

    try {
        setName(required_string(h, RPMTAG_NAME));
        setVersion(new Version(required_string(h, RPMTAG_VERSION)));
        {
            TagData epoch;
            if (epoch.get(h, RPMTAG_EPOCH)) getVersion()->setEpoch(epoch.u32(0));
        }
        getVersion()->setRelease(required_string(h, RPMTAG_RELEASE));
        setArch(required_string(h, RPMTAG_ARCH));
        setBuildTime(required_u32(h, RPMTAG_BUILDTIME));
        required_string(h, RPMTAG_SUMMARY);

        add_dependencies(h, RPMTAG_REQUIRENAME, RPMTAG_REQUIREVERSION, RPMTAG_REQUIREFLAGS,
                         [this](const std::string& t) { addRequire(t); });
        add_dependencies(h, RPMTAG_PROVIDENAME, RPMTAG_PROVIDEVERSION, RPMTAG_PROVIDEFLAGS,
                         [this](const std::string& t) { addProvide(t); });

        TagData baseNames, dirNames, modes, digests, linkTos, dirIndexes;
        const std::size_t files = baseNames.getArray(h, RPMTAG_BASENAMES);
        const std::size_t dirs = dirNames.getArray(h, RPMTAG_DIRNAMES);
        modes.getArray(h, RPMTAG_FILEMODES);
        linkTos.getArray(h, RPMTAG_FILELINKTOS);
        // The place is part of the message operators send to support: keep it stable.
        if (digests.getArray(h, RPMTAG_FILEDIGESTS) != dirIndexes.getArray(h, RPMTAG_DIRINDEXES))
            throw OM_INTERNAL_ERROR_AT("common/RPMPackage", 275);
        for (std::size_t i = 0; i < files; ++i) {
            const std::uint32_t dir = dirIndexes.u32(i);
            if (dir >= dirs) throw HeaderFault{};
            const std::string path = std::string(dirNames.string(dir)) + baseNames.string(i);
            const std::uint16_t mode = modes.u16(i);
            const std::string digest = rpm_file_type(mode) == RpmFileType::link ? linkTos.string(i) : digests.string(i);
            addFileProvide(path, mode, digest);
        }

        add_dependencies(h, RPMTAG_CONFLICTNAME, RPMTAG_CONFLICTVERSION, RPMTAG_CONFLICTFLAGS,
                         [this](const std::string& t) { addConflict(t); });
        add_dependencies(h, RPMTAG_OBSOLETENAME, RPMTAG_OBSOLETEVERSION, RPMTAG_OBSOLETEFLAGS,
                         [this](const std::string& t) { addObsolete(t); });
    } catch (const HeaderFault&) {
        throw keyed_error(errkind::unexpectedData, msg::err_rpm_header, file);
    }

    readFileInfo();
}
