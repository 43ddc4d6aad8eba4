#pragma once

#include <string>

// Whether the operator lets the installer send error reports, kept as marker
// files under /var/helvarine/ that the product's other tools read and write too.
namespace feedback {

enum State { enabled = 0, disabled = 1, undecided = 2 };

// "feedback-disabled" wins over "feedback-enabled"; neither is undecided.
State get_state();
bool is_undecided();
// Writes the marker files; raises the file errors.
void set_enabled(bool enable);
// Build permission, off on not allowed, undecided consent, then the markers.
bool may_send_report();
// The send_feedback switch of the build description loaded last.
void set_allowed(bool allowed);
// The command-line flow's consent for an operator who has not decided.
void allow_when_undecided();
void write_product(const std::string& product);
void write_group_id(const std::string& groupId);
// "tavix" when the file is missing or empty.
std::string read_product();

}  // namespace feedback
