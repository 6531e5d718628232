#!/usr/bin/env bash
# Prints the local backend server's data folder for a game run with the
# given arguments: beside the game's data folder (--data DIR, else
# $XDG_DATA_HOME/game, else ~/.local/share/game), named after it with
# "-backend", so a clean build keeps the accounts the game signed in with.
#
# Usage: backend_data.sh [GAME_ARGS...]
set -u

data=""
while [[ $# -gt 0 ]]; do
    case $1 in
        --data=*) data=${1#--data=} ;;
        --data) [[ $# -gt 1 ]] && data=$2 && shift ;;
    esac
    shift
done
if [[ -z $data ]]; then
    if [[ ${XDG_DATA_HOME:-} == /* ]]; then
        data="$XDG_DATA_HOME/game"
    else
        data="${HOME:-.}/.local/share/game"
    fi
fi
data=${data%/}
echo "${data}-backend"
