#include "installer/options/OptionRefusal.h"

#include <set>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/options/ProgramOptions.h"

namespace po = boost::program_options;

namespace {

// The option as the operator wrote it. Only the command line reaches the library (the
// rc file and the environment are read by the store's own reader), and the library names
// some of its options (a value missing at the end of the line) by the long name alone:
// that name is the option's whatever form was written, so it is shown as the long option.
std::string optionOf(const po::error_with_option_name& e) {
    std::string name = e.get_option_name();
    if (!name.empty() && name[0] != '-') name = "--" + name;
    return name;
}

// The value the library refused. It keeps the value only among the fields of its own
// sentence, with no reader of them; a pointer to that member formed through a class of
// ours reads it (access is checked where a member is named, not where it is used).
struct RefusalFields : po::error_with_option_name {
    static std::string value(const po::error_with_option_name& e) {
        const auto& fields = e.*(&RefusalFields::m_substitutions);
        const auto it = fields.find("value");
        return it == fields.end() ? std::string() : it->second;
    }
};

// The options a shortened name could stand for, as the operator would write them.
std::string alternativesOf(const po::ambiguous_option& e) {
    // The library lists an option once for each group of the table that holds it.
    const std::set<std::string> names(e.alternatives().begin(), e.alternatives().end());
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "--" : ", --") + name;
    return list;
}

// The kinds of a syntax error that have a text of their own; every other kind (a long
// option where none is allowed, a value glued to an option that takes none that way)
// says that the option is not written in a form the command takes.
struct KindText {
    int kind;
    MessageKey key;
};
const KindText SYNTAX_KINDS[] = {
    {po::invalid_syntax::missing_parameter, msg::err_opt_value_missing},
    {po::invalid_syntax::empty_adjacent_parameter, msg::err_opt_value_missing},
    {po::invalid_syntax::extra_parameter, msg::err_opt_value_unwanted},
};
const KindText VALIDATION_KINDS[] = {
    {po::validation_error::multiple_values_not_allowed, msg::err_opt_one_value},
    {po::validation_error::at_least_one_value_required, msg::err_opt_value_missing},
};

template <std::size_t N>
MessageKey keyOfKind(const KindText (&table)[N], int kind) {
    for (const auto& row : table)
        if (row.kind == kind) return row.key;
    return msg::err_opt_bad_form;
}

// The file the library could not read, from its sentence: the one place it keeps the
// name, between the first quotation mark and the last.
std::string fileOf(const po::reading_file& e) {
    const std::string what = e.what();
    const std::size_t first = what.find('\'');
    const std::size_t last = what.rfind('\'');
    return first == std::string::npos || last <= first ? std::string() : what.substr(first + 1, last - first - 1);
}

Said saidByType(const std::exception& e) {
    if (const auto* own = dynamic_cast<const StoreRefusal*>(&e)) return own->text();
    if (const auto* x = dynamic_cast<const po::unknown_option*>(&e))
        return said(msg::err_opt_unknown_option, optionOf(*x));
    if (const auto* x = dynamic_cast<const po::ambiguous_option*>(&e))
        return said(msg::err_opt_ambiguous_option, optionOf(*x), alternativesOf(*x));
    if (const auto* x = dynamic_cast<const po::multiple_occurrences*>(&e))
        return said(msg::err_opt_given_twice, optionOf(*x));
    if (const auto* x = dynamic_cast<const po::multiple_values*>(&e)) return said(msg::err_opt_one_value, optionOf(*x));
    if (const auto* x = dynamic_cast<const po::required_option*>(&e)) return said(msg::err_opt_required, optionOf(*x));
    if (const auto* x = dynamic_cast<const po::invalid_config_file_syntax*>(&e))
        return said_lines(said(msg::err_rc_syntax), said(msg::err_rc_line, x->tokens()));
    if (const auto* x = dynamic_cast<const po::invalid_syntax*>(&e))
        return said(keyOfKind(SYNTAX_KINDS, x->kind()), optionOf(*x));
    if (const auto* x = dynamic_cast<const po::validation_error*>(&e)) {
        const std::string value = RefusalFields::value(*x);
        const bool badValue = x->kind() == po::validation_error::invalid_option_value ||
                              x->kind() == po::validation_error::invalid_bool_value;
        if (badValue && !value.empty()) return said(msg::err_opt_bad_value, optionOf(*x), value);
        return said(keyOfKind(VALIDATION_KINDS, x->kind()), optionOf(*x));
    }
    if (const auto* x = dynamic_cast<const po::error_with_option_name*>(&e))
        return said(msg::err_opt_bad_form, optionOf(*x));
    if (dynamic_cast<const po::too_many_positional_options_error*>(&e)) return said(msg::err_opt_too_many_args);
    if (const auto* x = dynamic_cast<const po::reading_file*>(&e)) return said(msg::err_rcfile_open, fileOf(*x));
    // A style the parser was set up with that the library refuses, or a refusal it has
    // no type for: nothing the operator wrote can be named.
    if (dynamic_cast<const po::error*>(&e)) return said(msg::err_opt_unreadable);
    return said(msg::err_opt_failure, e.what());
}

}  // namespace

Said said_option_refusal(const std::exception& e) {
    DebugLog() << "The command line was refused: " << e.what();
    return saidByType(e);
}
