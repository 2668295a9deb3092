// The real open and save dialogs: every filter the program passes reaches the
// dialog as "Name (patterns)", so the dialog lists the files it is meant to.

#include "app/services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>
#include <QtTest>

using namespace kov;

namespace {

struct SeenDialog {
  bool found = false;
  QStringList nameFilters;
  QStringList patternsShown;  // the patterns the file list applies, per filter, joined by " "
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

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
