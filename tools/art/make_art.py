"""Writes every SVG of the game's art into assets/art from the drawing code in artlib/.
usage: python3 tools/art/make_art.py [only_prefix]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import ground, crops, trees, animals, characters, blades, items, buildings, ui, kit, adverts  # noqa: E402
from artlib import bossfight, boosts, economy, shop, title  # noqa: E402

MODULES = [ground, crops, trees, animals, characters, blades, items, buildings, ui, kit, adverts, bossfight, economy,
           boosts, shop, title]
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def main():
    only = sys.argv[1] if len(sys.argv) > 1 else ""
    n = 0
    for m in MODULES:
        for name, fn in m.ALL.items():
            if name.startswith(only):
                fn().save(os.path.join(OUT, name + ".svg"))
                n += 1
    print("wrote %d files" % n)
    import readme_art
    readme_art.main()


if __name__ == "__main__":
    main()
