// What dpkg-query prints, as the installer reads it: the brief list of the package
// database (kept to the records of installed and held packages, one provide a line,
// filtered in place over the output) and then read as package records, and the two
// lines of the version query of one package. Whatever the output: the in-place filter
// gives what a plain line-by-line reading gives, the records are read or refused with
// a reader's error, and a version is the query's own version without its revision.
//
// Input: the brief list's output; after a NUL byte, the version query's output.

#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The filter as it reads: line by line into a new text. From a status line of an
// installed or held package up to its "X:" line every line is kept but status lines,
// and "P:, a, b" becomes "P:a" and "P:b" up to the first empty provide.
std::string plainRecords(const std::string& output) {
    std::string out;
    bool listed = false;
    std::size_t from = 0;
    while (from < output.size()) {
        std::size_t end = output.find('\n', from);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(from, end - from);
        from = end + 1;
        if (!listed) {
            if (!startsWith(line, "s:install ok") && !startsWith(line, "s:hold ok")) continue;
            listed = true;
        }
        if (startsWith(line, "P:, ")) {
            std::size_t at = 4;
            for (;;) {
                const std::size_t comma = line.find(", ", at);
                const std::string provide = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                if (provide.empty()) break;
                out += "P:" + provide + "\n";
                if (comma == std::string::npos) break;
                at = comma + 2;
            }
        } else if (!startsWith(line, "s:")) {
            out += line + "\n";
        }
        if (startsWith(line, "X:")) listed = false;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text_of(data, size);
    const std::size_t nul = input.find('\0');
    const std::string output = input.substr(0, nul);

    std::string records = output;
    SourceSysDeb::keepBriefRecords(records);
    const std::string expected = plainRecords(output);
    if (records != expected)
        std::fprintf(stderr, "in place:\n%s\nline by line:\n%s\n", records.c_str(), expected.c_str());
    FUZZ_CHECK(records == expected);
    FUZZ_CHECK(SourceSysDeb::briefRecords(output) == records);

    if (!records.empty()) {
        Repository repository;
        // The repository lists packages it does not own (in a run they live to its end);
        // the source, going first, moves its own to the repository's removed ones.
        struct Owned {
            Repository& repository;
            ~Owned() {
                for (Package* p : repository.getPackages()) delete p;
                for (Package* p : repository.getRemovedPackages()) delete p;
            }
        } owned{repository};
        SourceSysDeb source(&repository);
        std::FILE* f = ::fmemopen(&records[0], records.size(), "r");
        FUZZ_CHECK(f != nullptr);
        try {
            repository.addFromCache(f, 's', Repository::dups_append, &source);
        } catch (const error& e) {
            // The record reader leaves the MD5 checker's verdict on an "M:" line as that
            // checker gives it, internal (as its tests require); every other internal
            // error is a finding.
            if (e.getMessage().find("MD5 string") == std::string::npos) fuzz::refuse_internal(e);
        }
        std::fclose(f);
        for (const auto& package : repository.getPackages()) FUZZ_CHECK(package->getType() == 's');
    }

    if (nul != std::string::npos) {
        std::vector<std::string> lines = fuzz::pieces(input.substr(nul + 1), '\n');
        if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
        const std::string version = SourceSysDeb::installedVersionOf(lines);
        if (lines.size() == 2 && lines[0] == "install ok installed") {
            // What is dropped is the revision: empty, or a hyphen and text without one.
            FUZZ_CHECK(lines[1].compare(0, version.size(), version) == 0);
            const std::string dropped = lines[1].substr(version.size());
            FUZZ_CHECK(dropped.empty() || (dropped[0] == '-' && dropped.find('-', 1) == std::string::npos));
        } else {
            FUZZ_CHECK(version.empty());
        }
    }
    return 0;
}
