#pragma once

// The command-line library's types, for the command syntax's parser only: the
// option store's header and everything above it never see them.

#include <string>

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/positional_options.hpp>
#include <boost/program_options/variables_map.hpp>

// One command's option table as the parser and the help output use it.
struct CommandTable {
    CommandTable() : table(80, 40) {}

    boost::program_options::options_description table;
    boost::program_options::positional_options_description positional;
    std::string syntax;  // the line after the command word in the usage line
    std::string help;    // the help text, its fields filled
    std::string hint;    // shown below the table; empty above verbosity 0
};

// The values the parser found, kept by the store for the command's handler and
// for later questions about the command line.
struct ParsedCommandLine {
    boost::program_options::variables_map values;
};
