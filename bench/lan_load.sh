#!/usr/bin/env bash
# Load on the LAN remote: requests per second and latency of GET / (the control page) and
# GET /frame.png (the board picture) from wrk on 127.0.0.1, against a private sign served by
# lumivane-lan-host with the rate limit lifted. Each run is bounded in time.
#
#   bench/lan_load.sh [BUILD_DIR] [SECONDS]     (default build/release, 10 s per path)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
host_tool=$build/bin/lumivane-lan-host
[[ -x "$host_tool" ]] || { echo "no $host_tool: build the release tree first (scripts/run builds it)" >&2; exit 2; }
command -v wrk >/dev/null || { echo "wrk is missing: run scripts/setup-dependencies" >&2; exit 2; }

output=$(mktemp)
"$host_tool" --no-rate-limit >"$output" &
host_pid=$!
trap 'kill "$host_pid" 2>/dev/null || true; rm -f "$output"' EXIT
for _ in $(seq 100); do
  base=$(grep -m1 '^http://127.0.0.1:' "$output" || true)
  [[ -n "$base" ]] && break
  sleep 0.1
done
[[ -n "$base" ]] || { echo "the host did not start listening" >&2; exit 1; }

for path in / /frame.png; do
  echo "== GET $path for ${seconds}s"
  timeout $((seconds + 30)) wrk --threads 2 --connections 8 --duration "${seconds}s" --timeout 5s --latency "$base$path" \
    | grep -E 'Requests/sec|Latency|50%|99%|requests in|Non-2xx|Socket errors'
done
