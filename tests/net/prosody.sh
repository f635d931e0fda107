#!/usr/bin/env bash
# A private XMPP server for the tests: `prosody.sh start DIR` makes DIR (a self-signed
# certificate for yomba.test and conference.yomba.test, a free c2s port on 127.0.0.1, rooms
# archived by default, stream management, the test accounts) and starts the server in the
# background; `prosody.sh stop DIR` stops it by its PID; `prosody.sh restart DIR` starts it
# again as it was made, on the same port. What the tests need is in DIR/env:
#   port=PORT domain=yomba.test muc=conference.yomba.test ca=DIR/ca.pem
#   (DIR/other-ca.pem: an authority that did not sign the server's certificate)
#   and one password file per account: DIR/NAME.password
# Where the server cannot run, start writes the reason to DIR/skip and still succeeds, so that
# the tests skip with that reason. Prosody refuses to run as root: as root it runs as the
# prosody user, else as the user who starts it.
set -uo pipefail

accounts=(alice bob carol dave erin frank stranger)
domain=yomba.test
muc=conference.yomba.test

usage() { echo "usage: $0 start|stop|restart DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
cmd=$1
dir=$2
[ "$cmd" = start ] && mkdir -p "$dir"
dir=$(cd "$dir" 2>/dev/null && pwd) || { echo "prosody.sh: no folder $2" >&2; exit 2; }

stop() {
  if [ -f "$dir/server.pid" ]; then
    pid=$(cat "$dir/server.pid")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
    fi
    rm -f "$dir/server.pid"
  fi
}

skip() {
  echo "$*" >"$dir/skip"
  echo "prosody.sh: the test server does not run: $*" >&2
  exit 0
}

# Starts the server made in DIR in the background; ready once its port answers.
launch() {
  "${runas[@]}" prosody --config "$dir/prosody.cfg.lua" -F >>"$dir/prosody.out" 2>&1 &
  echo $! >"$dir/server.pid"
  for _ in $(seq 100); do
    if ! kill -0 "$(cat "$dir/server.pid")" 2>/dev/null; then
      rm -f "$dir/server.pid"
      skip "prosody stopped at once (see $dir/prosody.out and $dir/data/prosody.log)"
    fi
    if python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null; then
      printf 'port=%s\ndomain=%s\nmuc=%s\nca=%s\n' "$port" "$domain" "$muc" "$dir/ca.pem" >"$dir/env"
      exit 0
    fi
    sleep 0.1
  done
  stop
  skip "prosody did not open port $port"
}

runas=()
if [ "$(id -u)" -eq 0 ]; then
  id prosody >/dev/null 2>&1 || skip "there is no prosody user to run the server as"
  runas=(setpriv --reuid=prosody --regid=prosody --init-groups --)
fi

case "$cmd" in
  stop) stop; exit 0 ;;
  restart)
    # The same server on the same port, its sessions gone (as after a crash of the server).
    stop
    port=$(sed -n 's/^port=//p' "$dir/env")
    launch
    ;;
  start) ;;
  *) usage ;;
esac

stop
rm -rf "$dir/data" "$dir/skip" "$dir/env" "$dir"/*.password "$dir/prosody.log"

command -v prosody >/dev/null && command -v prosodyctl >/dev/null || skip "prosody is not installed"
command -v openssl >/dev/null || skip "openssl is not installed"

# The certificate, valid for both names, is its own authority: the tests trust it as caFile.
openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=$domain" \
  -addext "subjectAltName=DNS:$domain,DNS:$muc" -keyout "$dir/key.pem" -out "$dir/ca.pem" \
  >/dev/null 2>&1 || skip "openssl could not make a certificate"

# A second authority that signed nothing of the server's: trusting it alone must not do.
openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=$domain" \
  -addext "subjectAltName=DNS:$domain" -keyout "$dir/other-key.pem" -out "$dir/other-ca.pem" \
  >/dev/null 2>&1 || skip "openssl could not make a certificate"

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' 2>/dev/null) \
  || skip "no free port found (python3 missing?)"

mkdir -p "$dir/data"
cat >"$dir/prosody.cfg.lua" <<CFG
pidfile = "$dir/data/prosody.pid"
data_path = "$dir/data"
log = { info = "$dir/data/prosody.log" }
plugin_paths = {}
modules_enabled = { "disco"; "roster"; "saslauth"; "tls"; "smacks"; "ping"; "posix" }
modules_disabled = { "s2s"; "offline" }
interfaces = { "127.0.0.1" }
c2s_ports = { $port }
c2s_direct_tls_ports = {}
s2s_ports = {}
http_ports = {}
https_ports = {}
c2s_require_encryption = true
authentication = "internal_hashed"
storage = "internal"
limits = {}
certificates = "$dir"
ssl = { certificate = "$dir/ca.pem"; key = "$dir/key.pem" }
-- Every room archived unless its owner turns it off; a long hibernation so a dropped test
-- client always finds its session.
smacks_hibernation_time = 600
-- A move is a small stanza broadcast at once: Nagle's algorithm would hold each until the
-- client's delayed acknowledgement of the one before.
network_settings = { nagle = false }

VirtualHost "$domain"
  ssl = { certificate = "$dir/ca.pem"; key = "$dir/key.pem" }

Component "$muc" "muc"
  modules_enabled = { "muc_mam" }
  muc_log_by_default = true
  muc_log_all_rooms = false
  muc_room_default_persistent = false
  ssl = { certificate = "$dir/ca.pem"; key = "$dir/key.pem" }
CFG

chmod -R a+rX "$dir"
chmod 0644 "$dir/key.pem"
if [ ${#runas[@]} -gt 0 ]; then
  chown -R prosody: "$dir/data" || skip "cannot give the data folder to the prosody user"
fi

"${runas[@]}" test -r "$dir/prosody.cfg.lua" \
  || skip "the prosody user cannot read $dir (a parent folder is closed to it)"

for name in "${accounts[@]}"; do
  password="pw-$name-$RANDOM$RANDOM"
  printf '%s' "$password" >"$dir/$name.password"
  "${runas[@]}" prosodyctl --config "$dir/prosody.cfg.lua" register "$name" "$domain" "$password" \
    >>"$dir/prosodyctl.log" 2>&1 || skip "prosodyctl could not register $name (see $dir/prosodyctl.log)"
done

launch
