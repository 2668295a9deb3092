// A whole test of ten trays run with the keyboard alone, in a comma locale:
// from the home screen through the setup, the masses typed in the grid, the
// results, both charts and the simulation to the export screen and the
// report's preview. The keys go to whatever holds the focus, as a user's keys
// do; the controls are found by the names a screen reader announces.

#include "analysis/form5.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "core/export/default_files.h"
#include "export/form9.h"
#include "preview_watch.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

QString spokenName(QWidget *w) {
  QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  return iface ? iface->text(QAccessible::Name) : QString();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QVERIFY(focused());
  QTest::keyClick(focused(), key, modifiers);
  QCoreApplication::processEvents();
}

void type(const QString &text) {
  QVERIFY(focused());
  QTest::keyClicks(focused(), text);
}

// Tab (or Shift+Tab) until the control announced as `name` holds the focus;
// false when the focus comes round without reaching it.
bool tabTo(const QString &name, bool backwards = false) {
  QList<QWidget *> seen;
  while (focused() && spokenName(focused()) != name) {
    if (seen.contains(focused()) || seen.size() > 300) return false;
    seen << focused();
    QTest::keyClick(focused(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
  }
  return focused() != nullptr;
}

Screen *shown() { return currentScreen(); }

}  // namespace

class TestKeyboardWorkflow : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void tenTraysFromTheHomeScreenToTheReportPreview();
};

void TestKeyboardWorkflow::tenTraysFromTheHomeScreenToTheReportPreview() {
  test::LocaleGuard locale(QStringLiteral("pt_BR"));
  AppFixture app;
  QVERIFY(installReportTemplate());  // as installed with the program
  const Screens &s = screens();
  QVERIFY(AppFixture::activateWindow({1000, 600}));

  // Home: the side menu's "Adicionar Dados".
  QVERIFY(focused());
  QVERIFY(tabTo(QStringLiteral("Adicionar Dados")));
  press(Qt::Key_Return);
  QCOMPARE(shown(), static_cast<Screen *>(s.Form1));

  // The four fields, Enter from one to the next; the width keeps its 25.
  QCOMPARE(spokenName(focused()), QStringLiteral("Número de Coletores"));
  for (const char *text : {"10", "2", "1"}) {
    type(QString::fromLatin1(text));
    press(Qt::Key_Return);
  }
  QCOMPARE(spokenName(focused()), QStringLiteral("Largura de Coletor (cm)"));
  press(Qt::Key_Tab);
  QCOMPARE(spokenName(focused()), QStringLiteral("Cadastrar Dados"));
  press(Qt::Key_Space);
  QCOMPARE(shown(), static_cast<Screen *>(s.Form2));
  QCOMPARE(s.Form2->gridRows(), 10);

  // The grid opens ready for the first mass; Enter goes down a repetition and
  // Tab on to the top of the next one. Masses with a comma and with a point.
  QCOMPARE(spokenName(focused()), QStringLiteral("Repetição 1, recipiente 1"));
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 10; ++c) {
      QCOMPARE(spokenName(focused()), QStringLiteral("Repetição %1, recipiente %2").arg(r).arg(c));
      type(QStringLiteral("%1%2%3").arg(10 + c).arg(r == 1 ? "," : ".").arg(r * 5));
      press(c < 10 ? Qt::Key_Return : Qt::Key_Tab);
    }
  }
  QCOMPARE(s.Form2->massField(2, 10)->text(), QStringLiteral("20,10"));
  QCOMPARE(s.Form2->massField(1, 4)->text(), QStringLiteral("14,5"));

  // "Resultados" from the side menu, reached by Tab past the last field.
  QVERIFY(tabTo(QStringLiteral("Resultados")));
  press(Qt::Key_Return);
  QCOMPARE(shown(), static_cast<Screen *>(s.Form5));
  QCOMPARE(s.Form5->tableRows(), 10);

  // The charts and the simulation, along the menu with the arrows.
  QVERIFY(tabTo(QStringLiteral("Resultados")));
  press(Qt::Key_Down);
  QCOMPARE(spokenName(focused()), QStringLiteral("Gráfico Perfil"));
  press(Qt::Key_Return);
  QCOMPARE(shown()->objectName(), QStringLiteral("Form6"));
  QVERIFY(tabTo(QStringLiteral("Gráfico Perfil")));
  press(Qt::Key_Down);
  press(Qt::Key_Enter);
  QCOMPARE(shown()->objectName(), QStringLiteral("Form7"));
  QVERIFY(tabTo(QStringLiteral("Gráfico CV")));
  press(Qt::Key_Down);
  QCOMPARE(spokenName(focused()), QStringLiteral("Simulação"));
  press(Qt::Key_Space);
  QCOMPARE(shown()->objectName(), QStringLiteral("Form8"));
  QVERIFY(tabTo(QStringLiteral("Simular Projeto")));
  press(Qt::Key_Return);

  // Export: the report's name typed, then "Gerar Relatório".
  QVERIFY(tabTo(QStringLiteral("Gerar Relatório")));
  press(Qt::Key_Return);
  QCOMPARE(shown(), static_cast<Screen *>(s.Form9));
  QVERIFY(tabTo(QStringLiteral("Nome")));
  type(QStringLiteral("Ensaio por teclado"));

  // "Relatório Geral" opens the preview with the focus on its pages; Escape
  // closes it.
  QString focusInPreview;
  bool previewActive = false;
  bool closedByEscape = false;
  test::PreviewWatch watch([&](ReportPreview *preview) {
    previewActive = QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; });
    focusInPreview = preview->isAncestorOf(focused()) ? focused()->metaObject()->className() : QString();
    QTest::keyClick(focused(), Qt::Key_Escape);
    closedByEscape = !preview->isVisible();
  });
  QVERIFY(tabTo(QStringLiteral("Relatório Geral")));
  press(Qt::Key_Return);
  QCOMPARE(watch.shown.size(), 1);
  QVERIFY(previewActive);
  QVERIFY2(focusInPreview.contains(QLatin1String("GraphicsView")), qPrintable(focusInPreview));  // the pages
  QVERIFY(closedByEscape);
  const ReportObject *name = watch.shown.first().findObject("Memo_Nome");
  QVERIFY(name);
  QCOMPARE(name->text, QStringLiteral("Ensaio por teclado"));
  QCOMPARE(shown(), static_cast<Screen *>(s.Form9));
}

QTEST_MAIN(TestKeyboardWorkflow)
#include "tst_keyboard_workflow.moc"
