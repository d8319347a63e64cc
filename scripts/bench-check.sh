#!/usr/bin/env bash
# Benchmark: `tagwell-cli check` of a preset against a card's worth of test
# shots (1,000 small JPEGs written by exiftool), side by side with exiftool
# reading the same XMP and IPTC in one process. Then the checker's peak
# memory for 100 and for 1,000 photos, which should stay flat.
#   bash scripts/bench-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare tagwell-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$PWD/build/bin/tagwell-cli"
"$cli" save --set 2049=Studio --set 2002="Test shot" --set 2003="one, two" --set 2016=Bergen \
  --set 2008="Jane Doe" "$work/preset.xmp" >/dev/null
for count in 100 1000; do
  mkdir -p "$work/dcim$count"
  for i in $(seq "$count"); do cp tests/data/blank.jpg "$work/dcim$count/IMG_$i.jpg"; done
  exiftool -q -overwrite_original -XMP-photoshop:Headline="Test shot" -XMP-dc:Subject=one -XMP-dc:Subject=two \
    -IPTC:City=Bergen -IPTC:By-line="Jane Doe" "$work/dcim$count" >/dev/null
done

hyperfine --style basic --warmup 1 --runs 5 -N -i \
  "$cli check $work/preset.xmp $work/dcim1000" \
  "exiftool -q -j -XMP:all -IPTC:all $work/dcim1000"

for count in 100 1000; do
  /usr/bin/time -f "peak memory with $count photos: %M KiB" "$cli" check "$work/preset.xmp" "$work/dcim$count" >/dev/null || true
done
