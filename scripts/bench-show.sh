#!/usr/bin/env bash
# Benchmark: `tagwell-cli show` on photos of 1 MB and 300 MB whose XMP sits
# at the start, side by side with `exiftool -XMP:all` on the same files.
# Reading a photo's XMP should cost the same whatever the photo's size.
#   bash scripts/bench-show.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare tagwell-cli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/jpeg/tagged.jpg "$work/small.jpg"
cp tests/fuzz/corpus/tiff/tagged.tif "$work/small.tif"
cp tests/fuzz/corpus/raw/tagged.dng "$work/small.dng"
for kind in jpg tif dng; do
  cp "$work/small.$kind" "$work/large.$kind"
  # The image data that follows the metadata: 1 MB and 300 MB in all.
  truncate -s 1M "$work/small.$kind"
  truncate -s 300M "$work/large.$kind"
done

cli="$PWD/build/bin/tagwell-cli"
for kind in jpg tif dng; do
  hyperfine --style basic --warmup 2 --runs 10 -N \
    "$cli show $work/small.$kind" "$cli show $work/large.$kind" \
    "exiftool -XMP:all $work/small.$kind" "exiftool -XMP:all $work/large.$kind"
done
