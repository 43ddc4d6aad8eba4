#!/bin/sh
# The message store's lookup of a text by its name opens to one class, the page
# templates' renderer's (PageTemplateText in installer/webui/pageserver/Templates.cpp),
# whose names the build checks. The store names it a friend by its name alone: a class
# of that name declared anywhere else in the installer's trees would open the lookup to
# code the build checks nothing of, and the compiler would not say so.
#
#   check_renderer_door.sh ROOT        fails naming each such place under ROOT
#   check_renderer_door.sh --planted   the check against trees with each form planted
set -u

check() {
    found=$(cd "$1" && grep -rnIE '(class|struct)[[:space:]]+PageTemplateText([^[:alnum:]_]|$)' -- \
        common installer messages headers tools 2>/dev/null |
        grep -vE '^installer/webui/pageserver/Templates\.cpp:[0-9]+:class PageTemplateText \{$' |
        grep -vE '^common/messagestore/Messages\.h:[0-9]+:[[:space:]]*friend class PageTemplateText;$')
    if [ -n "$found" ]; then
        printf 'the renderer'"'"'s lookup by name is opened outside the renderer:\n%s\n' "$found"
        return 1
    fi
}

if [ "${1:-}" != "--planted" ]; then
    check "$1"
    exit
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
# name, file, text, whether the check must refuse it
plant() {
    rm -rf "$tree"/*
    mkdir -p "$tree/common/messagestore" "$tree/installer/webui/pageserver"
    printf 'class Messages {\n    friend class PageTemplateText;\n};\n' > "$tree/common/messagestore/Messages.h"
    printf 'class PageTemplateText {\npublic:\n};\n' > "$tree/installer/webui/pageserver/Templates.cpp"
    mkdir -p "$(dirname "$tree/$2")"
    printf '%b\n' "$3" >> "$tree/$2"
    if check "$tree" > /dev/null; then refused=no; else refused=yes; fi
    if [ "$refused" != "$4" ]; then
        echo "planted $1: refused $refused, expected $4"
        failures=$((failures + 1))
    fi
}
plant "the renderer's own class and the store's friend" installer/webui/pageserver/Fragments.cpp '' no
plant "a class of another name" installer/driver/Driver.cpp 'class PageTemplateTextual {};' no
plant "the class defined in another source" installer/driver/Driver.cpp \
    'class PageTemplateText {\npublic:\n    static const std::string& of(const char* k);\n};' yes
plant "a struct of that name" common/foundation/Text.h 'struct  PageTemplateText{ };' yes
plant "a second friend" common/messagestore/Said.h 'class Said {\n    friend class PageTemplateText;\n};' yes
plant "a second definition in the renderer's source" installer/webui/pageserver/Templates.cpp \
    'namespace x {\nclass PageTemplateText {};\n}' yes
[ "$failures" -eq 0 ]
