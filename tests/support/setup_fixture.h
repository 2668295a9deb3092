#pragma once
// Helpers shared by the setup and data entry screen tests.

#include "app/navigation.h"
#include "app/screens.h"
#include "analysis/form5.h"
#include "core/app/numbers.h"
#include "core/setup/field_test.h"
#include "app/tags.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace kov::test {

inline TForm1 *form1() { return screens().Form1; }
inline TForm2 *form2() { return screens().Form2; }

// Types the four setup fields the way a user does (clearing them first).
inline void typeSetup(const QString &n, const QString &r, const QString &p, const QString &w = QStringLiteral("25")) {
  TForm1 *f = form1();
  for (auto [edit, text] : {std::pair{f->Edit_NColetor, n}, std::pair{f->Edit_NRepeti, r},
                            std::pair{f->Edit_NPassadas, p}, std::pair{f->Edit_LarguraCol, w}}) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
}

// "Cadastrar Dados" with these parameters.
inline void registerGrid(const QString &n, const QString &r, const QString &p) {
  showScreen(form1());
  typeSetup(n, r, p);
  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
}

// A field test of these setup texts and masses, reps[r - 1][c - 1].
inline FieldTest fieldTest(const QString &width, const QString &passes, const QVector<QStringList> &reps) {
  FieldTest test;
  const int trays = reps.isEmpty() ? 0 : int(reps[0].size());
  test.setup = {QString::number(trays), QString::number(reps.size()), passes, width};
  test.masses = MassGrid(trays, int(reps.size()));
  for (int r = 1; r <= reps.size(); ++r)
    for (int c = 1; c <= trays; ++c) test.masses.setText(r, c, reps[r - 1][c - 1]);
  return test;
}

// Puts a test on the screens as "Cadastrar Dados" and typing leave it: the
// setup fields, a grid generated from them holding the masses, and the
// results flag set.
inline void enterFieldTest(const FieldTest &test) {
  TForm1 *f = form1();
  f->Edit_NColetor->setText(test.setup.collectors);
  f->Edit_NRepeti->setText(test.setup.repetitions);
  f->Edit_NPassadas->setText(test.setup.passes);
  f->Edit_LarguraCol->setText(test.setup.width);
  form2()->generateGrid();
  form2()->showRepetitionHeaders(test.masses.repetitions());
  form2()->showMasses(test.masses);
  setGateFlag(Gate::Resultados, 1);
}

// A test of n trays 25 cm wide, one repetition of one pass, whose masses
// are a bell-shaped profile as a real spreader gives, analysed by the results
// screen; the setup fields and the grid hold it.
inline void analyseBellProfile(int n) {
  QStringList masses;
  for (int c = 1; c <= n; ++c)
    masses << formatGeneral(2 + 18 * std::exp(-std::pow((c - n / 2.0) / (n / 4.0), 2)));
  enterFieldTest(fieldTest(QStringLiteral("25"), QStringLiteral("1"), {masses}));
  screens().Form5->Montar_Tabela();
}

inline QString fieldText(int r, int c) {
  QLineEdit *edit = form2()->massField(r, c);
  return edit ? edit->text() : QStringLiteral("<absent>");
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write a fixture file");
  file.write(bytes);
  return path;
}

}  // namespace kov::test
