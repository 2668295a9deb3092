/*
 * Runs the load, analysis and export steps for a list of files and reports on two streams.
 * runBatch() sends each path through analyseBatchInput(), which loads it with loadBatchTest(),
 * calls analyse() and turns a UserError into a BatchResult with ok false. Once the results are in,
 * one loop on the calling thread writes the results files and prints summary lines and errors, so
 * output keeps the order of the inputs. Masses pass through keptMasses() before the check for
 * unfilled fields, so that check sees the texts as kept.
 */
#include "core/analysis/batch.h"

#include "core/app/errors.h"
#include "core/app/numbers.h"
#include "core/app/text_encoding.h"
#include "core/setup/interpolation.h"
#include "core/setup/mass_file.h"
#include "core/setup/test_file.h"
#include "core/setup/tray_summary.h"

#include "core/export/csv_export.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>
#include <functional>
#include <QStringList>

namespace kov {

QString keptMassText(const QString &text, const QLocale &locale) {
  // The tests below look at the converted text, and that is also what is returned, not the text as
  // given.
  const QString normalised = normaliseDecimalSeparator(text, 0, locale).text;
  if (!isAcceptableMassText(normalised, locale) && !isMendableMassText(normalised)) return QString();
  return normalised;
}

MassGrid keptMasses(const MassGrid &masses, const QLocale &locale) {
  MassGrid kept(masses.trays(), masses.repetitions());
  for (int r = 1; r <= masses.repetitions(); ++r)
    for (int c = 1; c <= masses.trays(); ++c) kept.setText(r, c, keptMassText(masses.text(r, c), locale));
  return kept;
}

namespace {

FieldTest loadMassFile(const QString &path, const SetupTexts &setup) {
  // The counts must be valid before the grid is built, since they give its size.
  const SetupValidation valid = validateSetup(setup, SetupAction::Import);
  if (!valid.ok()) throw UserError(valid.message);
  FieldTest test;
  test.setup = setup;
  test.masses = MassGrid(valid.collectors, valid.repetitions);
  bool trayFound = false;
  try {
    TextFileLines lines(path);
    // readMassLines() fills the grid in place and tells whether a line named a tray; a file with
    // none is refused below instead of passing as an empty grid.
    trayFound = readMassLines(lines, test.masses);
  } catch (const EncodingError &e) {
    throw UserError(QStringLiteral("Erro de codificação de caracteres: ") + e.message());
  } catch (const UserError &e) {
    throw UserError(QStringLiteral("Erro ao importar arquivo: ") + e.message());
  }
  if (!trayFound)
    throw UserError(QStringLiteral("Erro ao importar arquivo: nenhuma linha do arquivo nomeia um recipiente de 1 a %1.")
                        .arg(formatGeneral(valid.collectors)));
  test.masses = keptMasses(test.masses);
  return test;
}

}  // namespace

FieldTest loadBatchTest(const QString &path, const std::optional<SetupTexts> &setup) {
  FieldTest test;
  if (QFileInfo(path).suffix().compare(kTestFileSuffix, Qt::CaseInsensitive) == 0) {
    // A test file brings its own setup, so the `setup` argument is ignored here.
    test = readTestFile(path).test;
    test.masses = keptMasses(test.masses);
  } else {
    if (!setup)
      throw UserError(QStringLiteral("um arquivo de massas precisa de --trays, --repetitions, --passes e "
                                     "--tray-width."));
    test = loadMassFile(path, *setup);
  }
  if (const std::optional<UnfilledField> unfilled = firstUnfilledField(test.masses)) throw UserError(unfilled->notice);
  return test;
}

BatchResult analyseBatchInput(const QString &path, const std::optional<SetupTexts> &setup,
                              const CvLimitSetting &limit) {
  BatchResult result;
  result.file = path;
  try {
    result.test = loadBatchTest(path, setup);
    result.analysis = analyse(result.test, limit);
    // analyse() only records a bad limit; raising it here makes the input fail as a whole.
    if (result.analysis.limitError) throw UserError(*result.analysis.limitError);
    result.ok = true;
  } catch (const UserError &e) {
    result.error = e.message();
  }
  return result;
}

QString batchResultsFileName(const QString &path) {
  // Only the last extension goes: "campo.1.kovantel" gives "campo.1-Resultados.csv".
  return QFileInfo(path).completeBaseName() + QStringLiteral("-Resultados.csv");
}

QString batchSummaryHeader() {
  return QStringLiteral("Arquivo;Coletores;Repetições;Passadas;Largura do coletor (cm);Limite de CV (%);"
                        "Alternado Direito (m);Alternado Esquerdo (m);Contínuo (m);Maior CV (%)");
}

QString batchSummaryLine(const BatchResult &result, const QString &cvLimitText, const QLocale &locale) {
  const Analysis &a = result.analysis;
  QStringList fields{QFileInfo(result.file).fileName(), formatGeneral(a.trays, locale),
                     formatGeneral(a.repetitions, locale), a.setup.passes, a.setup.width, cvLimitText};
  for (Pattern p : kPatterns) {
    QStringList widths;
    // The finds are ordered widest first, so widths 12 and 8 are joined as "12 / 8".
    for (const BestWidthFind &find : a.selection.finds)
      if (find.pattern == p) widths << formatGeneral(find.value, locale);
    fields << widths.join(QStringLiteral(" / "));
  }
  fields << (a.largestCv ? formatGeneral(*a.largestCv, locale) : QString());
  return fields.join(QLatin1Char(';'));
}

int runBatch(const BatchRequest &request, FILE *out, FILE *err) {
  const CvLimitSetting limit{request.cvLimit, !request.cvLimit.isEmpty()};
  const QLocale locale;
  // The lambda holds locals by reference, which works because blockingMapped() returns only after
  // the last call; it also returns the results in input order.
  const std::function<BatchResult(const QString &)> analyseOne = [&](const QString &path) {
    return analyseBatchInput(path, request.setup, limit);
  };
  // The inputs are independent: with several, every core takes its share.
  QList<BatchResult> results;
  if (request.files.size() > 1)
    results = QtConcurrent::blockingMapped<QList<BatchResult>>(request.files, analyseOne);
  else
    for (const QString &path : request.files) results << analyseOne(path);

  std::fprintf(out, "%s\n", batchSummaryHeader().toUtf8().constData());
  int failures = 0;
  const QDir folder(request.outputDir.isEmpty() ? QDir::currentPath() : request.outputDir);
  // A folder named for the results is made when it does not exist yet; if it
  // cannot be, every file reports it.
  folder.mkpath(QStringLiteral("."));
  for (int i = 0; i < results.size(); ++i) {
    BatchResult &result = results[i];
    // The carriage return rewrites the same terminal line, and the escape sequence erases what a
    // longer previous name left.
    if (request.progress)
      std::fprintf(err, "\r%d/%d %s\x1b[K", i + 1, int(results.size()),
                   QFileInfo(result.file).fileName().toLocal8Bit().constData());
    if (result.ok) {
      try {
        writeFileBytes(folder.filePath(batchResultsFileName(result.file)), resultsCsv(result.analysis.rows));
      } catch (const UserError &e) {
        // A results file that cannot be written turns a successful analysis into a failure, so it
        // gets no summary line and counts towards the exit code.
        result.ok = false;
        result.error = e.message();
      }
    }
    if (result.ok) {
      std::fprintf(out, "%s\n", batchSummaryLine(result, request.cvLimit, locale).toUtf8().constData());
    } else {
      ++failures;
      // Moves off the progress line, so the message does not run into it.
      if (request.progress) std::fputs("\n", err);
      std::fprintf(err, "%s: %s\n", result.file.toLocal8Bit().constData(), result.error.toLocal8Bit().constData());
    }
  }
  if (request.progress) std::fputs("\n", err);
  std::fflush(out);
  return failures == 0 ? 0 : 1;
}

}  // namespace kov
