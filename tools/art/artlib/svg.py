"""Tiny SVG writer limited to what nanosvg renders: basic shapes, paths,
groups with transforms, fills, strokes and linear/radial gradients."""
import math
import os

from .palette import SHADOW, SHADOW_OPACITY

LW = 4  # outline width at natural size for 100 px objects


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _style(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                 % (stroke, f(sw if sw is not None else LW)))
    if opacity is not None:
        a.append('fill-opacity="%s"' % f(opacity))
        if stroke:
            a.append('stroke-opacity="%s"' % f(opacity))
    if extra:
        a.append(extra)
    return " ".join(a)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    def add(self, s):
        self.body.append(s)
        return self

    # shapes -------------------------------------------------------------
    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, opacity=None):
        return self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), _style(fill, stroke, sw, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None):
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                        % (f(cx), f(cy), f(rx), f(ry), _style(fill, stroke, sw, opacity)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=None, opacity=None):
        r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
        return self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                        % (f(x), f(y), f(w), f(h), r, _style(fill, stroke, sw, opacity)))

    def path(self, d, fill=None, stroke=None, sw=None, opacity=None):
        return self.add('<path d="%s" %s/>' % (d, _style(fill, stroke, sw, opacity)))

    def poly(self, pts, fill=None, stroke=None, sw=None, opacity=None, closed=True):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        tag = "polygon" if closed else "polyline"
        return self.add('<%s points="%s" %s/>' % (tag, p, _style(fill, stroke, sw, opacity)))

    def line(self, x1, y1, x2, y2, stroke, sw=None, opacity=None):
        return self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
                        % (f(x1), f(y1), f(x2), f(y2), _style(None, stroke, sw, opacity)))

    def shadow(self, cx, cy, rx, ry):
        return self.ellipse(cx, cy, rx, ry, fill=SHADOW, opacity=SHADOW_OPACITY)

    # groups --------------------------------------------------------------
    def group(self, transform):
        self.add('<g transform="%s">' % transform)
        return self

    def end(self):
        return self.add("</g>")

    # gradients -----------------------------------------------------------
    def _gid_next(self):
        self._gid += 1
        return "g%d" % self._gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._gid_next()
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), col, f(a))
                     for o, col, a in _stops(stops))
        # nanosvg reads bounding-box gradient coordinates only as percentages
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                         % (gid, f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100), st))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._gid_next()
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), col, f(a))
                     for o, col, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>'
                         % (gid, f(cx * 100), f(cy * 100), f(r * 100), st))
        return "url(#%s)" % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %s %s">'
                % (round(self.w), round(self.h), f(self.w), f(self.h)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def reg_pts(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def arc_d(cx, cy, r, a0, a1):
    """Open arc path from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))
