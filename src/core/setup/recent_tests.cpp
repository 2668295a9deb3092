/*
 * Keeps the list of recent tests as one QSettings array and formats its entries for display. A
 * change is made by reading, altering and writing back: rememberRecentTest and forgetRecentTest
 * load the list with readRecentTests, edit that copy and store the whole of it with writeAll. The
 * array's order is the list's order, so reading does not sort.
 */
#include "core/setup/recent_tests.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};

const QString kGroup = QStringLiteral("EnsaiosRecentes");

void writeAll(QSettings &settings, const QList<RecentTest> &tests) {
  // Without this, a list shorter than the stored one would leave the old entries' keys behind in
  // the settings.
  settings.remove(kGroup);
  settings.beginWriteArray(kGroup, int(tests.size()));
  for (int i = 0; i < tests.size(); ++i) {
    settings.setArrayIndex(i);
    settings.setValue(QStringLiteral("arquivo"), tests[i].path);
    // An invalid date becomes an empty text, which reads back as an invalid date, so the display
    // functions leave it out again.
    settings.setValue(QStringLiteral("gravado"), tests[i].saved.toString(Qt::ISODate));
    settings.setValue(QStringLiteral("coletores"), tests[i].trays);
    settings.setValue(QStringLiteral("repeticoes"), tests[i].repetitions);
  }
  settings.endArray();
  settings.sync();
}

}  // namespace

QList<RecentTest> readRecentTests(QSettings &settings) {
  QList<RecentTest> tests;
  const int count = settings.beginReadArray(kGroup);
  // The limit counts accepted entries, so one skipped for its empty path does not use up a place.
  for (int i = 0; i < count && tests.size() < kRecentTestCount; ++i) {
    settings.setArrayIndex(i);
    RecentTest test;
    test.path = settings.value(QStringLiteral("arquivo")).toString();
    test.saved = QDateTime::fromString(settings.value(QStringLiteral("gravado")).toString(), Qt::ISODate);
    test.trays = settings.value(QStringLiteral("coletores")).toInt();
    test.repetitions = settings.value(QStringLiteral("repeticoes")).toInt();
    // An entry edited by hand into nonsense is skipped, not shown.
    if (!test.path.isEmpty()) tests << test;
  }
  settings.endArray();
  return tests;
}

void rememberRecentTest(QSettings &settings, const RecentTest &test) {
  QList<RecentTest> tests = readRecentTests(settings);
  tests.removeIf([&test](const RecentTest &t) { return t.path == test.path; });
  tests.prepend(test);
  // With five entries stored and a new path, the list has six here and the last one falls off.
  writeAll(settings, tests.mid(0, kRecentTestCount));
}

void forgetRecentTest(QSettings &settings, const QString &path) {
  QList<RecentTest> tests = readRecentTests(settings);
  // A path that is not in the list leaves the settings unwritten.
  if (tests.removeIf([&path](const RecentTest &t) { return t.path == path; }) > 0) writeAll(settings, tests);
}

namespace {
QString savedText(const RecentTest &test) {
  return test.saved.isValid() ? QLocale().toString(test.saved.toLocalTime(), QLocale::ShortFormat) : QString();
}
}  // namespace

QString recentTestDetails(const RecentTest &test) {
  QStringList parts;
  if (test.saved.isValid()) parts << savedText(test);
  parts << QStringLiteral("%1 × %2").arg(test.trays).arg(test.repetitions);
  return parts.join(QStringLiteral(" — "));
}

QString recentTestText(const RecentTest &test) {
  QStringList parts{QFileInfo(test.path).completeBaseName()};
  if (test.saved.isValid()) parts << savedText(test);
  // tr fills %n with the tray count and picks the plural form by it; the repetition count needs
  // its own choice of word, since tr handles one number per text.
  parts << Texts::tr("%n coletores × %1 %2", nullptr, test.trays)
               .arg(test.repetitions)
               .arg(test.repetitions == 1 ? Texts::tr("repetição") : Texts::tr("repetições"));
  return parts.join(QStringLiteral(" — "));
}

}  // namespace kov
