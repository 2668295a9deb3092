// The translation files i18n/kovantel_<lang>.ts hold exactly the texts the
// code marks for translation: lupdate, run over the sources into a copy of
// each file, finds no text the file lacks and none it holds that the code no
// longer has, and has nothing to warn about (a tr() it cannot place in a
// context); and every text has its English and Spanish translation. The
// sources are Portuguese.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
  QString context, source, comment;
  bool plural = false;
  // The translation's type: "" (finished), "unfinished", "vanished" or "obsolete".
  QString type;
  QString translation;
  bool active() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
  QString key() const {
    return context + QLatin1String(" | ") + source + (comment.isEmpty() ? QString() : QLatin1String(" | ") + comment) +
           (plural ? QLatin1String(" (%n)") : QString());
  }
};

struct TsFile {
  QString language, sourceLanguage;
  QMap<QString, Message> messages;  // by key
  QString error;
};

TsFile readTs(const QString &path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = QStringLiteral("cannot open ") + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      ts.language = xml.attributes().value(QLatin1String("language")).toString();
      ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = Message();
      m.context = context;
      m.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      m.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      // A plural translation holds its forms as <numerusform> children.
      m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      ts.messages.insert(m.key(), m);
    }
  }
  if (xml.hasError()) ts.error = path + QStringLiteral(": ") + xml.errorString();
  return ts;
}

QStringList activeKeys(const TsFile &ts) {
  QStringList keys;
  for (const Message &m : ts.messages)
    if (m.active()) keys << m.key();
  return keys;
}

QStringList minus(const QStringList &a, const QStringList &b) {
  QStringList left;
  for (const QString &k : a)
    if (!b.contains(k)) left << k;
  return left;
}

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void tsFilesHoldTheCodesTexts_data();
  void tsFilesHoldTheCodesTexts();
};

void TestTranslations::tsFilesHoldTheCodesTexts_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("language");
  QTest::newRow("English") << "kovantel_en.ts" << "en_US";
  QTest::newRow("Spanish") << "kovantel_es.ts" << "es_ES";
}

void TestTranslations::tsFilesHoldTheCodesTexts() {
  QFETCH(QString, file);
  QFETCH(QString, language);
  const QString committedPath = QStringLiteral(KOV_TS_DIR "/") + file;
  const TsFile committed = readTs(committedPath);
  QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
  QCOMPARE(committed.sourceLanguage, QStringLiteral("pt_BR"));
  QCOMPARE(committed.language, language);

  // lupdate brings a copy up to date with the sources, as update_translations does.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString copy = dir.filePath(file);
  QVERIFY(QFile::copy(committedPath, copy));
  QProcess lupdate;
  lupdate.start(QStringLiteral(KOV_LUPDATE),
                {QStringLiteral("@" KOV_TRANSLATED_SOURCES), QStringLiteral("-I"), QStringLiteral(KOV_SOURCE_DIR "/src"),
                 QStringLiteral("-source-language"), QStringLiteral("pt_BR"), QStringLiteral("-locations"),
                 QStringLiteral("none"), QStringLiteral("-ts"), copy});
  QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
  const QString errors = QString::fromUtf8(lupdate.readAllStandardError());
  QCOMPARE(lupdate.exitCode(), 0);
  // A tr() that lupdate cannot place (a class without Q_OBJECT, an unknown
  // context) would be translated under another context than the file's.
  QVERIFY2(!errors.contains(QLatin1String("warning"), Qt::CaseInsensitive), qPrintable(errors));

  const TsFile updated = readTs(copy);
  QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
  const QStringList inCode = activeKeys(updated);
  const QStringList inFile = activeKeys(committed);
  const QStringList missing = minus(inCode, inFile);
  const QStringList gone = minus(inFile, inCode);
  QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 text(s) of the code missing from %2 (cmake --build build/dev "
                                                        "--target update_translations):\n")
                                             .arg(missing.size())
                                             .arg(file) +
                                         missing.join(QLatin1Char('\n'))));
  QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("%1 text(s) of %2 no longer in the code:\n").arg(gone.size()).arg(file) +
                                      gone.join(QLatin1Char('\n'))));

  QStringList untranslated;
  for (const Message &m : committed.messages)
    if (m.active() && (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty()))
      untranslated << m.key();
  qInfo("%s: %lld text(s), %lld not yet translated", qPrintable(file), qint64(inFile.size()),
        qint64(untranslated.size()));
  // Every text has its translation: a new text without one fails here.
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
