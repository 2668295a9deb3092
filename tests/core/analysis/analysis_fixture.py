#!/usr/bin/env python3
"""Writes analysis_fixture.txt: a field test of 40 trays (50 cm), 3 repetitions,
1 pass, with the wheel-track trays 18 and 23 left empty and filled by linear
interpolation, and the expected results table for it.

The expected values are computed here straight from the definitions, one window
position at a time, without sharing anything with the C++ code:
  - mean profile: sum over the repetitions / passes / repetitions;
  - alternating overlap: the passes at offsets 0, +k, -k, +2k, -2k, ... (while
    n*k <= N); odd n are driven backwards and lay the mirrored profile;
    right window = positions 1..k, left window = positions -k+1..0;
  - continuous overlap: every pass forwards, window = positions 1..k;
  - CV = sample standard deviation / mean * 100 (0 for one value);
  - CVs and masses rounded to 2 decimals (scale by 100, round half to even).
Numbers are written with up to 15 significant digits and a decimal point.
Run: python3 analysis_fixture.py > analysis_fixture.txt
"""
import math

N, R, P, L = 40, 3, 1, 50.0
GAPS = (18, 23)


def rnd(value, decimals):
    scale = 10.0 ** decimals
    return round(value * scale) / scale  # round() on a float: half to even


def text(value):
    if value != value:
        return "NaN"
    if value == 0:
        return "0"
    return "%.15g" % value


def lcg():
    state = 12345
    while True:
        state = (state * 1103515245 + 12345) % 2**31
        yield state / 2**31


def field_masses():
    noise = lcg()
    grid = []  # grid[r][c-1], None = empty tray
    for r in range(R):
        row = []
        for c in range(1, N + 1):
            x = (c - 20.5) / 20.0
            shape = 26.0 * (math.exp(-((x - 0.38) / 0.32) ** 2) + math.exp(-((x + 0.38) / 0.32) ** 2))
            shape += 6.0 * math.exp(-(x / 0.25) ** 2) + 0.8
            mass = shape * (1.0 + 0.16 * (next(noise) - 0.5)) * (1.0 + 0.04 * r)
            row.append(None if c in GAPS else rnd(mass, 2))
        grid.append(row)
    # Each gap is a single empty tray between two filled ones: the line through
    # the neighbours gives their mean, rounded to 2 decimals.
    for row in grid:
        for c in GAPS:
            a, b = row[c - 2], row[c]
            row[c - 1] = rnd(a + (b - a) / 2.0, 2)
    return grid


def cv(values):
    n = len(values)
    if n <= 1:
        return 0.0
    total = 0.0
    for v in values:
        total += v
    mean = total / n
    squares = 0.0
    for v in values:
        squares += (v - mean) * (v - mean)
    try:
        return math.sqrt(squares / (n - 1)) / mean * 100.0
    except ZeroDivisionError:
        return float("nan")


def passes(k):
    """(offset, reversed) of every pass, in the order they are laid."""
    laid = [(0, False)]
    n = 1
    while n * k <= N:
        laid.append((n * k, n % 2 == 1))
        laid.append((-n * k, n % 2 == 1))
        n += 1
    return laid


def alternating_value(profile, k, position):
    m = (N + 1) // 2
    total = 0.0
    for offset, backwards in passes(k):
        # forward: collector j at j - m + offset; backwards: at (N + 1 - j) - m + offset
        j = position + m - offset
        if backwards:
            j = N + 1 - j
        if 1 <= j <= N:
            total += profile[j]
    return total


def continuous_value(profile, k, position):
    total = profile[position]
    n = 1
    while n * k <= N:
        for source in (position - n * k, position + n * k):
            if 1 <= source <= N:
                total += profile[source]
        n += 1
    return total


def main():
    grid = field_masses()
    profile = [0.0] * (N + 1)
    for c in range(1, N + 1):
        total = 0.0
        for r in range(R):
            total += grid[r][c - 1]
        profile[c] = total / P / R

    print("# collectors repetitions passes width_cm")
    print(N, R, P, text(L))
    print("# masses: one line per tray, repetitions 1..R")
    for c in range(1, N + 1):
        print(" ".join(text(grid[r][c - 1]) for r in range(R)))
    print("# table: Coletor Largura Alt_Dir Alt_Esq Continuo Peso")
    curves = ([], [], [])
    for k in range(1, N + 1):
        right = [alternating_value(profile, k, p) for p in range(1, k + 1)]
        left = [alternating_value(profile, k, p) for p in range(-k + 1, 1)]
        cont = [continuous_value(profile, k, p) for p in range(1, k + 1)]
        cvs = [rnd(cv(right), 2), rnd(cv(left), 2), rnd(cv(cont), 2)]
        for curve, value in zip(curves, cvs):
            curve.append(value)
        row = [text(k), text(k * L / 100.0)] + [text(v) for v in cvs] + [text(rnd(profile[k], 2))]
        print(" ".join(row))

    # Best widths without a limit: strict local minima of each curve, widest
    # first, widths 2..N-1, at most three; widths rounded to 1 decimal.
    print("# best widths (m): Alt_Dir / Alt_Esq / Continuo")
    for curve in curves:
        best = []
        for w in range(N - 1, 1, -1):
            cur, prev, nxt = curve[w - 1], curve[w - 2], curve[w]
            if prev > cur and nxt > cur and len(best) < 3:
                best.append(text(rnd(w * L / 100.0, 1)))
        print(" ".join(best) if best else "-")


main()
