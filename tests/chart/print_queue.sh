#!/usr/bin/env bash
# Makes sure there is a print queue named PDF, printing with cups-pdf into ~/PDF of the user who prints,
# and a CUPS scheduler running it. Exit status 0 when there is; 77 when it cannot be set up here (not
# root); anything else when setting it up failed.
set -euo pipefail
queue=PDF

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "is running"
}

if ! command -v cupsd >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
    echo "CUPS and cups-pdf are not installed: scripts/deps installs them" >&2
    [ "$(id -u)" -eq 0 ] && exit 1 || exit 77
fi
if ! scheduler_running; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "the CUPS scheduler is not running, and only root may start it" >&2
        exit 77
    fi
    cupsd
    for _ in $(seq 100); do
        scheduler_running && break
        sleep 0.1
    done
    scheduler_running || { echo "cupsd did not start" >&2; exit 1; }
fi
if ! lpstat -v "$queue" >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "there is no print queue $queue, and only root may add it" >&2
        exit 77
    fi
    lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
fi
