// The real open and save dialogs: every filter the program passes reaches the
// dialog as "Name (patterns)", so the dialog lists the files it is meant to;
// and Qt's own texts in them, in message boxes and in a field's menu are in
// the program's language.

#include "app/services.h"
#include "app/startup.h"

#include <QApplication>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kov;

namespace {

struct SeenDialog {
  bool found = false;
  QStringList nameFilters;
  QStringList patternsShown;  // the patterns the file list applies, per filter, joined by " "
  QStringList texts;          // the dialog's labels and buttons
};

// Calls `run` while a zero-delay timer reads the dialog it opens and cancels it.
SeenDialog inspectDialog(const std::function<QString()> &run, QString *answer) {
  SeenDialog seen;
  QTimer::singleShot(0, [&seen] {
    QFileDialog *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<QFileDialog *>(w)) dialog = d;
    if (!dialog) {
      // Not a file dialog: close whatever is modal so the test fails instead of hanging.
      if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) modal->reject();
      return;
    }
    seen.found = true;
    seen.nameFilters = dialog->nameFilters();
    for (QLabel *label : dialog->findChildren<QLabel *>()) seen.texts << label->text();
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) seen.texts << button->text();
    if (auto *model = dialog->findChild<QFileSystemModel *>()) {
      for (const QString &filter : seen.nameFilters) {
        dialog->selectNameFilter(filter);
        seen.patternsShown << model->nameFilters().join(QLatin1Char(' '));
      }
    }
    dialog->reject();
  });
  *answer = run();
  return seen;
}

}  // namespace

class TestFileDialogs : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { setServices(nullptr); }
  void dialogsReceiveNamedPatterns_data();
  void dialogsReceiveNamedPatterns();
  void qtTextsInTheProgramsLanguage();
};

void TestFileDialogs::dialogsReceiveNamedPatterns_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("patterns");

  const QStringList csvTxt{"CSV files (*.csv)", "Text files (*.txt)"};
  // Setup import, layer import and the collected-data export.
  QTest::newRow("csv or txt") << "CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt" << csvTxt
                              << QStringList{"*.csv", "*.txt"};
  QTest::newRow("results csv") << "CSV files (*.csv)|*.csv" << QStringList{"CSV files (*.csv)"}
                               << QStringList{"*.csv"};
  QTest::newRow("report pdf") << "PDF files (*.pdf)|*.pdf" << QStringList{"PDF files (*.pdf)"}
                              << QStringList{"*.pdf"};
  QTest::newRow("chart picture") << "PNG Files (*.png)|*.png" << QStringList{"PNG Files (*.png)"}
                                 << QStringList{"*.png"};
  QTest::newRow("simulation picture") << "PNG Image|*.png" << QStringList{"PNG Image (*.png)"}
                                      << QStringList{"*.png"};
  QTest::newRow("several patterns") << "Imagens|*.png;*.jpg" << QStringList{"Imagens (*.png *.jpg)"}
                                    << QStringList{"*.png *.jpg"};
}

void TestFileDialogs::dialogsReceiveNamedPatterns() {
  QFETCH(QString, filter);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, patterns);

  QString answer = QStringLiteral("not cancelled");
  const SeenDialog open = inspectDialog([&] { return services().openFile(filter); }, &answer);
  QVERIFY(open.found);
  QCOMPARE(open.nameFilters, shown);
  QCOMPARE(open.patternsShown, patterns);
  QCOMPARE(answer, QString());

  answer = QStringLiteral("not cancelled");
  const SeenDialog save = inspectDialog(
      [&] { return services().saveFile(SaveDialogOptions{filter, QStringLiteral("Arquivo"), QString(), QString()}); },
      &answer);
  QVERIFY(save.found);
  QCOMPARE(save.nameFilters, shown);
  QCOMPARE(save.patternsShown, patterns);
  QCOMPARE(answer, QString());
}

// "Abrir ensaio" meets a Portuguese dialog, and so do a message box's
// buttons and the menu of a field.
void TestFileDialogs::qtTextsInTheProgramsLanguage() {
  configureApplication();
  QString answer;
  const SeenDialog open = inspectDialog([&] { return services().openFile(QStringLiteral("Ensaio Kovantel|*.kovantel")); },
                                        &answer);
  QVERIFY(open.found);
  const QString dialogTexts = open.texts.join(QLatin1Char('|'));
  QVERIFY2(dialogTexts.contains(QStringLiteral("Cancelar")) && !dialogTexts.contains(QStringLiteral("Cancel|")) &&
               !dialogTexts.contains(QStringLiteral("Look in")) && !dialogTexts.contains(QStringLiteral("File name")),
           qPrintable(dialogTexts));

  QMessageBox box(QMessageBox::Question, QStringLiteral("Kovantel"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QStringList buttons;
  for (QAbstractButton *button : box.buttons()) buttons << button->text().remove(QLatin1Char('&'));
  buttons.sort();
  QCOMPARE(buttons, (QStringList{"Cancelar", "Não", "Sim"}));

  QLineEdit field;
  field.setText(QStringLiteral("12,5"));
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList entries;
  for (QAction *action : menu->actions())
    if (!action->isSeparator()) entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  QVERIFY2(entries.contains(QStringLiteral("Desfazer")) && entries.contains(QStringLiteral("Colar")) &&
               !entries.contains(QStringLiteral("Undo")),
           qPrintable(entries.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
