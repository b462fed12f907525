"""Checks every SVG under a folder: parses as XML, has width/height in px and a viewBox,
uses only palette colours and only the elements nanosvg renders."""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib.palette import all_colours  # noqa: E402

ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline",
           "polygon", "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTR = {"style", "filter", "mask", "clip-path", "href", "{http://www.w3.org/1999/xlink}href"}
NAME = re.compile(r"^[a-z0-9_]+\.svg$")


def check(path, palette):
    errs = []
    if not NAME.match(os.path.basename(path)):
        errs.append("name is not lower_snake_case")
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["xml: %s" % e]
    for a in ("width", "height", "viewBox"):
        if a not in root.attrib:
            errs.append("missing " + a)
    if not root.attrib.get("width", "").endswith("px"):
        errs.append("width not in px")
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            errs.append("element <%s>" % tag)
        if tag in ("linearGradient", "radialGradient") and el.attrib.get("gradientUnits") != "userSpaceOnUse":
            for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                if k in el.attrib and not el.attrib[k].endswith("%"):
                    errs.append("gradient %s must be a percentage (nanosvg ignores bare fractions)" % k)
        for k, v in el.attrib.items():
            if k in FORBIDDEN_ATTR:
                errs.append("attribute %s" % k)
            for col in re.findall(r"#[0-9A-Fa-f]{6}\b", v):
                if col.upper() not in palette:
                    errs.append("colour %s not in palette" % col)
            if "url(" in v and not re.fullmatch(r"url\(#[A-Za-z0-9_]+\)", v):
                errs.append("external reference %s" % v)
    return errs


def main(folder):
    palette = all_colours()
    bad = 0
    n = 0
    for d, _, files in os.walk(folder):
        for fn in sorted(files):
            if not fn.endswith(".svg"):
                continue
            n += 1
            p = os.path.join(d, fn)
            for e in check(p, palette):
                print("%s: %s" % (p, e))
                bad += 1
    print("checked %d svg files, %d problems" % (n, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
