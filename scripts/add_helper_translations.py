#!/usr/bin/env python3
"""Adds to a .ts file the texts that lupdate cannot see: those passed to a file's own small
translation helper, such as

    QString text(const char* source, const char* comment = nullptr) {
      return QCoreApplication::translate("BoardMenu", source, comment);
    }

and then called as text("Stop Board") or text("Paused", "a comment") in the same file. Each
text is added under the helper's context (or revived when lupdate marked it vanished), so that
scripts/fill_translation.py fills it like any other."""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

src_dir, ts_path = pathlib.Path(sys.argv[1]), sys.argv[2]

HELPER = re.compile(
    r'QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*\w+(?:\s*,\s*const\s+char\s*\*\s*\w+(?:\s*=\s*nullptr)?)?\s*\)'
    r'\s*\{\s*return\s+QCoreApplication::translate\(\s*"([^"]+)"', re.S)
LITERAL = r'"((?:[^"\\]|\\.)*)"'


def unescape(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


found = {}  # (context, source, comment) in first-seen order
for path in sorted(src_dir.rglob("*.cpp")):
    code = path.read_text(encoding="utf-8")
    for helper in HELPER.finditer(code):
        name, context = helper.group(1), helper.group(2)
        call = re.compile(r'(?<![\w:.>])' + name + r'\(\s*' + LITERAL + r'(?:\s*,\s*' + LITERAL + r')?\s*\)')
        for each in call.finditer(code):
            found.setdefault((context, unescape(each.group(1)), unescape(each.group(2) or "")), None)

tree = ET.parse(ts_path)
root = tree.getroot()
contexts = {c.findtext("name"): c for c in root.findall("context")}
for context, source, comment in found:
    element = contexts.get(context)
    if element is None:
        element = ET.SubElement(root, "context")
        ET.SubElement(element, "name").text = context
        contexts[context] = element
    match = None
    for message in element.findall("message"):
        if message.findtext("source") == source and (message.findtext("comment") or "") == comment:
            match = message
            break
    if match is None:
        match = ET.SubElement(element, "message")
        ET.SubElement(match, "source").text = source
        if comment:
            ET.SubElement(match, "comment").text = comment
        ET.SubElement(match, "translation", {"type": "unfinished"})
    else:
        translation = match.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            translation.set("type", "unfinished")
# Laid out as lupdate lays out its own: contexts at the left margin, messages four spaces in.
for context in root.findall("context"):
    ET.indent(context, space="    ")
    context.tail = "\n"
root.text = "\n"
tree.write(ts_path, encoding="utf-8", xml_declaration=True)
