#pragma once

#include <string>
#include <vector>

#include "common/messagestore/MessageKeys.h"

class Options;

// The command words that share one group of command options.
enum CommandGroup { GROUP_NONE, GROUP_LIST, GROUP_INSTALL, GROUP_UPGRADE, GROUP_UPDATE, GROUP_ADD_REMOVE, GROUP_STOP };

// The command words of the command syntax.
struct CommandSyntax {
    struct Row {
        const char* word;
        CommandGroup group;
        const char* syntax;
        std::vector<MessageKey> helpKeys;     // texts of the help, in order
        std::vector<const char*> separators;  // between two help texts
        void (Options::*handler)();           // run after parsing
    };

    static const std::vector<Row>& rows();
    static const Row* find(const std::string& word);
};
