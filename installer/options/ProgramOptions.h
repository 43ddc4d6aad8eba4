#pragma once

// The command-line library's types, for the command syntax's parser only: the
// option store's header and everything above it never see them.

#include <memory>
#include <string>
#include <vector>

#include <boost/program_options/errors.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/positional_options.hpp>
#include <boost/program_options/variables_map.hpp>

#include "common/messagestore/Said.h"

// One command's option table as the parser and the help output use it.
struct CommandTable {
    // A group of the table as the help shows it: its heading, then its options.
    struct Group {
        std::string caption;
        std::shared_ptr<boost::program_options::options_description> options;
    };

    boost::program_options::options_description table;
    // The groups of `table`, in its order, for the help: the library lays a table out
    // by bytes, so the help lays the groups out itself.
    std::vector<Group> groups;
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

// A refusal the store words itself (two options that cannot go together, an option that
// needs another), raised where the library's refusals are raised so that it takes their
// way up to start-up, and said by its own catalogue text (`said_option_refusal`).
class StoreRefusal : public boost::program_options::error {
public:
    explicit StoreRefusal(const Said& text) : error(text.text()), text_(text) {}
    const Said& text() const { return text_; }

private:
    Said text_;
};
