#!/usr/bin/env bash
# Benchmark of `tagwell-cli check` over camera-sized JPEGs (Exif, XMP and
# IIM in the first 64 KiB, 2 to 6 MB each, half of them matching the
# preset), side by side in one run with:
#   - the floor: a small program that opens each file and reads its first
#     64 KiB, as the check must at least do;
#   - exiftool -j -XMP:all -IPTC:all over the folder in one process;
#   - exiv2 -px -pi over the same files in one process (the exiv2 command
#     is installed for this benchmark only);
#   - the Check Photos window over the same folder.
# Cold runs drop the page cache before each run (root only). Then peak
# memory of `check --json` at 1,000, 10,000 and (with BIG=1) 100,000 photos.
#   bash scripts/bench-check.sh            1,000 and 10,000 photos
#   BIG=1 bash scripts/bench-check.sh      and peak memory at 100,000
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/bench-common.sh
bench_prepare tagwell-cli
cmake --build --preset default --target check-window-bench >/dev/null
command -v exiv2 >/dev/null || apt-get install -y -qq exiv2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$PWD/build/bin/tagwell-cli"
window="$PWD/build/tests/check-window-bench"

# The floor program.
cat > "$work/floor.c" <<'C'
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>
static char buffer[65536];
static void walk(const char* folder)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return;
    struct dirent* entry;
    char path[4096];
    while ((entry = readdir(dir))) {
        if (entry->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
        if (entry->d_type == DT_DIR) {
            walk(path);
            continue;
        }
        int fd = open(path, O_RDONLY);
        if (fd >= 0) {
            if (pread(fd, buffer, sizeof buffer, 0) < 0)
                perror(path);
            close(fd);
        }
    }
    closedir(dir);
}
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        walk(argv[i]);
    return 0;
}
C
cc -O2 -o "$work/floor" "$work/floor.c"

# One camera-like photo of each kind, then copies with a sparse tail: the
# image data is never read by any of the programs compared.
"$cli" save --set 2049=Studio --set 2002="Test shot" --set 2003="one, two" --set 2016=Bergen \
  --set 2008="Jane Doe" "$work/preset.xmp" >/dev/null
head -c 40000 /dev/urandom | base64 -w0 > "$work/notes.txt"
for kind in match other; do
  cp tests/data/blank.jpg "$work/$kind.jpg"
  headline="Test shot"; [ $kind = other ] && headline="Another shot"
  exiftool -q -overwrite_original -Make=Vexa -Model="V-1" -Artist="Jane Doe" -Copyright="(c) Jane Doe" \
    -DateTimeOriginal="2026:12:13 10:00:00" "-UserComment<=$work/notes.txt" \
    -XMP-photoshop:Headline="$headline" -XMP-dc:Subject=one -XMP-dc:Subject=two -XMP-dc:Creator="Jane Doe" \
    -IPTC:City=Bergen -IPTC:By-line="Jane Doe" -IPTC:Headline="$headline" "$work/$kind.jpg"
done
make_photos() {  # COUNT FOLDER
  mkdir -p "$2"
  for i in $(seq "$1"); do
    local kind=match; [ $((i % 2)) -eq 0 ] && kind=other
    cp "$work/$kind.jpg" "$2/IMG_$i.JPG"
    truncate -s $(( (2 + i % 5) * 1000000 )) "$2/IMG_$i.JPG"
  done
}
make_photos 1000 "$work/dcim1000"
make_photos 10000 "$work/dcim10000"
ls "$work"/dcim1000/*.JPG > "$work/list1000"

drop="sync; echo 3 > /proc/sys/vm/drop_caches"
for count in 1000 10000; do
  dcim="$work/dcim$count"
  echo "== $count photos, warm cache"
  hyperfine --style basic --warmup 1 --runs 5 -N -i \
    "$work/floor $dcim" \
    "$cli check --jobs 1 $work/preset.xmp $dcim" \
    "$cli check $work/preset.xmp $dcim"
  if [ "$(id -u)" -eq 0 ]; then
    echo "== $count photos, cold cache"
    hyperfine --style basic --runs 5 -i --prepare "$drop" \
      "$work/floor $dcim" \
      "$cli check $work/preset.xmp $dcim"
  fi
done

echo "== 1000 photos against exiftool, exiv2 and the window"
hyperfine --style basic --warmup 1 --runs 5 -i \
  "$cli check $work/preset.xmp $work/dcim1000" \
  "exiftool -q -j -XMP:all -IPTC:all $work/dcim1000" \
  "xargs -a $work/list1000 exiv2 -q -px -pi" \
  "env QT_QPA_PLATFORM=offscreen $window $work/preset.xmp $work/dcim1000"

for count in 1000 10000; do
  /usr/bin/time -f "peak memory of check --json with $count photos: %M KiB" \
    "$cli" check --json "$work/preset.xmp" "$work/dcim$count" >/dev/null || true
done
if [ -n "${BIG:-}" ]; then
  mkdir -p "$work/dcim100000"
  for i in $(seq 100000); do ln "$work/match.jpg" "$work/dcim100000/IMG_$i.JPG"; done
  /usr/bin/time -f "peak memory of check --json with 100000 photos: %M KiB" \
    "$cli" check --json "$work/preset.xmp" "$work/dcim100000" >/dev/null || true
fi
