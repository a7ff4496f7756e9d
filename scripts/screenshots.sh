#!/usr/bin/env bash
# The README's screenshots of the station on small and scaled screens, against the simulator:
#   scripts/screenshots.sh PRODUCT LANGUAGE WxH SCALE OUT.png
# e.g. scripts/screenshots.sh 13 en 1024x600 1 docs/images/tavo-4wd-car-1024x600-en.png
set -euo pipefail
cd "$(dirname "$0")/.."
product=$1 language=$2 size=$3 scale=$4 out=$5
BUILD_DIR=${BUILD_DIR:-build}
tmp=$(mktemp -d)
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; rm -rf "$tmp"' EXIT
"$BUILD_DIR/sim/korvane-sim" --product "$product" --link "$tmp/tty" --control-port 0 \
    --video-port 0 >"$tmp/sim.log" 2>&1 &
sim=$!
for _ in $(seq 50); do [ -e "$tmp/tty" ] && break; sleep 0.1; done
station=("$BUILD_DIR/src/korvane" --product "$product" --port "$tmp/tty" --baud 115200
         --language "$language" --window-size "$size" --demo --quit-after 4000 --screenshot "$out")
if [ "$product" = 13 ] || [ "$product" = 15 ]; then
    for _ in $(seq 50); do grep -q '^VIDEO ' "$tmp/sim.log" && break; sleep 0.1; done
    station+=(--control-address 127.0.0.1 --control-port "$(sed -n 's/^CONTROL //p' "$tmp/sim.log")")
    station+=(--video-address "$(sed -n 's/^VIDEO //p' "$tmp/sim.log")")
fi
XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" "${station[@]}" \
    >/dev/null
echo "$out"
