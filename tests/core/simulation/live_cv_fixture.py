#!/usr/bin/env python3
"""Prints the simulated CV and mean mass of the worked example (5 trays of
50 cm, mean profile 2, 4, 6, 5, 3) at widths between the rows of its table.

Computed here from the definitions, without sharing anything with the C++ code:
  - a pass lays its trays at whole positions; between two of them its deposit
    is the straight line between their values, and it falls to 0 over the tray
    width beyond each end of the row (the points just outside count as 0);
  - at a width of k trays (k = width * 100 / 50) the passes lie at n*k for
    every n whose pass touches the window; alternating: odd n mirrored, right
    window (0, k], left window (-k, 0] around the centre tray (tray 3);
    continuous: every pass forwards, window (0, k] from tray 1's position 0;
  - each window is sampled at m = round(k) points i*k/m (i = 1..m), shifted
    by -k for the left window;
  - CV = sample standard deviation / mean * 100; both rounded to 2 decimals.
Run: python3 live_cv_fixture.py
"""
import math

PROFILE = [2.0, 4.0, 6.0, 5.0, 3.0]
N = len(PROFILE)
M = (N + 1) // 2
TRAY_M = 0.5


def line_through(points, x):
    """Piecewise-linear function through (position, value) points, 0 outside."""
    pts = sorted(points)
    if x <= pts[0][0] or x >= pts[-1][0]:
        return 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return 0.0


def pass_points(start, values):
    """A pass laying values[0] at position start, values[1] at start+1, ..."""
    pts = [(start - 1, 0.0), (start + len(values), 0.0)]
    pts += [(start + i, v) for i, v in enumerate(values)]
    return pts


def passes(k, mirrored_odd):
    found = [(0, False)]
    n = 1
    while n * k < N + 1 + k + 5:  # generous: a pass that misses adds 0
        for off in (n * k, -n * k):
            found.append((off, mirrored_odd and n % 2 == 1))
        n += 1
    return found


def alternating(k, p):
    total = 0.0
    for off, mirrored in passes(k, True):
        values = list(reversed(PROFILE)) if mirrored else PROFILE
        total += line_through(pass_points(1 - M + off, values), p)
    return total


def continuous(k, x):
    total = 0.0
    for off, _ in passes(k, False):
        total += line_through(pass_points(1 + off, PROFILE), x)
    return total


def rnd(v):
    return round(v * 100) / 100


def cv(values):
    n = len(values)
    if n <= 1:
        return 0.0
    mean = sum(values) / n
    s = math.sqrt(sum((v - mean) ** 2 for v in values) / (n - 1))
    return s / mean * 100


for width in (1.2, 1.8):
    k = width / TRAY_M
    m = round(k)
    pts = [i * k / m for i in range(1, m + 1)]
    windows = {
        "direito": [alternating(k, p) for p in pts],
        "esquerdo": [alternating(k, p - k) for p in pts],
        "continuo": [continuous(k, x) for x in pts],
    }
    for name, w in windows.items():
        print("%.1f %s values=%s cv=%.15g mean=%.15g" % (width, name, [round(v, 6) for v in w],
                                                          rnd(cv(w)), rnd(sum(w) / len(w))))
