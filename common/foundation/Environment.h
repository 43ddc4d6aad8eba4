#pragma once

#include <string>

// The process environment and the user's home directory. get_env reads an unset
// variable as empty: code that must tell the two apart (a flag variable set to "")
// asks getenv itself.
std::string get_env(const std::string& name);
void set_env(const std::string& name, const std::string& value);
void unset_env(const std::string& name);
std::string get_home_dir();
