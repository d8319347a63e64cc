#!/usr/bin/env python3
"""Checks Tagwell's translations against the source texts.

    check-translations.py LUPDATE SOURCE_DIR TS_FILE...

Extracts the texts from the sources with lupdate and fails when a shipped
translation lacks one, still marks one unfinished, keeps a text the
sources no longer have, drops or adds a placeholder (%1, %L1, %n, %Ln),
or drops a shortcut (&X) that the source text has. English, the source
language, has a file of its plural forms only (tagwell_en.ts).
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
# "&X" is a shortcut; "&&" is a literal ampersand, " & " plain text.
SHORTCUT = re.compile(r"&(?!&)(?=\w)")


def text_of(element):
    """The text of a <source> or <translation>, with <byte value="xd"/> as \\r."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), message.findtext("comment") or "")
            result[key] = message
    return result


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check(ts_path, expected):
    problems = []
    shipped = messages(ts_path)
    for key, source_message in expected.items():
        context, source, _ = key
        where = "%s: %r" % (context, source[:60])
        message = shipped.get(key)
        if message is None:
            problems.append("missing text " + where)
            continue
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            problems.append("unfinished " + where)
            continue
        forms = translation.findall("numerusform")
        texts = [text_of(form) for form in forms] if message.get("numerus") == "yes" else [text_of(translation)]
        if not texts or any(not text.strip() for text in texts):
            problems.append("empty translation " + where)
            continue
        wanted = placeholders(source)
        for text in texts:
            got = placeholders(text)
            # A plural form may leave out %n ("one photo"), never add or drop others.
            if message.get("numerus") == "yes":
                wanted_set = set(p for p in wanted if p not in ("%n", "%Ln"))
                got_set = set(p for p in got if p not in ("%n", "%Ln"))
            else:
                wanted_set, got_set = set(wanted), set(got)
            if wanted_set != got_set:
                problems.append("placeholders %s become %s in %s" % (sorted(wanted_set), sorted(got_set), where))
            if SHORTCUT.search(source) and len(SHORTCUT.findall(text)) != 1:
                problems.append("shortcut lost or doubled in %s: %r" % (where, text))
    for key in shipped:
        if key not in expected:
            problems.append("text the sources no longer have %s: %r" % (key[0], key[1][:60]))
    return problems


def main():
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        extracted = os.path.join(folder, "extracted_de.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui",
                        sources, "-ts", extracted], check=True)
        expected = messages(extracted)
    failed = False
    for ts_path in ts_files:
        wanted = expected
        if ts_path.endswith("_en.ts"):
            wanted = {key: message for key, message in expected.items() if message.get("numerus") == "yes"}
        problems = check(ts_path, wanted)
        name = os.path.basename(ts_path)
        for problem in problems:
            print("%s: %s" % (name, problem))
        print("%s: %d texts, %s" % (name, len(wanted), "complete" if not problems else "%d problems" % len(problems)))
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
