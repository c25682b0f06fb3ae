#!/usr/bin/env bash
# What a desktop makes of a line file a lecturer sent, with Trasol's package installed or once it is gone:
#   line_file_opens_in_editor.sh installed|removed
# Installed, the file is of the type application/x-trasol-line and the own line's menu entry opens it;
# removed, no desktop knows the type or an application for it any more.
#
# A desktop learns a file's type and the application that opens it from two databases, which dpkg's
# triggers rebuild when a package brings a type or a menu entry: shared-mime-info's (/usr/share/mime, the
# type by the file's name) and desktop-file-utils' (/usr/share/applications/mimeinfo.cache, the entries
# that open each type). Both packages must be installed before the package, so that their triggers run, in
# a bare container as on a desktop. xdg-mime, which file managers and xdg-open ask, answers from them; it
# is asked as on GNOME (through GLib's gio) and as on a desktop without a tool of its own (through
# mimetype), with a home of its own, so that no choice of the user running the check (root's mimeapps.list
# in a container) answers instead of the package. What it says is what a double-click on the file does.
set -euo pipefail
state=${1:-}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
line_file="$work/Linia 400 kV.trasol"
cp "$(dirname "$0")/../../examples/exercise2.trasol" "$line_file"
mkdir "$work/home"

xdg_mime() {
    env -i PATH="$PATH" HOME="$work/home" XDG_CURRENT_DESKTOP="$1" xdg-mime "${@:2}"
}

seen="$(
    for desktop in GNOME X-Generic; do
        echo "type on $desktop: $(xdg_mime "$desktop" query filetype "$line_file")"
    done
    echo "opened by: $(xdg_mime X-Generic query default application/x-trasol-line)"
    echo "mimeinfo.cache: $(grep '^application/x-trasol-line=' /usr/share/applications/mimeinfo.cache)"
)"

case "$state" in
installed)
    echo "$seen"
    expected="type on GNOME: application/x-trasol-line
type on X-Generic: application/x-trasol-line
opened by: trasol-line.desktop
mimeinfo.cache: application/x-trasol-line=trasol-line.desktop;"
    if [ "$seen" != "$expected" ]; then
        printf 'a desktop does not open a line file in the own line'"'"'s editor; expected:\n%s\n' "$expected" >&2
        exit 1
    fi
    ;;
removed)
    if grep -q trasol <<<"$seen"; then
        printf 'a desktop still knows line files after the package is gone:\n%s\n' "$seen" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 installed|removed" >&2
    exit 2
    ;;
esac
