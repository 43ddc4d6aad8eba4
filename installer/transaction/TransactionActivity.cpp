/*
 * Condenses one stat() call into a string meant to be compared for equality.
 */
#include "installer/transaction/TransactionActivity.h"

#include <sys/stat.h>

#include <sstream>

std::string file_fingerprint(const std::string& path) {
    struct stat st;
    // Any stat() failure gives this, not only a missing file.
    if (::stat(path.c_str(), &st) != 0) return "-";
    std::ostringstream out;
    out << st.st_ino << ':' << st.st_size << ':' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec;
    return out.str();
}
