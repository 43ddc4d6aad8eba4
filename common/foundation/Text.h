#pragma once

#include <string>

// Trimming, case, conversions and quoting of texts.
std::string trim(const std::string& text);
std::string rtrim(const std::string& text);
void trim_in_place(char* text);
void chomp(char* text);
std::string& to_lower(std::string& text);
bool ends_with(const std::string& text, const std::string& suffix);
std::string cut_at_first_dot(const std::string& text);
bool to_bool(const std::string& text);
bool to_bool(const char* text);
long long to_long(const std::string& text);
std::string quote_c_string(const std::string& text);
std::string quote_json_html(const std::string& text);
std::string nl_to_br(const std::string& text);
std::string quote_regex(const std::string& text);
