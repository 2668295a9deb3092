#pragma once
// What the two chart screens show, told in words for assistive technology: the
// series plotted with their range and extremes, and the best widths of the
// three driving patterns. Numbers are written in the locale given, as the
// screens write them.

#include "core/analysis/result_types.h"

#include <QLocale>
#include <QString>
#include <QVector>
#include <optional>

namespace kov {

// The profile chart: one bar per stored row (mass at its distance), the
// tallest and lowest bar, then the best widths.
QString profileChartDescription(const QVector<ResultRow> &rows, const QLocale &locale = QLocale());

// The CV chart: the three CV lines with the lowest CV of each, the pattern
// whose suggested widths are drawn (`suggested`, the first switch on), then the
// best widths.
QString cvChartDescription(const QVector<ResultRow> &rows, std::optional<Pattern> suggested,
                           const QLocale &locale = QLocale());

}  // namespace kov
