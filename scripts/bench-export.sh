#!/usr/bin/env bash
# Benchmark: exporting a full cart of 20 presets with `tagwell-cli export`
# (every slot checked, the set staged, swapped in and flushed), side by side
# with `cp` of the same 20 files into a fresh folder followed by `sync -f`
# on that folder. Target: the export at most 1.5 times the copy.
#   bash scripts/bench-export.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare tagwell-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
cli="$PWD/build/bin/tagwell-cli"
for slot in $(seq 20); do
  "$cli" save --set 2049="Preset $slot" --set 2003="one, two, three" --set 2000="A caption for preset $slot" \
    --set 2024=Bergen --set 2027=NOR "$work/preset$slot.xmp" >/dev/null
  "$cli" cart put "$slot" "$work/preset$slot.xmp"
done
mkdir -p "$work/card"
hyperfine --style basic --warmup 3 --runs 20 -N \
  --prepare "rm -rf $work/card/PRIVATE $work/copy" \
  "$cli export $work/card" \
  "sh -c 'mkdir -p $work/copy && cp $XDG_DATA_HOME/Vexa/TagwellData/0*/* $work/copy/ && sync -f $work/copy'"
