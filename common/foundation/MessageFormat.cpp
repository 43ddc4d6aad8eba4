#include "common/foundation/MessageFormat.h"

#include <dlfcn.h>

#include <boost/format.hpp>

#include <cstring>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/PluralRules.h"
#include "common/foundation/SourcePath.h"

namespace {

template <typename Values>
std::string fillFields(const std::string& text, const Values& values) {
    if (values.size() == 0) return text;
    boost::format f;
    f.exceptions(boost::io::no_error_bits);
    f.parse(text);
    for (const auto& v : values) f % v;
    return f.str();
}

// Operators and support know a check by "top folder/file" ("common/Progress",
// "installer/Options"): the layer folders inside the tree are how the code is
// organised, not part of the name, so moving a file between layers does not
// change the texts that earlier reports were matched against.
std::string source_place(const char* file) {
    std::string path(tree_path(file));
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    auto top = path.find('/');
    if (top != std::string::npos && slash != top) path.erase(top + 1, path.rfind('/') - top);
    return path;
}

}  // namespace

std::string format_fields(const std::string& text, std::initializer_list<FormatField> values) {
    return fillFields(text, values);
}

std::string format_text_list(const std::string& text, const std::vector<std::string>& values) {
    return fillFields(text, values);
}

// A counted key's rows stand in the order of the plural categories, its own text last.
static_assert(static_cast<int>(PluralCategory::zero) == 0 && static_cast<int>(PluralCategory::many) == 4 &&
                  static_cast<int>(PluralCategory::other) == 5,
              "a counted key's rows follow the plural categories");

MessageKey counted_key(const CountedKey& key, long long count) {
    return counted_key_in(Messages::getLocale(), key, count);
}

MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count) {
    const PluralRule& rule = pluralRuleFor(locale);
    const PluralCategory category = rule.category(count);
    // The rule's last category is the key's own row, whichever category that is.
    if (category == rule.categories.back()) return MessageKey(key.name());
    return MessageKey(key.rows_[static_cast<int>(category)]);
}

std::string error::getReport() const {
    std::string out = getMessage();
    if (e_class == 2) return out;
    static const char* const sys_keys[] = {"error_sys_stable", "error_sys_unsure", "error_sys_broken"};
    static const char* const supp_keys[] = {"error_supp_none", "error_supp_maybe", "error_supp_need"};
    if (e_sys >= 1 && e_sys <= 3) out += Messages::getMessage(sys_keys[e_sys - 1]);
    if (e_rep == 2) out += "\n" + Messages::getMessage("error_rep_again");
    if (e_supp >= 1 && e_supp <= 3) out += "\n" + Messages::getMessage(supp_keys[e_supp - 1]);
    return out;
}

SystemCause SystemCause::ofErrno(int number) { return SystemCause(std::strerror(number)); }

SystemCause SystemCause::ofSignal(int number) { return SystemCause(std::to_string(number)); }

Said said_trimmed(const Said& text) {
    const std::string& whole = text.text();
    const std::size_t first = whole.find_first_not_of(" \t\n");
    if (first == std::string::npos) return Said(std::string());
    return Said(whole.substr(first, whole.find_last_not_of(" \t\n") - first + 1));
}

Said said_lead_in(const Said& sentence) {
    std::string text = said_trimmed(sentence).text();
    static const std::string ideographicStop = "\u3002";
    const auto endsWith = [&text](const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // An ellipsis ("...") is no full stop: it stays whole.
    if (endsWith(ideographicStop))
        text.erase(text.size() - ideographicStop.size());
    else if (endsWith(".") && !endsWith(".."))
        text.pop_back();
    return Said(text);
}

SystemCause SystemCause::ofLoader(const std::string& subject) {
    const char* reason = ::dlerror();
    return SystemCause(reason ? reason : subject);
}

// The internal error's text is the catalogue's like every other: the place and line
// stay as they are in every language, for support matches reports by them.
std::string internal_error_text(const char* file, int line) {
    return format_message(msg::err_internal_at, build::version, build::revision, source_place(file), line);
}

error make_internal_error(const char* file, int line) {
    return keyed_error(errkind::internal, msg::err_internal_at, build::version, build::revision, source_place(file),
                       line);
}
