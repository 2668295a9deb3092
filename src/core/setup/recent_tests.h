#pragma once
// The tests opened or saved lately, newest first, as the home screen lists
// them. They are kept in the program's settings, not in the database.

#include <QDateTime>
#include <QList>
#include <QString>

class QSettings;

namespace kov {

inline constexpr int kRecentTestCount = 5;

struct RecentTest {
  QString path;
  QDateTime saved;  // when the file was saved, as the file says
  int trays = 0;
  int repetitions = 0;
};

QList<RecentTest> readRecentTests(QSettings &settings);
// Puts the test first, in place of an earlier entry of the same file; the
// oldest beyond kRecentTestCount are dropped.
void rememberRecentTest(QSettings &settings, const RecentTest &test);
void forgetRecentTest(QSettings &settings, const QString &path);

// "fazenda — 14/12/2026 20:30 — 30 coletores × 3 repetições", the date in
// the current locale's short format.
QString recentTestText(const RecentTest &test);
// The same without the name, shortened for a line of the list:
// "14/12/2026 20:30 — 30 × 3".
QString recentTestDetails(const RecentTest &test);

}  // namespace kov
