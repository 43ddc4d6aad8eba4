#pragma once

#include <string>

// Hands the body to the system's mail command.
void send_mail(const std::string& recipients, const std::string& subject, const std::string& body);
