// Writing a file the user chose (CSV exports, pictures, the report's PDF)
// never destroys the old file before the new one is complete, and pictures
// that could not be read back are refused with a clear message.

#include "core/app/errors.h"
#include "core/app/image_file.h"
#include "core/export/csv_export.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "full_disk.h"
#include "kov_test_support.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

using namespace kov;

namespace {

enum class Writer { Csv, Picture, Pdf };

const QByteArray kOldContent("conteúdo anterior, que deve sobreviver");

QImage noisyPicture() {
  QImage image(256, 256, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  return image;
}

QByteArray bigCsv() {
  MassGrid grid(2000, 5);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 2000; ++c) grid.setText(r, c, QStringLiteral("%1,%2").arg(c).arg(r));
  return collectedDataCsv(grid);
}

// Writes a complete file of the writer's kind, well over 16 KB; false, with
// the reason, when the writer fails.
bool writeWith(Writer writer, const QString &path, QString *reason) {
  try {
    switch (writer) {
      case Writer::Csv:
        writeFileBytes(path, bigCsv());
        return true;
      case Writer::Picture:
        writeImage(noisyPicture(), path);
        return true;
      case Writer::Pdf: {
        Report report;
        if (!report.loadFromFile(defaultReportTemplateResource())) return false;
        return report.writePdf(path);
      }
    }
  } catch (const FileError &e) {
    *reason = e.message();
  }
  return false;
}

bool isCompleteFile(Writer writer, const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  switch (writer) {
    case Writer::Csv:
      return bytes == bigCsv();
    case Writer::Picture:
      return QImage(path) == noisyPicture();
    case Writer::Pdf:
      return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
  }
  return false;
}

QByteArray contentOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<não lido>");
}

void writeOldFile(const QString &path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kOldContent);
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class TestFileWriting : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void failedWriteKeepsTheOldFile_data();
  void failedWriteKeepsTheOldFile();
  void picturesThatCannotBeWrittenAreRefused_data();
  void picturesThatCannotBeWrittenAreRefused();
};

void TestFileWriting::failedWriteKeepsTheOldFile_data() {
  QTest::addColumn<Writer>("writer");
  QTest::addColumn<QString>("fileName");
  QTest::newRow("CSV") << Writer::Csv << "DadosColetados.csv";
  QTest::newRow("picture") << Writer::Picture << "Imagem.png";
  QTest::newRow("PDF") << Writer::Pdf << "Relatório Geral.pdf";
}

// A disk that fills up while writing leaves the old file as it was; once
// there is room again, saving replaces it.
void TestFileWriting::failedWriteKeepsTheOldFile() {
  QFETCH(Writer, writer);
  QFETCH(QString, fileName);
  QTemporaryDir dir;
  const QString path = dir.filePath(fileName);
  writeOldFile(path);
  QString reason;
  bool written = false;
  {
    test::FullDisk full(16 * 1024);
    QVERIFY(full.active());
    written = writeWith(writer, path, &reason);
  }
  QVERIFY(!written);
  QCOMPARE(contentOf(path), kOldContent);
  // Nothing half-written is left next to it.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
  if (writer == Writer::Csv)
    QVERIFY2(reason.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path)),
             qPrintable(reason));
  else if (writer == Writer::Picture)
    QVERIFY(!reason.isEmpty());

  QVERIFY2(writeWith(writer, path, &reason), qPrintable(reason));
  QVERIFY(isCompleteFile(writer, path));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
  // Files get the usual permissions, not those of a private temporary file.
  const QString fresh = dir.filePath(QStringLiteral("novo_") + fileName);
  QVERIFY2(writeWith(writer, fresh, &reason), qPrintable(reason));
  for (const QString &file : {path, fresh}) QVERIFY(QFileInfo(file).permission(QFile::ReadOther));
}

void TestFileWriting::picturesThatCannotBeWrittenAreRefused_data() {
  QTest::addColumn<QImage>("image");
  QTest::addColumn<QString>("message");
  // Monochrome pictures: only the size matters, and they cost little memory.
  QTest::newRow("empty") << QImage()
                         << "A imagem está vazia ou não coube na memória e não foi gravada.";
  QTest::newRow("simulation 9999 m wide")
      << QImage(240000, 1200, QImage::Format_Mono) << "A imagem de 240000 × 1200 pixels é grande demais para ser gravada.";
  QTest::newRow("too tall") << QImage(10, 32768, QImage::Format_Mono)
                            << "A imagem de 10 × 32768 pixels é grande demais para ser gravada.";
  QTest::newRow("too many pixels") << QImage(6000, 6000, QImage::Format_Mono)
                                   << "A imagem de 6000 × 6000 pixels é grande demais para ser gravada.";
}

void TestFileWriting::picturesThatCannotBeWrittenAreRefused() {
  QFETCH(QImage, image);
  QFETCH(QString, message);
  test::LocaleGuard locale("pt_BR");  // no thousands separator in the sizes
  QTemporaryDir dir;
  const QString path = dir.filePath("Imagem.png");
  writeOldFile(path);
  try {
    writeImage(image, path);
    QFAIL("no error raised");
  } catch (const FileError &e) {
    QCOMPARE(e.message(), message);
  }
  QCOMPARE(contentOf(path), kOldContent);

  // A large picture within the limits is still written.
  writeImage(QImage(5000, 5000, QImage::Format_Mono), path);
  QCOMPARE(QImage(path).size(), QSize(5000, 5000));
}

QTEST_MAIN(TestFileWriting)
#include "tst_file_writing.moc"
