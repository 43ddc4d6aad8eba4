#pragma once

#include <string>

namespace pageserver {

// The account the installer runs as (its real user): the only one that may log in to
// the web wizard with a password.
std::string currentUserName();
bool isCurrentUser(const std::string& name);

// Verifies the password through Linux-PAM, with the first of the services
// "system-auth", "common-auth" and "other" the system has.
bool checkPassword(const std::string& user, const std::string& password);

}  // namespace pageserver
