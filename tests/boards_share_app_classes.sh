#!/bin/sh
# boards_share_app_classes.sh CORE UI MODULE...
# Fails when a module defines the meta-object or the virtual table of a class that the libraries
# define: the module would then carry its own copy of that class instead of using the application's.
core=$1
ui=$2
shift 2
classes() {
    nm -C --defined-only "$@" 2>/dev/null |
        sed -n -e 's/^[0-9a-f]* [A-Za-z] vtable for \(.*\)$/\1/p' -e 's/^[0-9a-f]* [A-Za-z] \(.*\)::staticMetaObject$/\1/p' |
        sort -u
}
app=$(mktemp)
trap 'rm -f "$app" "$app.m"' EXIT
classes "$core" "$ui" >"$app"
# The check means nothing unless the application's own classes are seen.
grep -qx 'Popup_ok' "$app" || { echo "no application classes found in $ui"; exit 1; }
status=0
for module in "$@"; do
    classes "$module" >"$app.m"
    copies=$(comm -12 "$app" "$app.m")
    if [ -n "$copies" ]; then
        echo "$module carries its own copy of:"
        echo "$copies"
        status=1
    fi
done
exit $status
