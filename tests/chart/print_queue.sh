#!/usr/bin/env bash
# The print queue PDF for the print queue tests: cups-pdf printing into ~/PDF of the user who prints, on
# a running CUPS scheduler.
#   print_queue.sh up STATE    makes sure the queue is there, starting the scheduler and adding the queue
#                              where needed, and notes in the file STATE what it started and added.
#                              Exit status 0 when the queue is there; 77 when it cannot be set up here
#                              (not root), or 1 instead when TRASOL_REQUIRE_PRINT_QUEUE=1; 1 when setting
#                              it up failed.
#   print_queue.sh down STATE  removes the queue and stops the scheduler if STATE says that `up` added and
#                              started them, leaving the system as `up` found it.
set -euo pipefail
queue=PDF
action=${1:?up or down}
state=${2:?the state file}

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "is running"
}

# Not being able to set the queue up here is a skip, or a failure where the queue is required.
cannot_here() {
    echo "$1" >&2
    if [ "${TRASOL_REQUIRE_PRINT_QUEUE:-0}" = 1 ]; then
        echo "TRASOL_REQUIRE_PRINT_QUEUE=1: the print queue tests must run" >&2
        exit 1
    fi
    exit 77
}

up() {
    : >"$state"
    if ! command -v cupsd >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
        echo "CUPS and cups-pdf are not installed: scripts/deps installs them" >&2
        [ "$(id -u)" -eq 0 ] && exit 1
        cannot_here "and only root may install them"
    fi
    if ! scheduler_running; then
        [ "$(id -u)" -eq 0 ] || cannot_here "the CUPS scheduler is not running, and only root may start it"
        before=$(pidof cupsd || true)
        cupsd
        for _ in $(seq 100); do
            scheduler_running && break
            sleep 0.1
        done
        scheduler_running || { echo "cupsd did not start" >&2; exit 1; }
        for pid in $(pidof cupsd); do
            [[ " $before " == *" $pid "* ]] || echo "started-scheduler $pid" >>"$state"
        done
    fi
    if ! lpstat -v "$queue" >/dev/null 2>&1; then
        [ "$(id -u)" -eq 0 ] || cannot_here "there is no print queue $queue, and only root may add it"
        lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
        echo "added-queue $queue" >>"$state"
    fi
}

down() {
    [ -e "$state" ] || exit 0
    # In the reverse order: the queue goes while its scheduler still runs.
    tac "$state" | while read -r what name; do
        case $what in
            added-queue) lpadmin -x "$name" ;;
            started-scheduler)
                kill "$name" 2>/dev/null || continue
                for _ in $(seq 100); do
                    kill -0 "$name" 2>/dev/null || break
                    sleep 0.1
                done
                ;;
        esac
    done
    rm -f "$state"
}

case $action in
    up) up ;;
    down) down ;;
    *) echo "print_queue.sh up|down STATE" >&2; exit 2 ;;
esac
