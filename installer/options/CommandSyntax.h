#pragma once

#include <string>
#include <vector>

#include <boost/program_options/options_description.hpp>
#include <boost/program_options/positional_options.hpp>

class Options;

// One command's option table as the parser and the help output use it.
struct CommandTable {
    CommandTable() : table(80, 40) {}

    boost::program_options::options_description table;
    boost::program_options::positional_options_description positional;
    std::string syntax;  // the line after the command word in the usage line
    std::string help;    // the help text, its fields filled
    std::string hint;    // shown below the table; empty above verbosity 0
};

// The command words of the command syntax.
struct CommandSyntax {
    struct Row {
        const char* word;
        int group;
        const char* syntax;
        std::vector<const char*> helpKeys;    // texts of the help, in order
        std::vector<const char*> separators;  // between two help texts
        void (Options::*handler)();           // run after parsing
    };

    static const std::vector<Row>& rows();
    static const Row* find(const std::string& word);
};
