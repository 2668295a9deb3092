/*
 * Keeps a test's mass texts in one flat array addressed by 1-based repetition and tray, with
 * contains() guarding both reads and writes.
 */
#include "core/setup/field_test.h"

namespace kov {

MassGrid::MassGrid(int trays, int repetitions)
    : m_trays(qMax(0, trays)), m_repetitions(qMax(0, repetitions)) {
  // Widened before multiplying, so the product is not formed in int.
  m_texts.resize(qsizetype(m_trays) * m_repetitions);
}

QString MassGrid::text(int r, int c) const {
  if (!contains(r, c)) return QString();
  return m_texts[qsizetype(r - 1) * m_trays + (c - 1)];
}

void MassGrid::setText(int r, int c, const QString &text) {
  if (contains(r, c)) m_texts[qsizetype(r - 1) * m_trays + (c - 1)] = text;
}

std::optional<int> MassGrid::trayNamed(const QString &trayText) const {
  bool ok = false;
  const int c = trayText.toInt(&ok);
  // Comparing with the number written back rejects spellings toInt accepts, such as "+3".
  if (!ok || QString::number(c) != trayText || c < 1 || c > m_trays) return std::nullopt;
  return c;
}

bool MassGrid::operator==(const MassGrid &other) const {
  return m_trays == other.m_trays && m_repetitions == other.m_repetitions && m_texts == other.m_texts;
}

}  // namespace kov
