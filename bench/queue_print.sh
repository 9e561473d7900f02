#!/usr/bin/env bash
# The heaviest job a user gives Cardwise: a whole queue printed into a PDF.
# For 1,000, 5,000 and 10,000 contacts (one queue file each, default 3 x 7
# label sheet, examples/labels.qsl: six text lines with field codes) runs
#   cardwise-cli print examples/labels.qsl --queue DIR --pdf OUT.pdf --keep-queue
# and reports wall time and peak RSS from /usr/bin/time -v.
#
#   bench/queue_print.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cli="$build/bin/cardwise-cli"
[[ -x "$cli" ]] || { echo "queue_print: build $cli first (cmake --build $build)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "queue_print: /usr/bin/time is missing (scripts/install-deps bench)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the tool in a folder of its own: no settings file beside it, so
# the label sheet is the default one whatever the build's settings say.
cp "$cli" "$work/cardwise-cli"

line() { # n -> one 22-field log line
    printf 'PA3XYZ;DL%dQ%04d;20241201%02d%02d15;12;;;14025000;;;CW;599;579;;;Hans;Bonn;;;;Germany;;JO30;\n' \
        $(($1 % 10)) $(($1 % 10000)) $(($1 / 60 % 24)) $(($1 % 60))
}

printf '%-10s %8s %10s %12s %8s\n' contacts sheets "wall (s)" "peak RSS (MB)" "PDF (MB)"
for n in 1000 5000 10000; do
    mkdir -p "$work/q$n"
    for ((i = 0; i < n; i++)); do line "$i"; done >"$work/q$n/queue.cwq"
    /usr/bin/time -v -o "$work/time$n" "$work/cardwise-cli" print examples/labels.qsl \
        --queue "$work/q$n" --pdf "$work/out$n.pdf" --keep-queue >"$work/log$n"
    wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time$n")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time$n")
    sheets=$(sed -n 's/^printed \([0-9]*\) sheet.*/\1/p' "$work/log$n")
    seconds=$(awk -v t="$wall" 'BEGIN { n = split(t, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }')
    size=$(stat -c %s "$work/out$n.pdf")
    printf '%-10s %8s %10.2f %12.1f %8.1f\n' "$n" "$sheets" "$seconds" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" \
        "$(awk -v b="$size" 'BEGIN { print b / 1048576 }')"
done
