#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/serve-web.sh [--bind ADDRESS] FOLDER
# Serves the browser edition's folder over HTTP (Python's http.server) on ADDRESS (default
# 127.0.0.1, this computer alone), port KORD_WEB_PORT (default 8000), and says in one line who
# can reach it there. run.sh --web builds the folder and passes its options on.
set -euo pipefail
address=127.0.0.1
while [ $# -gt 1 ]; do
    case "$1" in
        --bind) address="$2"; shift 2 ;;
        --bind=*) address="${1#--bind=}"; shift ;;
        *) echo "serve-web.sh: unknown option '$1' (only --bind ADDRESS)" >&2; exit 2 ;;
    esac
done
if [ $# -ne 1 ] || [ -z "$address" ]; then
    echo "usage: serve-web.sh [--bind ADDRESS] FOLDER" >&2
    exit 2
fi
folder="$1"
port="${KORD_WEB_PORT:-8000}"
case "$address" in
    127.*|::1|localhost) host="$address"
        reach="Only this computer can open it." ;;
    0.0.0.0|::) host="$(hostname -I 2>/dev/null | cut -d' ' -f1)"; host="${host:-THIS-COMPUTER}"
        reach="Every device that reaches this computer on any of its networks (the school network too) can open it, at http://$host:$port/ or this computer's other addresses." ;;
    *) host="$address"
        reach="Every device that reaches $address (the devices on its network) can open it." ;;
esac
case "$host" in *:*) url="http://[$host]:$port/" ;; *) url="http://$host:$port/" ;; esac
echo "Open $url in a browser (Ctrl+C stops the server)."
echo "$reach"
exec /usr/bin/python3 -m http.server --bind "$address" --directory "$folder" "$port"
