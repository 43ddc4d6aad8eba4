#include "installer/pkgmanager/SourceTavix.h"

#include <ostream>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/pkgmanager/SourceSection.h"

namespace pkgmanager_detail {

const BuildInfFile::repo_t& sectionOf(const BuildInfFile& d, char type) {
    switch (type) {
        case 'b':
            return d.build_repo;
        case 't':
            return d.thirdparty_repo;
        case 'x':
            return d.extras_repo;
        default:
            throw OM_INTERNAL_ERROR();
    }
}

void refuseControlCharacters(const std::string& value, const char* what, const BuildInfFile& description) {
    for (const char c : value) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) continue;
        // The value names itself to the operator; which field it filled is for support.
        DebugLog() << "A control character in the " << what << " of " << escape_control_characters(description.config);
        throw keyed_error(
            ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
            msg::err_build_control_char, escape_control_characters(value),
            escape_control_characters(description.config));
    }
}

}  // namespace pkgmanager_detail

namespace {

const BuildInfFile& descriptionOf(const std::shared_ptr<Build>& build) {
    OM_ASSERT(build && build->getDescription());
    return *build->getDescription();
}

}  // namespace

SourceTavix::SourceTavix(Repository* r, const FileFetcher& f, const std::shared_ptr<Build>& b, char t)
    : Source(r), type(t), fetcher(f), build(b) {
    const BuildInfFile& d = descriptionOf(b);
    const BuildInfFile::repo_t& section = pkgmanager_detail::sectionOf(d, type);
    persistent = section.persistent;
    if (section.dir.empty()) throw OM_INTERNAL_ERROR();
    // A description at the top of the source has no folder to put first, and a
    // leading "/" would give the mirror's address a doubled one.
    const std::string folder = path_dirname(d.config);
    fetcher.setSubdirsOffset(folder.empty() ? section.dir : folder + "/" + section.dir);
    // The folder comes from the catalogue: escaped, it cannot start a log line of its own.
    DebugLog() << "Use package source "
           << escape_control_characters((fetcher.getMirrors().empty() ? std::string() : fetcher.getMirrors().front()) +
                                        fetcher.getSubdirsOffset());
}

const BuildInfFile& SourceTavix::description() const { return descriptionOf(build.lock()); }

std::ostream& SourceTavix::printId(std::ostream& os) const {
    os << "TavixSource_" << type << "_";
    // An identifier is printed in log lines, also while things go wrong: a build
    // that is gone is said so rather than raised.
    const std::shared_ptr<Build> b = build.lock();
    if (b && b->getDescription())
        os << b->getDescription()->release_name;
    else
        os << "(build gone)";
    return os;
}

void SourceTavix::readPackagesBrief() {}

void SourceTavix::readPackagesFull() {}
