#!/usr/bin/env bash
# A private CUPS scheduler for the print tests: cups-fixture.sh start|stop DIR
#
# start: runs its own cupsd (configuration, spool and socket in DIR, nothing
# of the system's CUPS touched) with two cups-pdf queues writing into DIR:
# "default" (no margins, the default printer) and "margins" (A4 with an
# unprintable margin of 18 pt left and right, 36 pt top and bottom). It
# writes DIR/status: "ready", or "unavailable: REASON" when this machine
# cannot do it (not root, CUPS not installed, cupsd does not start); the
# tests then skip with that reason. start never fails the test run.
#
# stop: removes the queues and stops that cupsd by its pid.
set -uo pipefail

action=${1:-}
dir=${2:-}
[[ -n "$action" && -n "$dir" ]] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
sock="$dir/cups.sock"
export CUPS_SERVER="$sock"

# Queue names are unique to DIR: cups-pdf reads /etc/cups/cups-pdf-NAME.conf.
tag=$(printf '%s' "$dir" | md5sum | cut -c1-8)
default_queue="cw_${tag}_default"
margin_queue="cw_${tag}_margins"

unavailable() {
    echo "unavailable: $*" >"$dir/status"
    echo "cups-fixture: unavailable: $*"
    exit 0
}

stop() {
    if [[ -f "$dir/cupsd.pid" ]]; then
        local pid
        pid=$(cat "$dir/cupsd.pid")
        if kill -0 "$pid" 2>/dev/null; then
            lpadmin -x "$default_queue" 2>/dev/null
            lpadmin -x "$margin_queue" 2>/dev/null
            kill -TERM "$pid"
            for _ in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
        fi
        rm -f "$dir/cupsd.pid"
    fi
    rm -f "/etc/cups/cups-pdf-$default_queue.conf" "/etc/cups/cups-pdf-$margin_queue.conf"
}

start() {
    mkdir -p "$dir"
    stop
    rm -rf "$dir/etc" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/out-default" "$dir/out-margins"
    rm -f "$dir/status"

    [[ $(id -u) -eq 0 ]] || unavailable "the print tests need root to run their own cupsd"
    [[ -x /usr/sbin/cupsd ]] || unavailable "cupsd is not installed (scripts/install-deps)"
    command -v lpadmin >/dev/null && command -v lpstat >/dev/null || unavailable "cups-client is not installed"
    [[ -x /usr/lib/cups/backend/cups-pdf && -f "$ppd" ]] || unavailable "printer-driver-cups-pdf is not installed"
    command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null || unavailable "poppler-utils is not installed"

    # Filters run as the lp user: every folder on the way must be open to it.
    chmod 755 "$dir"
    mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out-default" "$dir/out-margins"
    chmod 755 "$dir/out-default" "$dir/out-margins"

    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
LogFileGroup root
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel info
Listen $sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    echo "$pid" >"$dir/cupsd.pid"
    local up=
    for _ in $(seq 100); do
        if lpstat -r 2>/dev/null | grep -q 'is running'; then
            up=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$up" ]]; then
        stop
        unavailable "cupsd did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
    fi

    echo "Out $dir/out-default" >"/etc/cups/cups-pdf-$default_queue.conf"
    echo "Out $dir/out-margins" >"/etc/cups/cups-pdf-$margin_queue.conf"
    sed 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "18 36 577 806"|' "$ppd" >"$dir/margins.ppd"

    # pdftocairo keeps the text of the PDF extractable by pdftotext.
    if ! lpadmin -p "$default_queue" -v "cups-pdf:/$default_queue" -P "$ppd" -E \
            -o pdftops-renderer-default=pdftocairo 2>"$dir/log/lpadmin.err" ||
       ! lpadmin -p "$margin_queue" -v "cups-pdf:/$margin_queue" -P "$dir/margins.ppd" -E \
            -o pdftops-renderer-default=pdftocairo 2>>"$dir/log/lpadmin.err" ||
       ! lpadmin -d "$default_queue" 2>>"$dir/log/lpadmin.err"; then
        stop
        unavailable "lpadmin failed: $(grep -v deprecated "$dir/log/lpadmin.err" | tr '\n' ' ')"
    fi

    {
        echo "ready"
        echo "default=$default_queue"
        echo "margins=$margin_queue"
    } >"$dir/status"
    echo "cups-fixture: cupsd $pid on $sock, queues $default_queue (default) and $margin_queue"
}

case "$action" in
    start) start ;;
    stop) stop; echo "cups-fixture: stopped" ;;
    *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
