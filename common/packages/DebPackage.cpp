#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/PackageFile.h"

DebPackage::DebPackage(const std::string& name, const std::string& versionText)
    : Package(name, new DebVersion(versionText)) {}

namespace {

// The rest of a control line after its field name, or null for another field.
const char* field(const std::string& line, const char* name) {
    const std::size_t n = std::strlen(name);
    return line.compare(0, n, name) == 0 ? line.c_str() + n : nullptr;
}

// The file name as one argument that dpkg cannot take for an option.
std::string archive_argument(const std::string& file) {
    return shell_quote(!file.empty() && file[0] == '-' ? "./" + file : file);
}

}  // namespace

void DebPackage::readInfo() {
    const std::string file = getFile();
    try {
        // The file name comes from downloaded build descriptions: it reaches the
        // shell quoted, never as command text.
        SystemCmd cmd("dpkg -I " + archive_argument(file) + " control", SystemCmd::read);
        bool versionRead = false;
        char* buffer = nullptr;
        std::size_t capacity = 0;
        struct Free {
            char*& p;
            ~Free() { std::free(p); }
        } freeBuffer{buffer};
        while (getline(&buffer, &capacity, cmd.getStream()) >= 0) {
            trim_in_place(buffer);
            const std::string line(buffer);
            if (const char* rest = field(line, "Package: ")) {
                setName(rest);
            } else if (const char* rest = field(line, "Version: ")) {
                setVersion(new DebVersion(rest));
                versionRead = true;
            } else if (const char* rest = field(line, "Architecture: ")) {
                setArchExact(rest);
            }
        }
        cmd.check();
        // The place is part of the message operators send to support: keep it stable.
        if (!versionRead) throw OM_INTERNAL_ERROR_AT("common/DebPackage", 46);
        readFileInfo();
    } catch (error& e) {
        e.addLine(errkind::system) << said(msg::err_pkgread, file);
        throw;
    }
}
