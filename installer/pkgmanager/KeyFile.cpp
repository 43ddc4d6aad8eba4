/*
 * Puts a key text into a fresh temporary file that lives as long as its object; a failure to
 * create, write or close it raises one error with the system's reason.
 */
#include "installer/pkgmanager/KeyFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

namespace {

[[noreturn]] void cannotStore(int err) {
    throw keyed_error(errkind::system, msg::err_gpg_temp_key, std::strerror(err));
}

}  // namespace

AutoremovedTempfile::AutoremovedTempfile(const std::string& text) {
    const std::string templ = "/tmp/gpg.public.key.XXXXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    UniqueFd fd(::mkstemp(buffer.data()));
    if (!fd) cannotStore(errno);
    file = buffer.data();
    const std::string contents = text + "\n";
    std::size_t done = 0;
    // A write may take only part of the text: if 60 of 100 bytes go out, the next round starts at
    // byte 60 with 40 left.
    while (done < contents.size()) {
        const ssize_t n = ::write(fd.get(), contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, as unlink may change errno. The file is removed here because a throwing
            // constructor never reaches its destructor.
            const int err = errno;
            ::unlink(file.c_str());
            cannotStore(err);
        }
        done += static_cast<std::size_t>(n);
    }
    // Some write errors show up only on closing.
    if (fd.closeChecked() != 0) {
        const int err = errno;
        ::unlink(file.c_str());
        cannotStore(err);
    }
}

AutoremovedTempfile::~AutoremovedTempfile() { ::unlink(file.c_str()); }
