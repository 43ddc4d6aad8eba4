#!/bin/sh
# The build's check of the catalogue keys the web pages name (template-keys): the real
# templates and scripts pass, and a planted page that names a key the English catalogues
# do not hold is refused, naming its file, line and key; what the renderer does not look
# up (a variable, a block, a comment, a brace of a script or a style, a malformed tag)
# and a script's strings that it does not hand to Om.text are no references and pass.
#
#   check_template_keys.sh CHECKER WEB_FOLDER
set -u
checker=$1
web=$2
failures=0
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

if ! out=$("$checker" "$web"/*.html "$web"/js/gui.js "$web"/js/components.js 2>&1); then
    printf 'the real pages are refused:\n%s\n' "$out"
    failures=$((failures + 1))
fi

# name, file, text, then "pass" or each line the check must print (after the file's path)
plant() {
    name=$1 file=$tree/$2 text=$3
    shift 3
    printf '%b' "$text" > "$file"
    out=$("$checker" "$file" 2>&1)
    rc=$?
    if [ "$1" = pass ]; then
        [ "$rc" -eq 0 ] || { printf 'planted %s: refused:\n%s\n' "$name" "$out"; failures=$((failures + 1)); }
        return
    fi
    if [ "$rc" -eq 0 ]; then
        printf 'planted %s: passed\n' "$name"
        failures=$((failures + 1))
    fi
    for line in "$@"; do
        if ! printf '%s\n' "$out" | grep -qxF "$file:$line"; then
            printf 'planted %s: no line "%s" in:\n%s\n' "$name" "$file:$line" "$out"
            failures=$((failures + 1))
        fi
    done
}

plant "a key the catalogues hold" page.html '<title>{web_caption}</title>\n' pass
plant "a misspelt key" page.html '<html>\n<body>\n  <p>{web_captoin}</p>\n' \
    "3: error: the English catalogues hold no key 'web_captoin'"
plant "each unknown key of a page" page.html '{web_caption}{web_one_missing}\n\n{web_login}{web_two_missing}\n' \
    "1: error: the English catalogues hold no key 'web_one_missing'" \
    "3: error: the English catalogues hold no key 'web_two_missing'"
plant "a key inside a block" page.html '{#shown}\n{web_hidden_missing}\n{/shown}\n' \
    "2: error: the English catalogues hold no key 'web_hidden_missing'"
plant "a variable, a block and a comment" page.html \
    '{@web_no_key}{#no_key}x{/no_key}{^no_key}y{/no_key}{! {web_no_key} !}\n' pass
plant "a script's and a style's braces" page.html \
    '<script>function f() { return 1; }</script>\n<style>.a { color: red }</style>\n{ x}{}\n' pass
plant "a malformed tag" page.html '{web_no_key\n}\n' pass
plant "a script's text of an unknown key" page.js \
    "var a = Om.text('web_show_only_installed');\nvar b = Om.text(\"web_no_such_text\");\n" \
    "2: error: the English catalogues hold no key 'web_no_such_text'"
plant "a script's menu row of an unknown key" page.js \
    "return [{ name: 'install', key: 'web_no_such_action', run: f }];\n" \
    "1: error: the English catalogues hold no key 'web_no_such_action'"
plant "a script's other strings" page.js "var name = 'web_no_key';\nOm.textElement('span', 'web_no_key', x);\n" pass
[ "$failures" -eq 0 ]
