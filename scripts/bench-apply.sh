#!/usr/bin/env bash
# Benchmark of `tagwell-cli apply`: a 12-field preset written into
# camera-sized JPEGs (Exif, XMP and IIM at the front, 4 to 6 MB of image
# data each), fresh copies for every run, side by side in one run with:
#   - the floor: `cp` of the same files, since writing a photo anew costs
#     at least a copy of it;
#   - one exiftool process writing the same tags into the same copies from
#     an -@ argument file.
# Tagwell uses every core (one writer process each); exiftool is one
# process, as it is run. Files are written on the disk the folder is on
# (WORK, default the system's temporary folder).
#   bash scripts/bench-apply.sh              1,000 photos
#   COUNT=200 bash scripts/bench-apply.sh    fewer
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare tagwell-cli

count=${COUNT:-1000}
work=$(mktemp -d "${WORK:-${TMPDIR:-/tmp}}/bench-apply.XXXXXX")
trap 'rm -rf "$work"' EXIT
cli="$PWD/build/bin/tagwell-cli"

# The preset: twelve fields, lists among them.
"$cli" save --set 2049=Studio --set 2000="The couple at the lake" --set 2002="Wedding at the lake" \
  --set 2003="wedding, lake, 2026" --set 2008="Jane Doe" --set 2009=Photographer --set 2010="(c) 2026 Jane Doe" \
  --set 2011="Jane Doe Photography" --set 2012="Jane Doe" --set 2016=Zurich --set 2018=ZH --set 2019=Switzerland \
  --set 2020=CHE "$work/preset.xmp" >/dev/null
# The same tags for exiftool, MWG-style: XMP, IIM and Exif together.
cat > "$work/tags.args" <<'ARGS'
-overwrite_original
-q
-use
MWG
-MWG:Description=The couple at the lake
-XMP-photoshop:Headline=Wedding at the lake
-IPTC:Headline=Wedding at the lake
-MWG:Keywords=wedding
-MWG:Keywords=lake
-MWG:Keywords=2026
-MWG:Creator=Jane Doe
-XMP-photoshop:AuthorsPosition=Photographer
-IPTC:By-lineTitle=Photographer
-MWG:Copyright=(c) 2026 Jane Doe
-XMP-photoshop:Credit=Jane Doe Photography
-IPTC:Credit=Jane Doe Photography
-XMP-photoshop:Source=Jane Doe
-IPTC:Source=Jane Doe
-XMP-photoshop:City=Zurich
-IPTC:City=Zurich
-XMP-photoshop:State=ZH
-IPTC:Province-State=ZH
-XMP-photoshop:Country=Switzerland
-IPTC:Country-PrimaryLocationName=Switzerland
-XMP-iptcCore:CountryCode=CHE
-IPTC:Country-PrimaryLocationCode=CHE
ARGS

# One camera-like photo: a real picture of 4 to 6 MB of image data, with
# the metadata a camera writes.
mkdir -p "$work/source"
for i in $(seq "$count"); do
  if [ "$i" -le 3 ]; then
    side=$((2400 + i * 200))
    convert -size ${side}x$((side * 2 / 3)) plasma:fractal -quality 95 "$work/camera-$i.jpg"
    exiftool -q -overwrite_original -Make=Vexa -Model="V-1" -Artist="Camera Owner" -Copyright="Camera Owner" \
      -DateTimeOriginal="2026:12:13 10:00:00" -XMP-dc:Subject=raw -IPTC:Keywords=raw -IPTC:City=Bern \
      "$work/camera-$i.jpg"
  fi
  cp "$work/camera-$(( (i - 1) % 3 + 1 )).jpg" "$work/source/IMG_$i.JPG"
done
echo "$count photos, $(du -sh "$work/source" | cut -f1) in all, $(nproc) cores"
ls "$work"/source/*.JPG >/dev/null

fresh="bash -c 'rm -rf $work/dcim $work/copy && cp -r $work/source $work/dcim && sync'"
hyperfine --style basic --runs "${RUNS:-3}" --prepare "$fresh" -N --export-markdown "$work/table.md" \
  --command-name "cp (the floor)" "cp -r $work/dcim $work/copy" \
  --command-name "tagwell-cli apply" "$cli apply $work/preset.xmp $work/dcim" \
  --command-name "exiftool, one process" "exiftool -@ $work/tags.args $work/dcim" 2>&1 |
  grep -v '^ *Warning' || true
cat "$work/table.md"
