// The words inside the program's pictures. They are listed for the
// translators exactly as the pictures write them, and a picture is drawn with
// its words in the program's language; names stay as written.

#include "app/translations.h"
#include "core/app/artwork_texts.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>

using namespace kov;

namespace {

// Every picture the program carries, in the order of their paths.
QStringList pictures() {
  QStringList paths;
  for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    paths << it.next();
  paths.sort();
  return paths;
}

QByteArray fileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "R&D <source>" for every word of the pictures: a translation that needs
// escaping in XML.
class EscapingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char *context, const char *sourceText, const char *, int) const override {
    if (qstrcmp(context, "kov::artwork") != 0) return QString();
    return QStringLiteral("R&D <%1>").arg(QString::fromUtf8(sourceText));
  }
};

}  // namespace

class TestArtworkTexts : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Numbers as a Brazilian locale writes them, unless a test says otherwise.
  void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
  void cleanup() { installTranslations(QStringLiteral("pt")); }
  void picturesWordsAreListed();
  void pictureDrawnInTheLanguage_data();
  void pictureDrawnInTheLanguage();
  void portugueseIsThePictureAsWritten();
  void translatedWordsAreEscaped();
  void numbersFollowTheLocale();
};

// An edit of a picture's words without the list (or of the list alone) fails
// here.
void TestArtworkTexts::picturesWordsAreListed() {
  QStringList inPictures;
  const QStringList paths = pictures();
  QVERIFY(paths.contains(QStringLiteral(":/help/banner_teoria.svg")));
  for (const QString &path : paths)
    for (const QString &word : artworkTextsOf(fileBytes(path)))
      if (!inPictures.contains(word)) inPictures << word;
  const QStringList listed = artworkTexts();
  QStringList unlisted, gone;
  for (const QString &t : inPictures)
    if (!listed.contains(t)) unlisted << t;
  for (const QString &t : listed)
    if (!inPictures.contains(t)) gone << t;
  QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("not listed:\n") + unlisted.join(QLatin1Char('\n'))));
  QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("in no picture:\n") + gone.join(QLatin1Char('\n'))));
  QCOMPARE(listed, inPictures);
}

void TestArtworkTexts::pictureDrawnInTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QStringList>("words");
  QTest::newRow("help banner, English")
      << "en" << ":/help/banner_teoria.svg"
      << QStringList{"Theoretical background", "Transverse distribution,", "overlap and CV"};
  QTest::newRow("help banner, Spanish")
      << "es" << ":/help/banner_teoria.svg"
      << QStringList{"Aspectos teóricos", "Distribución transversal,", "superposición y CV"};
  QTest::newRow("export banner, English")
      << "en" << ":/export/banner_relatorio.svg"
      << QStringList{"General report", "Five pages of charts,", "widths, interpretation, sheet"};
  QTest::newRow("tutorial drawing, Spanish")
      << "es" << ":/tutorial/img_pas.svg"
      << QStringList{"Pasada 1", "Pasada 2", "Pasada 3", "Misma alineación,", "mismas bandejas",
                     "Masa de cada bandeja = suma de las pasadas"};
}

// The words a user reads in the picture, and the picture still draws.
void TestArtworkTexts::pictureDrawnInTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, picture);
  QFETCH(QStringList, words);
  QVERIFY(installTranslations(language));
  const QByteArray drawn = artworkData(picture);
  QCOMPARE(artworkTextsOf(drawn), words);
  QVERIFY(QSvgRenderer(drawn).isValid());
}

// Portuguese draws each picture's very bytes; the program's name stays as
// written in every language.
void TestArtworkTexts::portugueseIsThePictureAsWritten() {
  for (const QString &path : pictures()) QCOMPARE(artworkData(path), fileBytes(path));
  QVERIFY(installTranslations(QStringLiteral("en")));
  const QByteArray logo = artworkData(QStringLiteral(":/app/logo.svg"));
  QVERIFY(logo.contains(">Kovantel</text>"));
  QCOMPARE(artworkTextsOf(logo), QStringList{QStringLiteral("version 4.0")});
}

void TestArtworkTexts::translatedWordsAreEscaped() {
  EscapingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  const QByteArray drawn = artworkData(QStringLiteral(":/help/banner_simulacao.svg"));
  QCoreApplication::removeTranslator(&translator);
  QVERIFY(QSvgRenderer(drawn).isValid());
  QCOMPARE(artworkTextsOf(drawn).value(0), QStringLiteral("R&D <Simulação>"));
}

// The tutorial's example of the data screen shows the masses as the user's
// own screen does.
void TestArtworkTexts::numbersFollowTheLocale() {
  const QString picture = QStringLiteral(":/tutorial/grid_exemplo_tela.svg");
  QVERIFY(fileBytes(picture).contains(">12,4<"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QVERIFY(installTranslations(QStringLiteral("en")));
  const QByteArray drawn = artworkData(picture);
  QVERIFY(drawn.contains(">12.4<") && !drawn.contains(">12,4<"));
  QVERIFY(artworkTextsOf(drawn).contains(QStringLiteral("Tray 1")));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  QVERIFY(installTranslations(QStringLiteral("es")));
  QVERIFY(artworkData(picture).contains(">12,4<"));
}

QTEST_MAIN(TestArtworkTexts)
#include "tst_artwork_texts.moc"
