// The texts of /proc behind the messages that name who holds the web wizard's port or
// the installer's lock: a table of /proc/net/tcp (or tcp6), a process's "comm" file
// and its "cmdline". Any local user chooses their process's name and words, and so
// what root's terminal shows. Whatever they hold: the port's listeners are inodes of
// lines in the LISTEN state; the name and the command line shown hold no control
// character, 7-bit or C1, in UTF-8 or as a byte; the escaping loses nothing (read
// back, it gives the text again); and a proxy password after the words stays out.
//
// Input: two bytes of the port, then the table; after a NUL byte the comm file; after
// another the cmdline (its own NUL bytes end its words, so it is the rest).

#include <cstring>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "installer/driver/Driver.h"
#include "installer/webui/kit/PortHolder.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The shown text read back: "\\" is a backslash, "\xNN" the byte NN; nothing else
// may follow a backslash.
std::string readBack(const std::string& shown) {
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\') {
            text += shown[i];
            continue;
        }
        FUZZ_CHECK(i + 1 < shown.size());
        if (shown[i + 1] == '\\') {
            text += '\\';
            ++i;
            continue;
        }
        FUZZ_CHECK(shown[i + 1] == 'x' && i + 3 < shown.size());
        const int high = hexValue(shown[i + 2]);
        const int low = hexValue(shown[i + 3]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        text += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return text;
}

// Nothing a terminal obeys: no byte below 0x20, no DEL, no C1 control either as its
// UTF-8 form (0xc2 0x80-0x9f) or as a byte of 0x80-0x9f that is not inside a UTF-8
// character. Checked by its own decoding, strict as the standard's table.
void checkNoControls(const std::string& shown) {
    for (std::size_t i = 0; i < shown.size();) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        FUZZ_CHECK(c >= 0x20 && c != 0x7f);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        bool whole = length > 0 && c >= 0xc2 && c <= 0xf4 && i + length <= shown.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(shown[i + k]);
            whole = next >= 0x80 && next <= 0xbf;
        }
        if (whole && length >= 3) {
            const unsigned char second = static_cast<unsigned char>(shown[i + 1]);
            whole = !(c == 0xe0 && second < 0xa0) && !(c == 0xed && second > 0x9f) && !(c == 0xf0 && second < 0x90) &&
                    !(c == 0xf4 && second > 0x8f);
        }
        if (!whole) {
            FUZZ_CHECK(c > 0x9f);  // a lone byte, shown as the letter it is in an 8-bit set
            ++i;
            continue;
        }
        FUZZ_CHECK(!(c == 0xc2 && static_cast<unsigned char>(shown[i + 1]) <= 0x9f));
        i += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int port = data[0] * 256 + data[1];
    const std::string input = fuzz::text_of(data + 2, size - 2);
    const std::size_t firstNul = input.find('\0');
    const std::string table = input.substr(0, firstNul);
    const std::size_t secondNul = firstNul == std::string::npos ? std::string::npos : input.find('\0', firstNul + 1);
    const std::string comm =
        firstNul == std::string::npos ? std::string() : input.substr(firstNul + 1, secondNul - firstNul - 1);
    const std::string cmdline = secondNul == std::string::npos ? std::string() : input.substr(secondNul + 1);

    // Every inode found is the last of the ten columns of a LISTEN line, a word of the table.
    for (const std::string& inode : pageserver::kit::listeningInodes(table, port)) {
        FUZZ_CHECK(!inode.empty());
        FUZZ_CHECK(inode.find_first_of(" \t\n\v\f\r") == std::string::npos);
        FUZZ_CHECK(table.find(inode) != std::string::npos);
        FUZZ_CHECK(table.find("0A") != std::string::npos);
    }

    // The name as the kernel gives it: the first line of the comm file.
    const std::string name = pageserver::kit::processName(comm);
    checkNoControls(name);
    FUZZ_CHECK(readBack(name) == comm.substr(0, comm.find('\n')));

    // The lock holder's words, then a password in both forms: whatever came before,
    // both values are left out.
    const std::string words = driver::shown_command_line(cmdline);
    checkNoControls(words);
    // One word that names no option's value is shown whole.
    if (cmdline.find_first_of(std::string("\0=", 2)) == std::string::npos) FUZZ_CHECK(readBack(words) == cmdline);
    const std::string secret = "\x01sEcReT";
    std::string withPassword = cmdline;
    if (!withPassword.empty() && withPassword.back() != '\0') withPassword += '\0';
    withPassword += std::string("--proxy-password\0", 17) + secret + '\0' + "--proxy-passw=" + secret + '\0';
    const std::string shown = driver::shown_command_line(withPassword);
    checkNoControls(shown);
    const std::string tail = "*** --proxy-passw=***";
    FUZZ_CHECK(shown.size() >= tail.size() && shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0);
    FUZZ_CHECK(shown.find("sEcReT") == std::string::npos || cmdline.find("sEcReT") != std::string::npos);
    return 0;
}
