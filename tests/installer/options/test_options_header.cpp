// Every layer above the options includes Options.h, so it comes first and alone
// here: it must compile by itself and bring no type of the command-line library
// with it.
#include "installer/options/Options.h"

// Every header of that library includes its configuration header first.
#ifdef BOOST_PROGRAM_OPTIONS_CONFIG_HK_2004_01_11
#error "Options.h brings in the command-line library"
#endif

#include <gtest/gtest.h>

#include <type_traits>

// The store's fields and setters carry the enum types, so that a kind cannot be
// stored as a mode.
static_assert(std::is_same<decltype(Options::workMode), work_mode_t>::value, "run mode");
static_assert(std::is_same<decltype(Options::commandKind), command_t>::value, "command kind");
static_assert(std::is_same<decltype(Options::verb), verb_t>::value, "command word of a change");
static_assert(std::is_same<decltype(ProductRequest::mode), product_mode_t>::value, "product mode");
static_assert(std::is_same<decltype(ReleaseSelection::kind), release_selection_t>::value, "release selection");
static_assert(!std::is_convertible<int, work_mode_t>::value, "a bare number is no run mode");
static_assert(std::is_same<decltype(&Options::setMode), void (Options::*)(const std::string&, work_mode_t)>::value,
              "setMode");
static_assert(std::is_same<decltype(&Options::setCommand), void (Options::*)(const std::string&, command_t)>::value,
              "setCommand");
static_assert(std::is_same<decltype(&Options::setProductMode),
                           void (Options::*)(const std::string&, const std::string&, product_mode_t)>::value,
              "setProductMode");

// The numbers go into logs, XML and the status segment, where other programs
// read them: renumbering an enum breaks them.
TEST(OptionsHeader, NumbersOfModesAndKindsStay) {
    const struct {
        int value, number;
        const char* name;
    } pinned[] = {
        {WM_CONSOLE, 0, "WM_CONSOLE"},
        {WM_COMMAND_LINE, 1, "WM_COMMAND_LINE"},
        {WM_WEB, 2, "WM_WEB"},
        {WM_SERVICE, 3, "WM_SERVICE"},
        {WM_VERSION, 4, "WM_VERSION"},
        {WM_BARE_VERSION, 5, "WM_BARE_VERSION"},
        {WM_USAGE, 6, "WM_USAGE"},
        {WM_COMMAND_HELP, 7, "WM_COMMAND_HELP"},
        {WM_COMMAND_LIST, 8, "WM_COMMAND_LIST"},
        {WM_QUERY_STATUS, 9, "WM_QUERY_STATUS"},
        {WM_STOP, 10, "WM_STOP"},
        {CMD_NONE, 0, "CMD_NONE"},
        {CMD_CHECK_UPDATES, 1, "CMD_CHECK_UPDATES"},
        {CMD_SHOW_ALL_RELEASES, 2, "CMD_SHOW_ALL_RELEASES"},
        {CMD_SHOW_OS_LIST, 3, "CMD_SHOW_OS_LIST"},
        {CMD_SHOW_RELEASES, 4, "CMD_SHOW_RELEASES"},
        {CMD_SHOW_PRODUCTS, 5, "CMD_SHOW_PRODUCTS"},
        {CMD_SHOW_INSTALLATION_TYPES, 6, "CMD_SHOW_INSTALLATION_TYPES"},
        {CMD_SHOW_COMPONENTS, 7, "CMD_SHOW_COMPONENTS"},
        {CMD_SHOW_UPGRADABLE_COMPONENTS, 8, "CMD_SHOW_UPGRADABLE_COMPONENTS"},
        {CMD_SHOW_PACKAGES, 9, "CMD_SHOW_PACKAGES"},
        {CMD_CHANGE, 10, "CMD_CHANGE"},
        {CMD_ENABLE_FEEDBACK, 11, "CMD_ENABLE_FEEDBACK"},
        {CMD_DISABLE_FEEDBACK, 12, "CMD_DISABLE_FEEDBACK"},
        {CMD_SET_FEEDBACK_PRODUCT, 13, "CMD_SET_FEEDBACK_PRODUCT"},
        {CMD_SET_FEEDBACK_GROUP_ID, 14, "CMD_SET_FEEDBACK_GROUP_ID"},
        {CMD_SHOW_SOURCES, 15, "CMD_SHOW_SOURCES"},
        {VERB_NONE, 0, "VERB_NONE"},
        {VERB_INSTALL, 1, "VERB_INSTALL"},
        {VERB_UPDATE, 2, "VERB_UPDATE"},
        {VERB_UPGRADE, 3, "VERB_UPGRADE"},
        {VERB_ADD_REMOVE, 4, "VERB_ADD_REMOVE"},
        {RS_LATEST, 0, "RS_LATEST"},
        {RS_CURRENT, 1, "RS_CURRENT"},
        {RS_RELEASE_ID, 2, "RS_RELEASE_ID"},
        {PM_NONE, 0, "PM_NONE"},
        {PM_INSTALL_EVERYTHING, 1, "PM_INSTALL_EVERYTHING"},
        {PM_REMOVE_EVERYTHING, 2, "PM_REMOVE_EVERYTHING"},
        {PM_UPGRADE, 3, "PM_UPGRADE"},
        {PM_INSTALLATION_TYPE, 4, "PM_INSTALLATION_TYPE"},
        {PM_COMPONENTS, 5, "PM_COMPONENTS"},
    };
    for (const auto& p : pinned) EXPECT_EQ(p.value, p.number) << p.name;
}
