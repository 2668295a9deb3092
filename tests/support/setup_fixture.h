#pragma once
// Helpers shared by the setup and data entry screen tests.

#include "app/screens.h"
#include "app/tags.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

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
