#!/usr/bin/env python3
"""Writes packaging/orchardine.svg, the app's icon: a ripe wheat sheaf inside a ring of four blades on a
grass-green rounded tile, drawn from the game's own art (assets/art) so it matches the game's look.
Run it again after the art changes; the build rasterises the icon into the hicolor sizes."""
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SIZE = 512


def inner(svg_file):
    """The drawing of an art file and its natural width and height."""
    text = (ROOT / svg_file).read_text()
    head = re.search(r'<svg[^>]*width="([\d.]+)px" height="([\d.]+)px"[^>]*>', text)
    body = text[head.end():text.rindex("</svg>")]
    return body, float(head.group(1)), float(head.group(2))


def main():
    wheat, ww, wh = inner("assets/art/crops/wheat.svg")
    blade, bw, bh = inner("assets/art/blades/blade_03.svg")
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}px" height="{SIZE}px" viewBox="0 0 {SIZE} {SIZE}">',
        '<rect x="16" y="16" width="480" height="480" rx="104" fill="#6CCB3F" stroke="#24662B" stroke-width="12"/>',
        '<circle cx="256" cy="262" r="176" fill="#A8E865"/>',
        '<circle cx="256" cy="262" r="150" fill="none" stroke="#48A83A" stroke-width="10" stroke-dasharray="30 22"/>',
    ]
    for k in range(4):
        angle = 45 + 90 * k
        x = 256 + 168 * math.cos(math.radians(angle))
        y = 262 + 168 * math.sin(math.radians(angle))
        s = 1.2
        parts.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle + 90:.1f}) scale({s}) '
                     f'translate({-bw / 2:.1f} {-bh / 2:.1f})">{blade}</g>')
    s = 2.9
    parts.append(f'<g transform="translate({256 - ww * s / 2:.1f} {272 - wh * s / 2:.1f}) scale({s})">{wheat}</g>')
    parts.append("</svg>")
    out = ROOT / "packaging" / "orchardine.svg"
    out.write_text("\n".join(parts) + "\n")
    print("wrote", out.relative_to(ROOT))


if __name__ == "__main__":
    main()
