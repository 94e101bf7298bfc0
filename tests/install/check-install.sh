#!/usr/bin/env bash
# Installs the build into an empty folder under a strict umask, and checks what the installation holds.
#   check-install.sh BUILD_DIR MODULE_PATH
# MODULE_PATH is where the application looks for its modules, relative to its own folder.
set -euo pipefail
build_dir=$1
module_path=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
umask 077
cmake --install "$build_dir" --prefix "$prefix/usr" >/dev/null

status=0
fail() {
    echo "$*" >&2
    status=1
}

while IFS= read -r folder; do
    fail "folder not 755: ${folder#"$prefix"} ($(stat -c %a "$folder"))"
done < <(find "$prefix/usr" -type d ! -perm 755)

programs=$(cd "$prefix/usr/bin" && ls)
[[ $programs == quillmark ]] || fail "bin/ holds more than the application: $programs"

modules=$prefix/usr/bin/$module_path
[[ $(realpath -m "$modules") == "$prefix"/usr/lib/* ]] || fail "the modules are not under lib/: $module_path"
for module in quillmark-web quillmark-pdf quillmark-keychain quillmark-svg; do
    [[ -f $modules/$module.so ]] || fail "$module is not where the application looks for it"
done
[[ -x $modules/quillmark-picture-decoder ]] || fail "the picture decoder is not where the application starts it"
exit $status
