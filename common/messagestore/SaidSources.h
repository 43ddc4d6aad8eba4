#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <utility>

// Words the operator reads that are not the catalogue's, each kind of them a type that
// only its source makes (MessageFormat.h's doors take these, never a string): a
// developer in a hurry cannot hand a sentence of the code's own to a door as if it
// were the back end's, the vendor's, a command's, a name, an operator's setting or the
// packages report. Each type is made by name only by its source below (a friend); every
// other file may read its text.

// A text the installer's other process said, in the language asked of it, and sent over
// the installer's own protocol. Made only where that protocol is read: the page server's
// reading of the back end's failure (BackendRequests.cpp), and the waiting process's
// reading of the detached installation's status report (Background.cpp).
class ReceivedText {
public:
    const std::string& text() const { return text_; }

private:
    explicit ReceivedText(std::string text) : text_(std::move(text)) {}
    std::string text_;

    // The answer's root as the protocol's reader made it (ReceivedRoot, made only by
    // protocol::readDocument), never an element the code built itself.
    friend std::optional<ReceivedText> backend_failure_message(const class ReceivedRoot& answer);
    // Both are declared here only as friends: the page server's and the driver's own
    // sources define and call them.
    friend void wait_for_detached_answer(int channel);
};

// Words the product catalogue's vendor wrote (a release's caution, a component's setting's
// description, its choices, its error message and its fixed text), in the vendor's own
// language. Made only by the catalogue's parser (BuildManager), a component's setting
// as the catalogue gave it (Param) and the installation types (InstTypes: a type's
// description), each through the pass its own source defines; none when the catalogue
// has none.
class VendorText {
public:
    VendorText() = default;
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    explicit VendorText(std::string text) : text_(std::move(text)) {}
    std::string text_;

    // Each maker's pass, as ShownNames's below.
    friend struct BuildManagerVendorPass;  // installer/catalogue/BuildManager.cpp
    friend struct ParamVendorPass;         // installer/components/Param.cpp
    friend struct InstTypesVendorPass;     // installer/components/InstTypes.cpp
#ifdef OMNISETUP_TEST_SEAMS
    friend struct SaidForTesting;
#endif
};

// What a command wrote, collected by the command runner (POpen, the one that runs every
// command, and check_exit_status over it) while the command ran: its error output, or
// both its streams in the order written. A PAM module's messages to the login's
// conversation are the system's own words too. Empty until a command writes to it.
class CommandOutput {
public:
    CommandOutput() = default;
    std::string text() const { return collected_.str(); }
    bool empty() const { return text().empty(); }

private:
    std::ostringstream collected_;

    friend class POpen;
    friend int check_exit_status(const std::string& command, bool raiseOnFailure, std::ostream* outputSink,
                                 CommandOutput& errors);
    friend int check_exit_status(const std::string& command, bool raiseOnFailure, CommandOutput& output);
    friend struct PamConversationOutputPass;  // installer/webui/login/PasswordCheck.cpp
#ifdef OMNISETUP_TEST_SEAMS
    friend struct SaidForTesting;
#endif
};

// Names as the package model and the product catalogue spell them (packages, components,
// products and their versions, a component's settings), several joined by ", " as their
// holder joins them (joined_texts, Joined.h). Made only by the classes that hold them: a
// package (Package), a component (OmComponent), the components' change set and manager
// (ComponentsChangeset, ComponentManager), a group of components (OmGroup), the
// catalogue's releases (BuildManager), a component's setting (Param), the installation
// types (InstTypes), each through the pass its own source defines.
class ShownNames {
public:
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    explicit ShownNames(std::string names) : text_(std::move(names)) {}
    std::string text_;

    // Each maker's pass, a type defined only in the file named beside it: a class of a
    // maker's name defined elsewhere gets nothing, and a second definition of a pass is
    // refused by the check of the passes over the tree (tests/log-rule/check_passes.py).
    friend struct PackageNamesPass;              // common/packages/Package.cpp
    friend struct OmComponentNamesPass;          // installer/components/OmComponent.cpp
    friend struct ComponentsChangesetNamesPass;  // installer/components/ComponentsChangeset.cpp
    friend struct ComponentManagerNamesPass;     // installer/components/ComponentManager.cpp
    friend struct BuildManagerNamesPass;         // installer/catalogue/BuildManagerQueries.cpp
    friend struct ParamNamesPass;                // installer/components/Param.cpp
    friend struct OmGroupNamesPass;              // installer/components/OmGroup.cpp
    friend struct InstTypesNamesPass;            // installer/components/InstTypes.cpp
};

// A value of the run's download settings as the operator gave it, on the command line or
// in the configuration file (the source's address or folder, the folder for downloads, a
// proxy's host and port and its user, the count of retries, the configuration file's
// path), checked where it entered. Made only by the settings as the wizard hands them to
// the page that shows them (DownloadSettings), through the pass its source defines. A
// component's setting (Param) makes one too, the value a question offers as its default:
// the operator's earlier answer, else the default the catalogue stores for it.
class SettingValue {
public:
    const std::string& text() const { return text_; }

private:
    explicit SettingValue(std::string text) : text_(std::move(text)) {}
    std::string text_;

    // The maker's pass, as ShownNames's above.
    friend struct DownloadSettingsValuePass;  // installer/dialogs/DlgAdvSettings.cpp
    friend struct ParamValuePass;             // installer/components/Param.cpp
#ifdef OMNISETUP_TEST_SEAMS
    friend struct SaidForTesting;
#endif
};

// The packages a run changes as the packages report lists them in text: a numbered row
// per package, its mark of what happens to it and its name as the package system spells
// it, or the catalogue's text that there are none. Made only by the report
// (PackagesReporter), through the pass its source defines.
class PackageListing {
public:
    const std::string& text() const { return text_; }

private:
    explicit PackageListing(std::string text) : text_(std::move(text)) {}
    std::string text_;

    // The maker's pass, as ShownNames's above.
    friend struct PackagesReporterListingPass;  // installer/reports/PackagesReporter.cpp
};
