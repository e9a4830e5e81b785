#!/usr/bin/env bash
# The demo on a machine without a display: every TCP socket on which the X server of
# scripts/vnc listens is on the loopback (its VNC port among them), and the host runs
# on that server (it saves a picture of the module's screen).
#   demo_vnc.sh PROJECT_ROOT HOST_PROGRAM
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  host=$2 shot=$3
  inodes=$(for fd in /proc/"$COMPRAS_VNC_PID"/fd/*; do readlink "$fd" || true; done |
           sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
  ports=()
  for table in /proc/net/tcp /proc/net/tcp6; do
    [ -r "$table" ] || continue
    while read -r _ local _ state _ _ _ _ _ inode _; do
      [ "$state" = 0A ] || continue                 # LISTEN
      grep -qx "$inode" <<<"$inodes" || continue    # a socket of the X server
      address=${local%:*}
      case "$address" in
        ??????7F | 0000000000000000FFFF0000??????7F | 00000000000000000000000001000000) ;;  # 127.x, ::ffff:127.x, ::1
        *) echo "FAIL: the X server listens on $local (not the loopback)" >&2; exit 1 ;;
      esac
      ports+=($((16#${local##*:})))
    done < <(tail -n +2 "$table")
  done
  [[ " ${ports[*]} " == *" $COMPRAS_VNC_PORT "* ]] ||
    { echo "FAIL: nothing listens on the VNC port $COMPRAS_VNC_PORT (ports: ${ports[*]:-none})" >&2; exit 1; }
  echo "PASS: the X server listens on the loopback only (ports ${ports[*]})"
  "$host" --screenshot "$shot/tela"
  [ -s "$shot/tela-1.png" ] || { echo "FAIL: the host saved no picture of the module's screen" >&2; exit 1; }
  echo "PASS: the host runs on the X server"
  exit 0
fi

root=$1 host=$2
# shellcheck disable=SC1091
. "$QUIRA_PG_DIR/secrets.env"
export QUIRA_ROLE_PASSWORD
unset DISPLAY WAYLAND_DISPLAY
shot=$(mktemp -d)
trap 'rm -rf "$shot"' EXIT
"$root/scripts/vnc" bash "$0" --inside "$host" "$shot"
