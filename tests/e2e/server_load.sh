#!/usr/bin/env bash
# The game server under load: 13 bursts of 200 clients that connect at once and
# send one signed request each are all answered (no connection reset), and 70
# clients that ask for the largest cloud save the server keeps and never read
# their replies neither slow the others (a request every half second is answered
# within a second) nor make the server's memory grow with what they hold; they
# lose their connections after the send timeout. Prints the figures.
set -euo pipefail
airline="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"

salt=loadtestsaltabc
# Under the address sanitizer freed memory waits in a quarantine; keep it small so
# that the figures show what the server holds.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
start_server --salt "$salt" --send-timeout 3
port="$(sed 's|http://127.0.0.1:\([0-9]*\)/.*|\1|' <<<"$url")"

python3 - "$port" "$salt" "$pid" <<'PY' || fail "the server did not hold under load" "$work/server.err"
import hashlib, json, os, socket, sys, threading, time, urllib.parse

port, salt, pid = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
BURSTS, CLIENTS, SLOW = 13, 200, 70
# The largest cloud save the server keeps: 8 MiB in all, at most 4 MiB a text.
SAVE = ("A" * (4 << 20), "A" * ((4 << 20) - 2), "AA")
SEND_TIMEOUT = 3.0

def body(fields):
    signed = "&".join(f"{k}={v}" for k, v in sorted(fields, key=lambda f: f[0].encode())) + salt
    fields = fields + [("signv", hashlib.md5(signed.encode()).hexdigest())]
    return urllib.parse.urlencode(fields, safe="-_.~").encode()

def request(action, fields):
    b = body(fields)
    return (f"POST /air/server/{action} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
            f"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {len(b)}\r\n\r\n").encode() + b

def exchange(data, timeout=60):
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(data)
        out = b""
        while True:
            chunk = s.recv(1 << 20)
            if not chunk:
                return out
            out += chunk

def reply_json(raw):
    return json.loads(raw.split(b"\r\n\r\n", 1)[1])

def rss_kb(field):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith(field):
            return int(line.split()[1])
    return 0

credential = os.urandom(32).hex()
login = reply_json(exchange(request("tryLogin", [("channel", "0"), ("platformUid", "load-device"),
                                                 ("platformType", "0"), ("os", "1"), ("credential", credential)])))
session = login["sessionId"]
stored = reply_json(exchange(request("saveChunk", [("bin1", SAVE[0]), ("bin2", SAVE[1]), ("bin3", SAVE[2]),
                                                   ("openId", "load-cloud"), ("sessionId", session)])))
assert stored["code"] == 200, stored
rss_start = rss_kb("VmRSS")

# Bursts: every client connects at once and sends one signed request.
version = request("getVersion", [("channel", "0")])
resets = failures = answered = 0
lock = threading.Lock()
burst_seconds = []
def one():
    global resets, failures, answered
    try:
        ok = exchange(version).startswith(b"HTTP/1.1 200")
        with lock:
            answered += ok
            failures += not ok
    except ConnectionResetError:
        with lock:
            resets += 1
    except OSError:
        with lock:
            failures += 1
for _ in range(BURSTS):
    threads = [threading.Thread(target=one) for _ in range(CLIENTS)]
    start = time.monotonic()
    for t in threads: t.start()
    for t in threads: t.join()
    burst_seconds.append(time.monotonic() - start)

# Slow readers: a receive buffer far smaller than the reply, and never a read.
ask = request("getChunk", [("openId", "load-cloud"), ("sessionId", session)])
slow = []
for _ in range(SLOW):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.connect(("127.0.0.1", port))
    s.sendall(ask)
    slow.append(s)
def has_data(s):
    try:
        return len(s.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT)) > 0
    except BlockingIOError:
        return False
    except OSError:
        return True  # already ended
held_since = time.monotonic()
latencies, rss_peak = [], 0
# A request every half second, until every slow reader's reply is on its way and for
# at least as long as the send timeout.
while (time.monotonic() - held_since < SEND_TIMEOUT or not all(has_data(s) for s in slow)) and \
        time.monotonic() - held_since < 120:
    asked = time.monotonic()
    ok = exchange(version, timeout=5).startswith(b"HTTP/1.1 200")
    latencies.append(time.monotonic() - asked if ok else 99.0)
    rss_peak = max(rss_peak, rss_kb("VmRSS"))
    time.sleep(max(0.0, 0.5 - (time.monotonic() - asked)))
# Past the send timeout each slow reader's connection has ended short of its reply.
time.sleep(SEND_TIMEOUT + 1.5)
reply_size = sum(len(x) for x in SAVE)
closed = 0
for s in slow:
    s.setblocking(False)
    got, ended = 0, False
    try:
        while True:
            chunk = s.recv(1 << 20)
            if not chunk:
                ended = True
                break
            got += len(chunk)
    except ConnectionResetError:
        ended = True
    except BlockingIOError:
        pass
    closed += ended and got < reply_size
    s.close()
after = exchange(version).startswith(b"HTTP/1.1 200")

total = BURSTS * CLIENTS
print(f"bursts: {BURSTS} x {CLIENTS} signed requests: {answered} answered, {resets} reset, {failures} failed; "
      f"slowest burst {max(burst_seconds):.2f} s")
print(f"slow readers: {SLOW} on a {reply_size >> 20} MiB reply; {len(latencies)} requests meanwhile, "
      f"slowest {max(latencies):.3f} s; {closed} of {SLOW} closed after the {SEND_TIMEOUT:.0f} s send timeout")
print(f"server memory: {rss_start // 1024} MiB before, at most {rss_peak // 1024} MiB with the slow readers "
      f"(they would hold {SLOW * reply_size >> 20} MiB), peak of the run {rss_kb('VmHWM') // 1024} MiB")
problems = []
if answered != total or resets: problems.append("a burst was not all answered")
if max(latencies) >= 1.0: problems.append("a request waited a second or more behind the slow readers")
if closed != SLOW: problems.append("a slow reader kept its connection past the send timeout")
if rss_peak - rss_start > (SLOW * reply_size >> 10) // 2:
    problems.append("the server's memory grew with what the slow readers hold")
if not after: problems.append("the server did not answer after the load")
for p in problems: print(p)
sys.exit(1 if problems else 0)
PY
echo "ok"
