#!/usr/bin/env bash
# scripts/library-graph lists every library after the libraries it links, and
# scripts/check-architecture-graph accepts a document whose graph block is that output and
# refuses one whose block is stale or missing.
set -euo pipefail
scripts="$1"
graph=$("$scripts/library-graph")
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# Lowest first: each linked library is listed on an earlier line.
seen=" "
while read -r library _ links; do
  for linked in $links; do
    [[ "$linked" == "(nothing)" || "$seen" == *" $linked "* ]] || {
      echo "library-graph lists $library before $linked, which it links" >&2
      exit 1
    }
  done
  seen+="$library "
done <<<"$graph"
[[ "$seen" == *" platform "* && "$seen" == *" app "* ]] || { echo "library-graph misses libraries: $seen" >&2; exit 1; }

document() {  # the graph block holding $1, between prose
  printf 'Intro.\n\n<!-- library-graph:begin -->\n```\n%s\n```\n<!-- library-graph:end -->\n\nMore.\n' "$1"
}
expect() {  # expect pass|fail DOCUMENT-TEXT
  document "$2" >"$folder/doc.md"
  if "$scripts/check-architecture-graph" "$folder/doc.md" 2>"$folder/log"; then status=pass; else status=fail; fi
  [[ "$status" == "$1" ]] || { echo "expected $1 for:" >&2; cat "$folder/doc.md" "$folder/log" >&2; exit 1; }
}
expect pass "$graph"
expect fail "$(sed '$d' <<<"$graph")"                      # a library left out
expect fail "$(sed '2s/ platform$/ platform gone/' <<<"$graph")"  # a link that is not built
grep -q "scripts/library-graph" "$folder/log" || { echo "the failure names no fix" >&2; exit 1; }
printf 'No graph here.\n' >"$folder/doc.md"
! "$scripts/check-architecture-graph" "$folder/doc.md" 2>/dev/null || { echo "a document without markers passed" >&2; exit 1; }
