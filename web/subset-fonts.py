#!/usr/bin/python3
"""Packs the page's fonts: subset-fonts.py ASSETS OUT.

Each family the language table names is cut down to the characters of the game's texts (plus
printable ASCII and Latin-1, for numbers and names typed at run time), and OUT/fonts.json names
the file of each family. The whole CJK collections would be most of the download otherwise.
"""
import json
import subprocess
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

assets, out = Path(sys.argv[1]), Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)

chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x180)}
chars |= set("…–—‘’“”•×÷→←↑↓✓✔★☆♥")


def collect(value):
    if isinstance(value, str):
        chars.update(value)
    elif isinstance(value, dict):
        for v in value.values():
            collect(v)
    elif isinstance(value, list):
        for v in value:
            collect(v)


for f in sorted(assets.rglob("*.json")):
    collect(json.loads(f.read_text(encoding="utf-8")))
text = "".join(sorted(chars))

languages = json.loads((assets / "i18n" / "languages.json").read_text(encoding="utf-8"))
families = list(languages.get("fallbackFonts", []))
for lang in languages["languages"]:
    families += lang.get("fonts", [])
families = list(dict.fromkeys(families))

table = {}
for family in families:
    match = subprocess.run(["fc-match", "-f", "%{file}|%{index}|%{family}", family + ":style=Regular"],
                           capture_output=True, text=True, check=True).stdout
    path, index, names = match.split("|", 2)
    if family.lower() not in [n.lower() for n in names.split(",")]:
        print(f"subset-fonts: {family} is not installed", file=sys.stderr)
        continue
    name = family.replace(" ", "") + (".otf" if path.endswith((".otf", ".ttc")) else ".ttf")
    target = out / name
    src = Path(path)
    if not target.exists() or target.stat().st_mtime < max(src.stat().st_mtime, Path(__file__).stat().st_mtime):
        font = TTCollection(path).fonts[int(index)] if path.endswith(".ttc") else TTFont(path)
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.save(target)
    table[family] = {"file": name, "index": 0}

(out / "fonts.json").write_text(json.dumps(table, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
