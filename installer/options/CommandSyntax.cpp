/*
 * Parses a command line that begins with a command word, and prints the help of that command, from
 * one description of its options. parseCommand finds the row of the word, parseCommandLine runs
 * boost::program_options over the table that buildCommandOptions makes, and the row's handler then
 * turns the result into a mode, a command and a verb. Values reach the fields of Options through
 * po::notify; the parsed map stays in parsedOptions, which the query methods read. For help the
 * table is built again at the user's verbosity and is only printed, so no field changes through
 * it.
 */
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

#include <boost/program_options.hpp>

#include "installer/options/CommandSyntax.h"
#include "common/foundation/StandardStreams.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/TextLists.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"
#include "installer/options/ProgramOptions.h"

namespace po = boost::program_options;

namespace {
// Verbosity at which a table is built for parsing: every option is in it.
const std::uint64_t PARSE_VERBOSITY = 100;
// Accepted while parsing, shown in no command's help: --xml and the foreground switch
// under the names the long options give them.
const char* const LONG_OPTION_SWITCHES[] = {"enable-xml-output", "no-daemon"};
// Values that fill the fields of the command help texts.
const std::vector<std::string> HELP_EXAMPLES = {DEFAULT_PRODUCT_ID, "12.5.30", "TAVIX_12_5_30"};

// The pointer leads into the string that getMessage returns and is good only as long as that
// string. The option tables copy the text when an option is added.
const char* text(MessageKey key) { return Messages::getMessage(key).c_str(); }

typedef po::typed_value<std::vector<std::string>> ListValue;

// Takes several words after one option and adds up repeated options: "--components a b
// --components c" gives the one list a, b, c.
ListValue* listValue(const char* valueName) {
    return po::value<std::vector<std::string>>()->multitoken()->composing()->value_name(valueName);
}

// The default is the value the field holds now, since po::notify writes the field even when the
// switch is absent. With the plain default of bool_switch, a field already set to true would fall
// back to false.
po::typed_value<bool>* currentSwitch(bool& field) { return po::bool_switch(&field)->default_value(field); }

// The parser takes the word after an option that needs a value as that value even
// when the word is another option ("--components --dry-run" would install a
// component named "--dry-run"). Such a word is the missing value that the end of
// the line gives, with the same error.
void refuse_option_as_value(const po::options_description& table, const std::vector<std::string>& args) {
    // The words still include the command word, which does not begin with "--" and so is passed
    // over.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // After a bare "--" the parser takes the rest as positional words, so nothing there can be
        // an option.
        if (word == "--") return;
        // "--name=value" carries its value with it, even one that begins with "--", so it needs no
        // look at the next word.
        if (word.compare(0, 2, "--") != 0 || word.find('=') != std::string::npos) continue;
        // The name must match in full here; an unknown or shortened one gives null and is left for
        // the parser to judge.
        const po::option_description* option = table.find_nothrow(word.substr(2), false);
        // Switches, --help and --verbose can stand without a value, so another option may follow
        // them.
        if (!option || option->semantic()->min_tokens() == 0) continue;
        // Only a next word that begins with "--" counts as a missing value, the bare "--"
        // included. One with a single dash goes on to the parser.
        if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) continue;
        po::invalid_command_line_syntax missing(po::invalid_command_line_syntax::missing_parameter);
        missing.set_option_name(word);
        throw missing;
    }
}

// An option as the table names it: "  --tries arg (=3)", "  -c [ --completion ] ".
std::string optionTerm(const po::option_description& option) {
    return "  " + option.format_name() + " " + option.format_parameter();
}

// The rows laid out, each after `lead` on the first row and after as many blanks on
// the others; an empty row is left empty.
std::string indented(const std::string& rows, const std::string& lead) {
    // Measured in display cells and not in bytes, so that the rows line up under a lead with
    // multibyte or wide characters.
    const std::string blanks(displayWidth(lead), ' ');
    std::string out;
    std::size_t at = 0;
    // The test is <= so that an empty text still gives one row and a final line break gives an
    // empty last one. With the lead "x: ", "a\nb" becomes "x: a" and, below it, "b" after three
    // blanks.
    for (bool first = true; at <= rows.size(); first = false) {
        // Without a further line break find gives npos, which min cuts to the size; the step to
        // end + 1 then ends the loop.
        const std::size_t end = std::min(rows.find('\n', at), rows.size());
        if (!first) out += '\n';
        if (end > at)
            out += (first ? lead : blanks) + rows.substr(at, end - at);
        else if (first)
            out += lead;
        at = end + 1;
    }
    return out;
}

// The table of the help in `columns` columns, in display cells, by the console's line
// breaker: each group's heading, then a row for each option, its term and, from the
// column of descriptions, its description broken within the rest of the row. The
// column stands two blanks after the widest term (at 25 at least), where the tables
// always had it, and no further than the middle of the row, so that a description
// keeps half the row; a term that reaches the column has its row to itself, its
// description beginning below it. A term wider than the row goes on under itself.
std::string optionsTable(const CommandTable& table, int columns) {
    // With 23 as the least width the column is 25. In 80 columns the middle is 39, so a widest
    // term of 30 gives column 32, and one of 50 is held to column 40, which leaves 40 cells for
    // the description.
    std::size_t widest = 23;
    for (const auto& option : table.table.options()) widest = std::max(widest, displayWidth(optionTerm(*option)));
    // The lower bound of 1 comes before the cast: in a very narrow row the difference is negative,
    // and as an unsigned number it would be huge and limit nothing.
    const std::size_t middle = static_cast<std::size_t>(std::max(columns / 2 - 1, 1));
    const int column = static_cast<int>(std::min(widest + 1, middle)) + 1;
    LineBreaker::Rules captionRules;
    captionRules.columns = columns;
    LineBreaker::Rules termRules = captionRules;
    // Two blanks deeper than the start of a term, so that the rest of a broken term does not look
    // like a new option.
    termRules.hangingIndent = 4;
    LineBreaker::Rules descriptionRules;
    descriptionRules.columns = columns - column;
    std::string out;
    for (const auto& group : table.groups) {
        out += "\n" + wrapText(group.caption + ":", captionRules) + "\n";
        for (const auto& option : group.options->options()) {
            const std::string term = optionTerm(*option);
            // A switch has no parameter text, so its term ends in a blank, which is cut off here.
            // The width test below still counts that blank.
            std::string rows = wrapText(term.substr(0, term.find_last_not_of(' ') + 1), termRules);
            if (!option->description().empty()) {
                const std::string description = wrapText(option->description(), descriptionRules);
                const std::size_t lastRow = rows.rfind('\n') == std::string::npos ? 0 : rows.rfind('\n') + 1;
                const int end = static_cast<int>(displayWidth(rows.substr(lastRow)));
                // The description shares the row only if the term is unbroken and ends before the
                // column. That also keeps column - end above zero, which the cast to an unsigned
                // length relies on.
                if (rows.find('\n') == std::string::npos && static_cast<int>(displayWidth(term)) < column)
                    rows = indented(description, rows + std::string(static_cast<std::size_t>(column - end), ' '));
                else
                    rows += "\n" + indented(description, std::string(static_cast<std::size_t>(column), ' '));
            }
            out += rows + "\n";
        }
    }
    return out;
}
}  // namespace

// ---- the table of one command

const CommandSyntax::Row* CommandSyntax::find(const std::string& word) {
    // The result points into the static table of rows(), so it stays good for the rest of the run.
    // An unknown word gives null, which the callers in this file turn into the unknown-command
    // error.
    for (const auto& row : rows())
        if (word == row.word) return &row;
    return nullptr;
}

// In the order of the command list.
const std::vector<CommandSyntax::Row>& CommandSyntax::rows() {
    // A row holds the word, its option group, the syntax text, the help messages, the separators
    // between them and the handler. Separators must be one fewer than messages, because
    // buildCommandOptions reads separators[i - 1] before each message after the first. A new
    // command needs its row here, and a new group also a case in the switch there.
    static const std::vector<Row> table = {
        {"version", GROUP_NONE, "", {msg::usage_cmd_version}, {}, &Options::cmdVersion},
        {"help", GROUP_NONE, "[COMMAND] [--verbose | -v]", {msg::usage_cmd_help}, {}, &Options::cmdHelp},
        {"list-all", GROUP_NONE, "", {msg::usage_cmd_list_all}, {}, &Options::cmdListAll},
        {"list",
         GROUP_LIST,
         "[SELECTOR ...] [(--presets | --components [--options])]",
         {msg::usage_cmd_list, msg::usage_selector, msg::usage_cmd_list_tail},
         {"\n\n", "\n"},
         &Options::cmdList},
        {"install",
         GROUP_INSTALL,
         "[SELECTOR ...] [(--preset PRESET [--with COMPONENTS] [--without COMPONENTS] | --components COMPONENTS)]",
         {msg::usage_cmd_install, msg::usage_components, msg::usage_selector, msg::usage_cmd_install_tail},
         {"\n\n", "\n", "\n"},
         &Options::cmdInstall},
        {"upgrade",
         GROUP_UPGRADE,
         "SELECTOR ...",
         {msg::usage_cmd_upgrade, msg::usage_selector, msg::usage_cmd_upgrade_tail},
         {"\n\n", "\n"},
         &Options::cmdUpgrade},
        {"update",
         GROUP_UPDATE,
         "[PRODUCT] [--panel-only]",
         {msg::usage_cmd_update, msg::usage_product, msg::usage_cmd_update_tail},
         {"\n\n", "\n"},
         &Options::cmdUpdate},
        {"add",
         GROUP_ADD_REMOVE,
         "[PRODUCT] --components COMPONENTS",
         {msg::usage_cmd_add, msg::usage_components, msg::usage_product, msg::usage_cmd_add_remove_tail},
         {"\n\n", "\n", "\n"},
         &Options::cmdAddRemove},
        {"remove",
         GROUP_ADD_REMOVE,
         "[PRODUCT] --components COMPONENTS",
         {msg::usage_cmd_remove, msg::usage_components, msg::usage_product, msg::usage_cmd_add_remove_tail},
         {"\n\n", "\n", "\n"},
         &Options::cmdAddRemove},
        {"stop", GROUP_STOP, "[--terminate]", {msg::usage_cmd_stop}, {}, &Options::cmdStop},
    };
    return table;
}

// Fills out for one command. Level 0 gives the command's own options and, for three commands,
// --help; level 1 adds the common groups, level 2 the rarer options, and PARSE_VERBOSITY also the
// positional words. Many options are bound to fields of this object, so a table used for parsing
// must not outlive it.
void Options::buildCommandOptions(const std::string& word, std::uint64_t level, CommandTable& out) {
    const CommandSyntax::Row* row = CommandSyntax::find(word);
    if (!row) throw keyed_error(errkind::badOption, msg::err_opt_unknown_command, word);

    const bool parsing = level >= PARSE_VERBOSITY;
    const bool full = level >= 2;
    auto group = [] { return std::make_shared<po::options_description>(); };
    // Into the table for the parser, and with its heading for the help.
    auto add = [&](MessageKey captionKey, const std::shared_ptr<po::options_description>& options) {
        // The table takes over the options the group holds at this moment, so a group must be
        // filled before it is passed here; an option added later would show in the help but be
        // unknown to the parser.
        out.table.add(*options);
        out.groups.push_back({Messages::getMessage(captionKey), options});
    };

    out.syntax = row->syntax;
    std::string help;
    for (std::size_t i = 0; i < row->helpKeys.size(); ++i) {
        // For "install", four messages are joined by three separators: a blank line after the
        // first and a plain line break before each of the others.
        if (i > 0) help += row->separators[i - 1];
        help += Messages::getMessage(row->helpKeys[i]);
    }
    out.help = format_text_list(help, HELP_EXAMPLES);
    out.hint = level == 0 ? Messages::getMessage(msg::usage_verbose) : std::string();

    // ---- the command's own group
    auto command = group();
    switch (row->group) {
        case GROUP_INSTALL:
            command->add_options()("preset", po::value<std::string>(), text(msg::usage_opt_install_preset))(
                "with", listValue("name ..."), text(msg::usage_opt_install_with))("without", listValue("name ..."),
                                                                                  text(msg::usage_opt_install_without))(
                "components", listValue("name ..."), text(msg::usage_opt_install_components))(
                "options", listValue("name=value ..."), text(msg::usage_opt_install_options))(
                "dry-run", po::bool_switch(), text(msg::usage_opt_dry_run));
            break;
        case GROUP_UPGRADE:
            command->add_options()("dry-run", po::bool_switch(), text(msg::usage_opt_dry_run));
            break;
        case GROUP_UPDATE:
            command->add_options()("panel-only", po::bool_switch(), text(msg::usage_opt_update_panel_only))(
                "dry-run", po::bool_switch(), text(msg::usage_opt_dry_run));
            break;
        case GROUP_ADD_REMOVE:
            // A missing --components is reported by po::notify and not by po::store, so "add
            // --help" still works: parseCommandLine returns for --help before it notifies.
            command->add_options()("components", listValue("name ...")->required(),
                                   text(msg::usage_opt_addremove_components))("dry-run", po::bool_switch(),
                                                                              text(msg::usage_opt_dry_run));
            break;
        case GROUP_LIST:
            // Here --components is a plain switch, while for install, add and remove it is a list
            // of names. Code that reads its value must know which command is running.
            command->add_options()("presets", po::bool_switch(), text(msg::usage_opt_list_presets))(
                "components", po::bool_switch(), text(msg::usage_opt_list_components))(
                "options", currentSwitch(showOptions), text(msg::usage_opt_list_options))(
                "sources", po::bool_switch(), text(msg::usage_opt_list_sources));
            break;
        case GROUP_STOP:
            command->add_options()("terminate", currentSwitch(terminateRunning), text(msg::usage_opt_stop_terminate));
            break;
        case GROUP_NONE:
            // With no group left, the help has no empty heading for command options.
            command.reset();
            break;
    }
    if (command) add(msg::usage_hdr_command_opts, command);

    auto addVerboseAndCompletion = [&](po::options_description& g) {
        // A bare --verbose means 1 and --verbose=2 means 2. There is no default, so without the
        // option verbosity keeps its value.
        g.add_options()("verbose,v", po::value<std::uint64_t>(&verbosity)->implicit_value(1),
                        text(msg::usage_opt_verbose))("completion,c", po::bool_switch(),
                                                      text(msg::usage_opt_completion));
    };

    const std::string w = row->word;
    // These three commands get only this short group. The download, proxy, environment and skip
    // options, and --xml, are unknown to them, so the parser refuses them there.
    if (w == "version" || w == "help" || w == "stop") {
        auto basic = group();
        basic->add_options()("help", text(msg::usage_opt_help));
        if (full || parsing) {
            basic->add_options()("debug", currentSwitch(debug), text(msg::usage_opt_debug));
            addVerboseAndCompletion(*basic);
            basic->add_options()("disable-self-upgrade", currentSwitch(disableSelfUpgrade),
                                 text(msg::usage_opt_no_self_upgrade));
        }
        add(msg::usage_hdr_general_opts, basic);
    } else if (level >= 1) {
        auto download = group();
        SourceUrl* src = &source;
        // The notifier also runs on the default, so the count must be between 1 and 2147483647
        // wherever it comes from. The signed cast catches negative input: "--tries=-1" is read as
        // 4294967295, turns back into -1 and is refused just as 0 is.
        auto tries = po::value<std::uint32_t>(&downloadRetryCount)
                         ->default_value(downloadRetryCount)
                         ->notifier([](std::uint32_t value) {
                             if (static_cast<std::int32_t>(value) <= 0)
                                 throw keyed_error(errkind::badOption, msg::err_retry_arg, "--tries");
                         });
        // --source has no field of its own type to be bound to; its text goes through setSourceUrl
        // when po::notify runs. The joined description of --tries is a temporary that lives to the
        // end of this statement, by which time it has been copied.
        download->add_options()(
            "source", po::value<std::string>()->notifier([src](const std::string& v) { setSourceUrl(*src, v); }),
            text(msg::usage_opt_source))("target", po::value<std::string>(&target), text(msg::usage_opt_target))(
            "tries", tries,
            (std::string(text(msg::usage_opt_tries)) + " (" + text(msg::tries_count_note) + ")").c_str());
        if (full || parsing)
            download->add_options()("ext-catalog-url", po::value<std::string>(&extCatalogUrl),
                                    text(msg::usage_opt_ext));

        auto proxy = group();
        proxy->add_options()("proxy-host", po::value<std::string>(&proxyHost), text(msg::usage_opt_proxy_host))(
            "proxy-port", po::value<int>(&proxyPort), text(msg::usage_opt_proxy_port))(
            "proxy-user", po::value<std::string>(&proxyUser), text(msg::usage_opt_proxy_user))(
            "proxy-password", po::value<std::string>(&proxyPassword), text(msg::usage_opt_proxy_pass));

        auto environment = group();
        // Pairs each override option with the string it sets and with the method that gives the
        // detected value for the help. The strings belong to Opsys itself and not to one object,
        // so an override holds for the whole process.
        const struct {
            const char* name;
            std::string* field;
            const std::string& (Opsys::*detected)() const;
            MessageKey key;
        } envOptions[] = {
            {"override-os-name", &Opsys::overrideName, &Opsys::name, msg::usage_opt_override_os_name},
            {"override-os-vendor", &Opsys::overrideVendor, &Opsys::vendor, msg::usage_opt_override_os_vendor},
            {"override-os-version", &Opsys::overrideVersion, &Opsys::version, msg::usage_opt_override_os_version},
            {"override-os-arch", &Opsys::overrideArch, &Opsys::arch, msg::usage_opt_override_os_arch},
            {"override-environment", &Opsys::overrideEnvironment, &Opsys::environment, msg::usage_opt_override_env}};
        // The running system is detected once per process, and overrides set after
        // that are lost: while parsing, the overrides of this very command line are
        // not stored yet, so only the help output may ask for the detected system.
        std::unique_ptr<Opsys> running;
        if (!parsing) running = std::make_unique<Opsys>();
        for (const auto& e : envOptions) {
            // Only the text of the default shows the detected system; the default value is still
            // the present override. So leaving the option out writes back what was there and does
            // not turn the detected name into an override.
            const std::string shown = running ? ((*running).*(e.detected))() : *e.field;
            environment->add_options()(e.name, po::value<std::string>(e.field)->default_value(*e.field, shown),
                                       text(e.key));
        }

        auto skip = group();
        skip->add_options()("skip-components-check", currentSwitch(skipComponentsCheck),
                            text(msg::usage_opt_skip_examine));
        if (full || parsing)
            skip->add_options()("skip-gpg-check", currentSwitch(skipGpgCheck), text(msg::usage_opt_skip_gpg))(
                "skip-cleanup", currentSwitch(skipCleanup), text(msg::usage_opt_skip_cleanup))(
                "disable-self-upgrade", currentSwitch(disableSelfUpgrade), text(msg::usage_opt_no_self_upgrade));

        auto general = group();
        general->add_options()("help", text(msg::usage_opt_help))("xml", currentSwitch(xml_output),
                                                                  text(msg::usage_opt_xml))(
            "debug", currentSwitch(debug), text(msg::usage_opt_debug))("truncate-log", currentSwitch(truncateLog),
                                                                       text(msg::usage_opt_truncate_log))(
            "separate-logs", currentSwitch(separateLogs), text(msg::usage_opt_separate_log))(
            "email", po::value<std::string>(&notifyEmail), text(msg::usage_opt_email));
        if (full || parsing) addVerboseAndCompletion(*general);

        // The order of these calls is the order of the groups in the help and of their entries in
        // the completion output.
        add(msg::usage_hdr_download_opts, download);
        add(msg::usage_hdr_proxy_opts, proxy);
        add(msg::usage_hdr_env_opts, environment);
        const bool listing = w == "list" || w == "list-all";
        // The help of the two listing commands leaves this group out at level 1. It comes back
        // from level 2 on, and so is there while parsing.
        if (!(listing && level == 1)) add(msg::usage_hdr_skip_opts, skip);
        add(msg::usage_hdr_general_opts, general);
    }

    // These go into the table but not into the groups, so they have no heading in the help.
    // "install a b" gives the command word "install" and the selectors a and b.
    if (parsing) {
        po::options_description positional;
        positional.add_options()("command", po::value<std::string>(&commandWord)->required(), "");
        out.positional.add("command", 1);
        // "version" and "list-all" take no selector, so a second plain word after them is an error
        // from the parser.
        if (w != "version" && w != "list-all") {
            positional.add_options()("selector", po::value<std::vector<std::string>>(&selectors), "");
            out.positional.add("selector", -1);
        }
        out.table.add(positional);
    }
}

// ---- parsing

void Options::parseCommand(int argc, char** argv) {
    // The place is the one support staff know this check by, whatever file holds it.
    if (argc < 2 || argv[1][0] == '-') throw OM_INTERNAL_ERROR_AT("installer/Options", 1853);
    commandWord = argv[1];
    strict = true;
    const CommandSyntax::Row* row = CommandSyntax::find(commandWord);
    if (!row) throw keyed_error(errkind::badOption, msg::err_opt_unknown_command, commandWord);
    // The handler runs only after a full parse. When --help was given, the mode is already set and
    // the handler's checks must not get in the way of the help.
    if (parseCommandLine(argc, argv)) (this->*(row->handler))();
}

// Returns false if the help was asked for, and true once the values are in their fields. Errors of
// the parser leave it as exceptions.
bool Options::parseCommandLine(int argc, char** argv) {
    CommandTable table;
    buildCommandOptions(commandWord, PARSE_VERBOSITY, table);
    // These two are still accepted, but here they lead to nothing more than the warning below.
    po::options_description hidden;
    hidden.add_options()("repatch", "")("skip-patch", "");
    // The long options' names of two switches that --help-options teaches: a command
    // line that mixes them into the command syntax means what it says.
    for (const char* name : LONG_OPTION_SWITCHES) hidden.add_options()(name, po::bool_switch(), "");
    po::options_description all;
    all.add(table.table).add(hidden);

    // Drops the program name but keeps the command word, which fills the first positional place.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Must come before the parser, which would take the following option as the value. It gets the
    // joined table so that the hidden options are known too.
    refuse_option_as_value(all, args);
    std::unique_ptr<ParsedCommandLine, ParsedCommandLineDeleter> parsed(new ParsedCommandLine);
    po::store(po::command_line_parser(args).options(all).positional(table.positional).run(), parsed->values);
    // Handed over only after po::store has succeeded, so a command line that fails there leaves
    // parsedOptions as it was.
    parsedOptions = std::move(parsed);
    po::variables_map& values = parsedOptions->values;

    // Neither option has a default, so count is nonzero only if it was typed. For a bool_switch
    // the same test would always succeed.
    for (const char* name : {"repatch", "skip-patch"})
        if (values.count(name)) {
            Log::say(Log::error, said(msg::warn_deprecated_option, std::string("--") + name));
        }

    // Comes before po::notify, which would refuse a missing required option and write the fields.
    // For that reason the verbosity, which the help needs, is copied by hand.
    if (values.count("help")) {
        if (values.count("verbose")) verbosity = values["verbose"].as<std::uint64_t>();
        setMode("help", WM_COMMAND_HELP);
        return false;
    }
    po::notify(values);
    // These two switches are bound to no field. They are applied after po::notify, because the
    // default of --xml would otherwise write the old value of xml_output over this one.
    if (isSwitchOn("enable-xml-output")) xml_output = true;
    if (isSwitchOn("no-daemon")) noDaemon = true;
    return true;
}

// The delete stands where ParsedCommandLine is a complete type, which it needs in order to run the
// destructor.
void Options::ParsedCommandLineDeleter::operator()(ParsedCommandLine* parsed) const { delete parsed; }

// True only for an option the user typed. A value filled in from a default does not count, so a
// switch that is on by default causes no conflict in checkConflict.
bool Options::isGiven(const std::string& option) const {
    if (!parsedOptions) return false;
    auto it = parsedOptions->values.find(option);
    return it != parsedOptions->values.end() && !it->second.defaulted();
}

// Reads the value and not the mere presence, since a switch is in the map even when it was not
// typed. An option the command does not have gives false, but one that holds another type makes
// as<bool> throw.
bool Options::isSwitchOn(const std::string& option) const {
    if (!parsedOptions) return false;
    auto it = parsedOptions->values.find(option);
    return it != parsedOptions->values.end() && it->second.as<bool>();
}

void Options::checkConflict(const std::string& first, const std::string& second) const {
    if (isGiven(first) && isGiven(second)) throw StoreRefusal(said(msg::err_opt_conflict, first, second));
}

// "--with x" alone is refused, while "--preset p --with x" passes.
void Options::checkRequiresPreset(const std::string& option) const {
    if (isGiven(option) && !isGiven("preset")) throw StoreRefusal(said(msg::err_opt_requires, option, "preset"));
}

// Splits each value with split_list and joins the pieces in the order typed; duplicates are not
// removed here. Works only for options that hold a list: on the --components switch of "list", the
// conversion would throw.
std::list<std::string> Options::getOptionList(const std::string& name) const {
    std::list<std::string> out;
    if (!parsedOptions) return out;
    auto it = parsedOptions->values.find(name);
    if (it == parsedOptions->values.end()) return out;
    for (const auto& value : it->second.as<std::vector<std::string>>())
        for (auto& item : split_list(value)) out.push_back(item);
    return out;
}

// Gives the values as typed, without the splitting of getOptionList. An option that is absent
// gives an empty list.
std::vector<std::string> Options::getOptionValues(const std::string& name) const {
    if (!parsedOptions) return {};
    auto it = parsedOptions->values.find(name);
    if (it == parsedOptions->values.end() || it->second.empty()) return {};
    // The pointer form of any_cast gives null for another type instead of throwing, so a single
    // string is tried first. What remains must be a list of strings, or the conversion below
    // throws.
    if (const auto* single = boost::any_cast<std::string>(&it->second.value())) return {*single};
    return it->second.as<std::vector<std::string>>();
}

// ---- parse-time handlers

void Options::cmdVersion() { setMode("version", WM_VERSION); }

// "help install" shows the help of that one command; with no word, or with two or more, the list
// of commands is shown.
void Options::cmdHelp() { setMode("help", selectors.size() == 1 ? WM_COMMAND_HELP : WM_COMMAND_LIST); }

void Options::cmdListAll() { setCommand("list-all", CMD_SHOW_ALL_RELEASES); }

void Options::cmdList() {
    // What remains allowed together is --components with --options, and --presets, --sources or
    // --options alone.
    checkConflict("presets", "components");
    checkConflict("presets", "options");
    checkConflict("presets", "sources");
    checkConflict("sources", "components");
    checkConflict("sources", "options");
    // The command kind follows from the selectors, once the catalogue is known.
    workMode = WM_COMMAND_LINE;
}

void Options::cmdInstall() {
    checkConflict("preset", "components");
    checkRequiresPreset("with");
    checkRequiresPreset("without");
    // A dry run selects the command that shows the packages and leaves xml_status_prefix alone;
    // only a real change sets it. The verb is the same in both cases.
    if (isSwitchOn("dry-run")) {
        setCommand(commandWord, CMD_SHOW_PACKAGES);
    } else {
        setCommand(commandWord, CMD_CHANGE);
        xml_status_prefix = StatusPrefix::install;
    }
    verb = VERB_INSTALL;
}

void Options::cmdUpgrade() {
    // Sets the mode and the verb only; unlike cmdInstall, it picks no command kind here.
    setMode(commandWord, WM_COMMAND_LINE);
    verb = VERB_UPGRADE;
}

void Options::cmdUpdate() {
    setCommand(commandWord, isSwitchOn("dry-run") ? CMD_SHOW_PACKAGES : CMD_CHANGE);
    verb = VERB_UPDATE;
}

// Serves both "add" and "remove". The verb and the prefix are the same for both, so only the
// command word passed on tells them apart.
void Options::cmdAddRemove() {
    if (isSwitchOn("dry-run")) {
        setCommand(commandWord, CMD_SHOW_PACKAGES);
    } else {
        setCommand(commandWord, CMD_CHANGE);
        xml_status_prefix = StatusPrefix::install;
    }
    verb = VERB_ADD_REMOVE;
}

void Options::cmdStop() { setMode(commandWord, WM_STOP); }

// ---- help output

void Options::printCommandHelp() {
    // "install --help" arrives with the command word "install" and "help install" with the
    // selector; both print the same page. An unknown word, as in "help nosuch", is refused by
    // buildCommandOptions.
    std::string word = commandWord;
    if (word == "help" && selectors.size() == 1) word = selectors.front();
    CommandTable table;
    buildCommandOptions(word, verbosity, table);

    // Prints a JSON object for completion instead of the help. It holds the options of the table
    // at this verbosity, so a higher level lists more of them.
    if (isSwitchOn("completion")) {
        std::cout << "{\n";
        bool first = true;
        for (const auto& option : table.table.options()) {
            // The comma is written before each entry but the first, so none trails. A table
            // without options, such as that of "list-all" at level 0, still gives a valid empty
            // object.
            if (!first) std::cout << ",\n";
            first = false;
            // True for an option that can stand without a value, which takes in --help and
            // --verbose besides the switches.
            const bool flag = option->semantic()->min_tokens() == 0;
            std::cout << "  \"--" << option->long_name() << "\": {\"flag\": " << (flag ? "true" : "false") << "}";
        }
        std::cout << "\n}" << std::endl;
        return;
    }

    // On a terminal every text is laid out in its columns; elsewhere the texts stand as
    // written, and the table, which needs a width to be one, takes 80 columns.
    const int columns = terminalWidth;
    const auto laidOut = [columns](const std::string& text, int hangingIndent) {
        // A width of 0 means there is no terminal, and the text goes out unbroken.
        if (!columns) return text;
        LineBreaker::Rules rules;
        rules.columns = columns;
        rules.hangingIndent = hangingIndent;
        return wrapText(text, rules);
    };
    // A syntax line that has to be broken goes on two blanks in, which sets it apart from the help
    // text below it.
    std::cout << laidOut(Messages::getMessage(msg::usage_cmd_prefix) + word + " " + table.syntax, 2) << "\n\n"
              << laidOut(table.help, 0) << "\n"
              << optionsTable(table, columns ? columns : 80) << "\n"
              << laidOut(table.hint, 0) << std::endl;
}

void Options::printCommands() const { print_said(said(msg::usage_commands)); }

// The messages are printed in the order of this list, so a new section belongs at its place in the
// page, between the header and the end.
void Options::printUsage() const {
    for (const MessageKey key :
         {msg::usage_header, msg::usage_install, msg::usage_remove, msg::usage_upgrade, msg::usage_selectors,
          msg::usage_list, msg::usage_feedback, msg::usage_download, msg::usage_proxy, msg::usage_override,
          msg::usage_no_warn, msg::usage_automation, msg::usage_web, msg::usage_console, msg::usage_obsolete,
          msg::usage_deprecated, msg::usage_logging, msg::usage_help, msg::usage_end})
        print_said(said(key));
}
