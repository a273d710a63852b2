#!/usr/bin/env python3
"""Fills unfinished entries of a .ts file from a JSON table {"source|comment": "translation"}.

Used after `scripts/update-translations` adds new strings: the table is the reviewed
wording, the .ts file the compiled form's source."""
import json
import sys
import xml.etree.ElementTree as ET

ts_path, table_path = sys.argv[1], sys.argv[2]
table = json.load(open(table_path, encoding="utf-8"))
tree = ET.parse(ts_path)
missing = []
for message in tree.iter("message"):
    source = message.findtext("source")
    comment = message.findtext("comment") or ""
    translation = message.find("translation")
    key = f"{source}|{comment}"
    if key in table:
        translation.text = table[key]
        translation.attrib.pop("type", None)
    elif translation.get("type") == "unfinished":
        missing.append(key)
tree.write(ts_path, encoding="utf-8", xml_declaration=True)
for key in missing:
    print("untranslated:", key, file=sys.stderr)
