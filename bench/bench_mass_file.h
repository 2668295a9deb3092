#pragma once
// A mass file for the batch benchmarks: a bell-shaped profile of `trays`
// trays and `repetitions` repetitions, varied by `shift`, with decimal commas.

#include <QByteArray>

#include <cmath>

inline QByteArray massFile(int trays, int repetitions, int shift) {
  QByteArray bytes = "Coletor";
  for (int r = 1; r <= repetitions; ++r) bytes += ";Rep" + QByteArray::number(r);
  bytes += "\r\n";
  for (int c = 1; c <= trays; ++c) {
    bytes += QByteArray::number(c);
    const double x = (c - (trays + 1) / 2.0) / (trays / 2.0);
    for (int r = 1; r <= repetitions; ++r)
      bytes += ';' + QByteArray::number(20 * std::exp(-x * x * 2) + 0.5 * ((c * 7 + r * 3 + shift) % 5), 'f', 2)
                         .replace('.', ',');
    bytes += "\r\n";
  }
  return bytes;
}
