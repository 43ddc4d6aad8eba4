#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

struct addrinfo;

// Environment, time and the terminal. get_env reads an unset variable as empty:
// code that must tell the two apart (a flag variable set to "") asks getenv itself.
std::string get_env(const std::string& name);
void set_env(const std::string& name, const std::string& value);
void unset_env(const std::string& name);
// An interruption point of the calling thread, then a sleep.
void msleep(unsigned long milliseconds);
void sleep_seconds(unsigned long seconds);
int get_terminal_width();
int get_terminal_height();
void put_char_flush(char c);

// Wall-clock stopwatch in whole seconds.
class Stopwatch {
public:
    void start();
    // Seconds since start(), or -1 when the clock cannot be read.
    double elapsed();

private:
    std::time_t startTime = 0;
    std::time_t stopTime = 0;
};

// Texts.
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

// Files, users and hosts.
std::string get_home_dir();
// 32 lower-case hexadecimal digits, or an empty text when the file cannot be read.
std::string get_file_md5(const std::string& path);
std::string get_fqdn();
std::string get_host_name();
// The first local IPv4 address outside 127.0.0.0/8, in a buffer that the next
// call overwrites; nullptr when there is none.
const char* get_primary_ip();

// One local IPv4 interface address.
struct ifaceinfo {
    char name[32];
    in_addr address;
    char addressText[40];
    char netmaskText[40];
    char macText[32];  // empty for an alias interface (name with ':')
};

struct ifaceinfo_compact {
    char name[16];
    in_addr address;
    in_addr netmask;
    char macText[32];
};

// The interface addresses followed by an end entry with an empty name; count
// (when given) receives the number of entries before the end entry.
std::vector<ifaceinfo> list_interfaces(std::size_t* count = nullptr);
// Fills at most 16,384 entries and returns their number.
std::size_t get_interfaces(ifaceinfo_compact* entries);
// Orders by name, then address, then netmask (numerically).
bool compareInterfaceAddress(const ifaceinfo_compact& a, const ifaceinfo_compact& b);

std::string sockaddr_to_string(const struct sockaddr* address);
std::string addrinfo_to_string(const struct addrinfo* info);

// Hands the body to the system's mail command.
void send_mail(const std::string& recipients, const std::string& subject, const std::string& body);
