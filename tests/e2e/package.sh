#!/usr/bin/env bash
# Checks what installs: the desktop file and AppStream data validate, and the
# Debian package built by cpack holds working programs.
#   package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
linux="$source_dir/Applications/resources/linux"

desktop-file-validate "$linux/tagwell.desktop"
appstreamcli validate --no-net --pedantic "$linux/io.github.tagwell.Tagwell.metainfo.xml"
xmllint --noout "$linux/tagwell-mime.xml" 2>/dev/null || python3 -c "import sys,xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" "$linux/tagwell-mime.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/tagwell_*.deb)
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//' > "$work/depends"
grep -q '^libqt6widgets6' "$work/depends"
grep -q '^libexempi' "$work/depends"
dpkg-deb -x "$deb" "$work/root"
for path in usr/bin/tagwell usr/bin/tagwell-cli usr/libexec/tagwell/tagwell-reader usr/share/tagwell/Version.plist usr/share/tagwell/License.html usr/share/tagwell/LicenseAgreement.html usr/share/tagwell/help/index.html usr/share/tagwell/translations/tagwell_de.qm usr/share/tagwell/translations/tagwell_ja.qm usr/share/tagwell/translations/tagwell_en.qm \
            usr/share/applications/tagwell.desktop usr/share/man/man1/tagwell-cli.1 \
            usr/share/icons/hicolor/scalable/apps/tagwell.svg usr/share/mime/packages/tagwell.xml; do
  [ -e "$work/root/$path" ] || { echo "missing from the package: $path"; exit 1; }
done
"$work/root/usr/bin/tagwell-cli" --version | grep -q '^tagwell-cli '
"$work/root/usr/bin/tagwell" --version | grep -q '^Tagwell '
# The packaged programs find their translations.
# (Read whole first: grep -q leaving early would end the writer with SIGPIPE.)
german=$(LANGUAGE=de "$work/root/usr/bin/tagwell-cli" --help)
grep -q '^Liest und schreibt Tagwell-Vorgaben' <<<"$german"
japanese=$(LANGUAGE=ja "$work/root/usr/bin/tagwell-cli" --help)
grep -q 'プリセット' <<<"$japanese"
# The packaged command finds the packaged reader for a photo.
shown=$("$work/root/usr/bin/tagwell-cli" show "$source_dir/tests/data/blank.jpg" 2>&1 || true)
grep -q 'It holds no XMP metadata.' <<<"$shown" || { echo "the packaged reader: $shown"; exit 1; }
# The packaged program finds its resources beside it and shows its window.
XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen TAGWELL_RESOURCE_DIR=$work/none \
  timeout 5 "$work/root/usr/bin/tagwell" >/dev/null 2>&1 || [ $? -eq 124 ]
echo "package $(basename "$deb") checked"
