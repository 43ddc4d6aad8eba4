/*
 * Answers whether error reports may be sent, from the operator's choice on disk and two switches
 * that last for the process. The choice is the presence of marker files, looked up anew on each
 * call, so a change by another program takes effect at once. Two more files hold the product and
 * group id as plain text.
 */
#include "installer/reports/Feedback.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "common/foundation/FileOps.h"
#include "common/foundation/Text.h"

namespace feedback {
namespace {
const std::string markerDirectory = "/var/helvarine";
std::atomic<bool> buildAllows{true};
std::atomic<bool> undecidedConsents{false};

std::string marker(const char* name) { return markerDirectory + "/" + name; }

// The file's own contents replace what was there, without a newline; the write
// is not checked, as the product's tools treat a missing value as the default.
void write_marker_text(const char* name, const std::string& text) {
    const std::string path = marker(name);
    try {
        fileops::create_directory(path_dirname(path));
    } catch (...) {
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
}  // namespace

State get_state() {
    if (fileops::exists(marker("feedback-disabled"))) return disabled;
    if (fileops::exists(marker("feedback-enabled"))) return enabled;
    return undecided;
}

bool is_undecided() { return get_state() == undecided; }

void set_enabled(bool enable) {
    fileops::create_directory(markerDirectory);
    // When disabling, the new marker is made before the old one goes; as disabled wins, the choice
    // never passes through undecided. Enabling removes the winning marker first.
    if (enable) {
        fileops::remove(marker("feedback-disabled"));
        fileops::create_empty_file(marker("feedback-enabled"));
    } else {
        fileops::create_empty_file(marker("feedback-disabled"));
        fileops::remove(marker("feedback-enabled"));
    }
}

bool may_send_report() {
    if (!buildAllows.load()) return false;
    switch (get_state()) {
        case enabled:
            return true;
        case undecided:
            // Consent counts only here, so allow_when_undecided() cannot override a
            // "feedback-disabled" marker.
            return undecidedConsents.load();
        default:
            return false;
    }
}

void set_allowed(bool allowed) { buildAllows.store(allowed); }
void allow_when_undecided() { undecidedConsents.store(true); }

void write_product(const std::string& product) { write_marker_text("feedback-product", product); }
void write_group_id(const std::string& groupId) { write_marker_text("feedback-group-id", groupId); }

std::string read_product() {
    std::ifstream in(marker("feedback-product"), std::ios::binary);
    std::ostringstream text;
    // A missing file inserts nothing and leaves the text empty, which leads to the default below;
    // trimming makes a file of blanks count as empty too.
    text << in.rdbuf();
    const std::string product = trim(text.str());
    return product.empty() ? "tavix" : product;
}

}  // namespace feedback
