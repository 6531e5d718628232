#!/usr/bin/env bash
# `make run`: starts the local backend server on a free port of 127.0.0.1,
# gives the game a copy of the content whose service addresses point at it,
# runs the game, and stops the server when the game ends (Ctrl+C included:
# the game makes its final save, then the server stops). When the server
# cannot start, the game runs on the content as it is, without it. The
# server keeps its data beside the game's data folder (backend_data.sh).
#
# Usage: run_with_backend.sh BUILD_DIR GAME_PROGRAM [GAME_ARGS...]
# With AFTER_GAME set (`make autoplay AUTOPLAY_CHECK=1`), the server runs in
# test mode and that command runs once the game has ended, while the server
# is still up, with BACKEND_URL and GAME_OUTPUT (the game's stdout, also
# shown) in its environment; a failure of it fails the run.
set -u

build=$1
game=$2
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)
backend="$build/apps/backend/backend"
work=$(mktemp -d "${TMPDIR:-/tmp}/game-run.XXXXXX")
data=$("$root/apps/backend/backend_data.sh" "$@")
backend_pid=""
game_pid=""

cleanup() {
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill -TERM "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [[ -n $backend_pid ]]; then
        kill -TERM "$backend_pid" 2>/dev/null
        wait "$backend_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# The terminal's Ctrl+C reaches the game itself; a stop sent to this script
# is passed on to it. Either way the game ends first, then the server.
trap ':' INT
trap '[[ -n $game_pid ]] && kill -TERM "$game_pid" 2>/dev/null' TERM HUP

content_args=()
mkdir -p "$data"
# The content server's folder: the remote files, and the level packs and
# shared content built into bundles beside them (the build's hashes go into
# the game's read-only data, as a shipped build carries them).
cp -r "$root/content" "$work/content"
cp -r "$root/content/remote" "$work/cdn"
bundles_tool="$build/apps/bundles/bundles"
if [[ -x $bundles_tool ]] && bundle_dir=$("$bundles_tool" --content "$work/content" --server-root "$work/cdn"); then
    cp "$bundle_dir/bundle_hashes.json" "$work/content/bundle_hashes.json"
else
    echo "make run: the level packs could not be built; only those already on the device play" >&2
fi
# In a session of its own, the terminal's Ctrl+C does not reach the server:
# it stays up for the game's final save and is stopped after it.
backend_args=()
[[ -n ${AFTER_GAME:-} ]] && backend_args=(--test-mode)
setsid "$backend" --port-file "$work/port" --db "$data/backend.sqlite" --content-dir "$work/cdn" \
    --store-catalog "$root/content/store/catalog.json" "${backend_args[@]}" &
backend_pid=$!
for _ in $(seq 50); do
    [[ -s $work/port ]] && break
    kill -0 "$backend_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -s $work/port ]]; then
    base="http://127.0.0.1:$(cat "$work/port")"
    sed -E -i \
        -e "s#(\"UrlGcdnPackServer\": *\")[^\"]*#\1$base/cdn/#" \
        -e "s#(\"UrlPackServer\": *\")[^\"]*#\1$base/cdn/#" \
        -e "s#(\"UrlBackendServer\": *\")[^\"]*#\1$base/web#" \
        -e "s#(\"UrlReportServer\": *\")[^\"]*#\1$base/report#" \
        "$work/content/settings/PackManagerInstaller.json"
    sed -E -i -e "s#(\"ServerUrl\": *\")[^\"]*#\1$base#" "$work/content/settings/BackendClientSettings.json"
    sed -E -i -e "s#(\"StoreUrl\": *\")[^\"]*#\1$base#" "$work/content/settings/PremiumMarketInstaller.json"
    sed -E -i -e "s#(\"AdNetworkUrl\": *\")[^\"]*#\1$base#" "$work/content/settings/AdSystemInstaller.json"
    sed -E -i -e "s#(\"ApiUrl\": *\")[^\"]*#\1$base/support#" "$work/content/settings/HelpshiftSystemInstaller.json"
    content_args=(--content "$work/content")
else
    echo "make run: the backend server did not start; the game runs without it" >&2
    kill -TERM "$backend_pid" 2>/dev/null
    wait "$backend_pid" 2>/dev/null
    backend_pid=""
fi

if [[ -n ${AFTER_GAME:-} ]]; then
    "$game" "${content_args[@]}" "$@" > >(tee "$work/game.out") &
else
    "$game" "${content_args[@]}" "$@" &
fi
game_pid=$!
status=0
while kill -0 "$game_pid" 2>/dev/null; do
    wait "$game_pid"
    status=$?
done
game_pid=""
if [[ -n ${AFTER_GAME:-} ]]; then
    if [[ -z ${base:-} ]]; then
        echo "make run: no server to check against" >&2
        exit 1
    fi
    BACKEND_URL=$base GAME_OUTPUT=$work/game.out "$AFTER_GAME" || { [[ $status -eq 0 ]] && status=1; }
fi
exit "$status"
