// The list of recent tests: newest first, one entry per file, five at most,
// and the line the home screen shows for each in the user's locale.

#include "core/setup/recent_tests.h"
#include "kov_test_support.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

namespace {
QStringList paths(const QList<RecentTest> &tests) {
  QStringList list;
  for (const RecentTest &t : tests) list << t.path;
  return list;
}
}  // namespace

class TestRecentTests : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void newestFirstFiveAtMost();
  void lineInTheUsersLocale_data();
  void lineInTheUsersLocale();
};

void TestRecentTests::newestFirstFiveAtMost() {
  // Declared before the settings objects, so it is destroyed after them and the directory still
  // exists when they write their last changes.
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("k.ini")), QSettings::IniFormat);
  QVERIFY(readRecentTests(settings).isEmpty());
  // Six files are remembered and five kept, so "/a.kovantel", the oldest, drops out.
  for (const char *name : {"/a.kovantel", "/b.kovantel", "/c.kovantel", "/d.kovantel", "/e.kovantel", "/f.kovantel"})
    rememberRecentTest(settings, {QString::fromLatin1(name), QDateTime(), 30, 3});
  QCOMPARE(paths(readRecentTests(settings)),
           (QStringList{"/f.kovantel", "/e.kovantel", "/d.kovantel", "/c.kovantel", "/b.kovantel"}));
  // Opened again: first, and only once.
  rememberRecentTest(settings, {QStringLiteral("/c.kovantel"), QDateTime(), 40, 2});
  const QList<RecentTest> list = readRecentTests(settings);
  QCOMPARE(paths(list), (QStringList{"/c.kovantel", "/f.kovantel", "/e.kovantel", "/d.kovantel", "/b.kovantel"}));
  // The entry is replaced, not just moved to the front: its 30 trays become the 40 of the latest
  // call.
  QCOMPARE(list.constFirst().trays, 40);
  forgetRecentTest(settings, QStringLiteral("/e.kovantel"));
  // Forgetting a path that is not in the list leaves the list as it is.
  forgetRecentTest(settings, QStringLiteral("/nunca.kovantel"));
  // Kept on disk: another settings object reads the same list.
  QSettings again(dir.filePath(QStringLiteral("k.ini")), QSettings::IniFormat);
  QCOMPARE(paths(readRecentTests(again)), (QStringList{"/c.kovantel", "/f.kovantel", "/d.kovantel", "/b.kovantel"}));
}

// The locale changes only the date and time; the words stay in Portuguese. A count of 1 takes the
// singular "repetição".
void TestRecentTests::lineInTheUsersLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("repetitions");
  QTest::addColumn<QString>("line");
  QTest::newRow("pt_BR") << "pt_BR" << 3 << "fazenda — 14/12/2026 20:30 — 30 coletores × 3 repetições";
  QTest::newRow("en_US, one repetition") << "en_US" << 1 << "fazenda — 12/14/26 8:30 PM — 30 coletores × 1 repetição";
}

void TestRecentTests::lineInTheUsersLocale() {
  QFETCH(QString, locale);
  QFETCH(int, repetitions);
  QFETCH(QString, line);
  // Held to the end of the method, because the two functions checked below take no locale
  // argument.
  test::LocaleGuard guard(locale);
  const RecentTest recent{QStringLiteral("/campo/fazenda.kovantel"), QDateTime(QDate(2026, 12, 14), QTime(20, 30)), 30,
                          repetitions};
  QCOMPARE(recentTestText(recent), line);
  // section() takes the part between the first two dashes, here "14/12/2026 20:30", so the details
  // are expected to be "14/12/2026 20:30 — 30 × 3": no file name and no units.
  QCOMPARE(recentTestDetails(recent), line.section(QStringLiteral(" — "), 1, 1) + QStringLiteral(" — 30 × %1").arg(repetitions));
}

QTEST_GUILESS_MAIN(TestRecentTests)
#include "tst_recent_tests.moc"
