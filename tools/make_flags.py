#!/usr/bin/env python3
"""Writes the national flags of content/sprites/flags: a flat SVG and its sprite asset per country.

Each flag is drawn at 60x40 from plain shapes, simplified where the real one has fine detail, so that it
reads at the size of a leaderboard row. Run from the repository root; the output is committed.
"""

import math
import pathlib

W, H = 60, 40
OUT = pathlib.Path("content/sprites/flags")


def rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def hstripes(*colours):
    h = H / len(colours)
    return "".join(rect(0, i * h, W, h + 0.01, c) for i, c in enumerate(colours))


def vstripes(*colours):
    w = W / len(colours)
    return "".join(rect(i * w, 0, w + 0.01, H, c) for i, c in enumerate(colours))


def star(cx, cy, r, fill, points=5):
    inner = r * 0.4
    coords = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        rr = r if i % 2 == 0 else inner
        coords.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(coords)}" fill="{fill}"/>'


def nordic(field, cross, inner=None):
    parts = [rect(0, 0, W, H, field), rect(16, 0, 8, H, cross), rect(0, 16, W, 8, cross)]
    if inner:
        parts += [rect(18, 0, 4, H, inner), rect(0, 18, W, 4, inner)]
    return "".join(parts)


def us():
    parts = [hstripes(*(["#b22234", "#ffffff"] * 6 + ["#b22234"]))]
    parts.append(rect(0, 0, 26, 21.5, "#3c3b6e"))
    for row in range(5):
        for col in range(6 if row % 2 == 0 else 5):
            x = 2.5 + col * 4.2 + (2.1 if row % 2 else 0)
            parts.append(star(x, 2.5 + row * 4.1, 1.3, "#ffffff"))
    return "".join(parts)


def gb():
    blue, red, white = "#012169", "#c8102e", "#ffffff"
    d = f"M0,0 L{W},{H} M{W},0 L0,{H}"
    return (rect(0, 0, W, H, blue) + f'<path d="{d}" stroke="{white}" stroke-width="8"/>' +
            f'<path d="{d}" stroke="{red}" stroke-width="3"/>' + rect(25, 0, 10, H, white) +
            rect(0, 15, W, 10, white) + rect(27, 0, 6, H, red) + rect(0, 17, W, 6, red))


def jp():
    return rect(0, 0, W, H, "#ffffff") + '<circle cx="30" cy="20" r="12" fill="#bc002d"/>'


def br():
    return (rect(0, 0, W, H, "#009c3b") + '<polygon points="30,4 56,20 30,36 4,20" fill="#ffdf00"/>' +
            '<circle cx="30" cy="20" r="8.5" fill="#002776"/>' +
            '<path d="M21.8,18 Q30,16 38.2,21.5" stroke="#ffffff" stroke-width="1.6" fill="none"/>')


def ca():
    red = "#d52b1e"
    leaf = ("30,9 32,14 35,12 34,19 38,16 39,18 42,17 40,22 42,23 35,28 36,31 31,30 31,35 29,35 29,30 "
            "24,31 25,28 18,23 20,22 18,17 21,18 22,16 26,19 25,12 28,14")
    return rect(0, 0, W, H, "#ffffff") + rect(0, 0, 15, H, red) + rect(45, 0, 15, H, red) + \
        f'<polygon points="{leaf}" fill="{red}"/>'


def in_():
    return hstripes("#ff9933", "#ffffff", "#138808") + \
        '<circle cx="30" cy="20" r="5" fill="none" stroke="#000080" stroke-width="1.2"/>' + \
        '<circle cx="30" cy="20" r="1.2" fill="#000080"/>'


def kr():
    return (rect(0, 0, W, H, "#ffffff") + '<circle cx="30" cy="20" r="10" fill="#0047a0"/>' +
            '<path d="M20,20 A10,10 0 0 1 40,20 A5,5 0 0 1 30,20 A5,5 0 0 0 20,20 Z" fill="#cd2e3a"/>')


def ch():
    return rect(0, 0, W, H, "#da291c") + rect(26, 10, 8, 20, "#ffffff") + rect(20, 16, 20, 8, "#ffffff")


def tr():
    return (rect(0, 0, W, H, "#e30a17") + '<circle cx="24" cy="20" r="10" fill="#ffffff"/>' +
            '<circle cx="26.5" cy="20" r="8" fill="#e30a17"/>' + star(36.5, 20, 4.5, "#ffffff"))


FLAGS = {
    "US": us(),
    "GB": gb(),
    "FR": vstripes("#002395", "#ffffff", "#ed2939"),
    "DE": hstripes("#000000", "#dd0000", "#ffce00"),
    "IT": vstripes("#009246", "#ffffff", "#ce2b37"),
    "ES": rect(0, 0, W, 10, "#aa151b") + rect(0, 10, W, 20, "#f1bf00") + rect(0, 30, W, 10, "#aa151b"),
    "NL": hstripes("#ae1c28", "#ffffff", "#21468b"),
    "BE": vstripes("#000000", "#fdda24", "#ef3340"),
    "IE": vstripes("#169b62", "#ffffff", "#ff883e"),
    "AT": hstripes("#c8102e", "#ffffff", "#c8102e"),
    "PL": hstripes("#ffffff", "#dc143c"),
    "UA": hstripes("#0057b7", "#ffd700"),
    "SE": nordic("#006aa7", "#fecc00"),
    "NO": nordic("#ba0c2f", "#ffffff", "#00205b"),
    "DK": nordic("#c8102e", "#ffffff"),
    "FI": nordic("#ffffff", "#002f6c"),
    "JP": jp(),
    "KR": kr(),
    "BR": br(),
    "CA": ca(),
    "IN": in_(),
    "CH": ch(),
    "TR": tr(),
    "MX": vstripes("#006847", "#ffffff", "#ce1126") + '<circle cx="30" cy="20" r="4" fill="#8c6a2f"/>',
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for code, body in FLAGS.items():
        name = code.lower()
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
               f'{body}</svg>\n')
        (OUT / f"{name}.svg").write_text(svg)
        (OUT / f"{name}.yaml").write_text(
            f"# The flag of {code}, drawn by tools/make_flags.py.\nasset:\n  type: Sprite\n"
            f"  m_Texture: sprites/flags/{name}.svg\n")


if __name__ == "__main__":
    main()
