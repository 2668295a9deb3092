#include "core/analysis/batch.h"

#include "core/analysis/application_rate.h"
#include "core/analysis/profile_balance.h"
#include "core/analysis/width_figures.h"
#include "core/app/errors.h"
#include "core/app/file_access.h"
#include "core/app/numbers.h"
#include "core/app/text_encoding.h"
#include "core/export/csv_export.h"
#include "core/export/workbook.h"
#include "core/setup/interpolation.h"
#include "core/setup/mass_file.h"
#include "core/setup/test_file.h"
#include "core/setup/tray_summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::analysis)
};
}  // namespace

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

// ---------------------------------------------------------------------------
// Messages

// A path or a name as a message shows it: printable, never cut.
QString shownPath(const QString &path) {
  return QLatin1Char('"') + printableExcerpt(QDir::toNativeSeparators(path), INT_MAX) + QLatin1Char('"');
}

// A message as it reaches the terminal: its own line breaks kept, any other
// control character (from a file name, say) made visible.
QString printableMessage(const QString &message) {
  QStringList lines = message.split(QLatin1Char('\n'));
  for (QString &line : lines) line = printableExcerpt(line, INT_MAX);
  return lines.join(QLatin1Char('\n'));
}

QString folderOf(const QString &path) {
  const QString folder = QFileInfo(path).path();
  return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// Why a file could not be written into its folder, naming the folder when the
// folder is the cause.
QString writeFailure(const QString &path, int error) {
  const QString folder = shownPath(folderOf(path));
  switch (error) {
    case ENOENT: return Texts::tr("a pasta %1 não existe").arg(folder);
    case EACCES:
    case EPERM:
    case EROFS: return Texts::tr("%1 na pasta %2").arg(systemReason(error), folder);
    default: return systemReason(error);
  }
}

QString folderFailure(const FolderCreation &made) {
  if (made.error == ENOTDIR) return Texts::tr("%1 não é uma pasta").arg(shownPath(made.folder));
  if (made.error == EACCES || made.error == EPERM || made.error == EROFS)
    return Texts::tr("%1 na pasta %2").arg(systemReason(made.error), shownPath(made.folder));
  return systemReason(made.error);
}

// ---------------------------------------------------------------------------
// Loading one input

QString importError(const QString &what) { return Texts::tr("Erro ao importar arquivo: %1").arg(what); }

QString trayCount(int n) { return Texts::tr("%1 coletores").arg(formatGeneral(n)); }
QString repetitionCount(int n) { return Texts::tr("%1 repetições").arg(formatGeneral(n)); }

FieldTest loadMassFile(const QString &path, const SetupTexts &setup, const QLocale &locale) {
  const SetupValidation valid = validateSetup(setup, SetupAction::Import, locale);
  if (!valid.ok()) throw UserError(valid.message);
  FieldTest test;
  test.setup = setup;
  MassGrid read(valid.collectors, valid.repetitions);
  MassFileExtent extent;
  bool trayFound = false;
  try {
    TextFileLines lines(path);
    trayFound = readMassLines(lines, read, &extent);
  } catch (const EncodingError &e) {
    throw UserError(Texts::tr("Erro de codificação de caracteres: %1").arg(e.message()));
  } catch (const UserError &e) {
    throw UserError(importError(e.message()));
  }
  // The window's import leaves out what lies beyond the grid; here the run
  // states no grid of its own, so a file holding more is a mistake in the
  // options or in the file.
  const bool moreTrays = extent.trays > valid.collectors;
  const bool moreRepetitions = extent.repetitions > valid.repetitions;
  if (moreTrays && moreRepetitions)
    throw UserError(importError(Texts::tr("o arquivo tem %1 e %2, mas --trays diz %3 e --repetitions diz %4.")
                                    .arg(trayCount(extent.trays), repetitionCount(extent.repetitions),
                                         formatGeneral(valid.collectors), formatGeneral(valid.repetitions))));
  if (moreTrays)
    throw UserError(importError(Texts::tr("o arquivo tem %1, mas --trays diz %2.")
                                    .arg(trayCount(extent.trays), formatGeneral(valid.collectors))));
  if (moreRepetitions)
    throw UserError(importError(Texts::tr("o arquivo tem %1, mas --repetitions diz %2.")
                                    .arg(repetitionCount(extent.repetitions), formatGeneral(valid.repetitions))));
  if (!trayFound)
    throw UserError(importError(Texts::tr("nenhuma linha do arquivo nomeia um recipiente de 1 a %1.")
                                    .arg(formatGeneral(valid.collectors))));
  // The grid would empty a value that is no number with a notice, and the
  // check before the results would then call the tray unfilled: the value is
  // named here instead. A text that holds no mass ("", "-") stays empty.
  for (int r = 1; r <= read.repetitions(); ++r)
    for (int c = 1; c <= read.trays(); ++c) {
      const QString text = read.text(r, c);
      const QString normalised = normaliseDecimalSeparator(text, 0, locale).text;
      if (!holdsMass(normalised) && canBecomeUserNumber(normalised, locale)) continue;
      const QString problem = measurementProblem(normalised, locale);
      if (!problem.isEmpty())
        throw UserError(importError(Texts::tr("a massa \"%1\" da repetição %2, coletor %3, %4.")
                                        .arg(printableExcerpt(text), formatGeneral(r), formatGeneral(c), problem)));
    }
  test.masses = keptMasses(read, locale);
  return test;
}

// "Interpolar": each repetition filled from its own trays, the values written
// as the grid shows them.
void interpolate(MassGrid &masses, const QLocale &locale) {
  const MassGrid current = masses;
  for (int r = 1; r <= current.repetitions(); ++r)
    for (const TrayFill &fill : interpolateRepetition(current, r, locale))
      masses.setText(r, fill.tray, formatGeneral(fill.value, locale));
}

struct LoadedInput {
  FieldTest test;
  CvLimitSetting limit;
  RecordSheet sheet;
  QDateTime saved;
};

LoadedInput loadInput(const QString &path, const BatchRequest &request, const QLocale &locale) {
  LoadedInput input;
  if (request.cvLimit) input.limit = {*request.cvLimit, true};
  if (QFileInfo(path).suffix().compare(kTestFileSuffix, Qt::CaseInsensitive) == 0) {
    const TestFile file = readTestFile(path);
    input.test = file.test;
    input.test.masses = keptMasses(file.test.masses, locale);
    input.sheet = file.sheet;
    input.saved = file.saved;
    // The limit and switches the test was saved with, as the window opens it.
    if (!request.cvLimit) input.limit = {file.cvLimit, file.switchD || file.switchE || file.switchC};
  } else {
    if (!request.setup)
      throw UserError(Texts::tr("um arquivo de massas precisa de --trays, --repetitions, --passes e "
                                "--tray-width."));
    input.test = loadMassFile(path, *request.setup, locale);
  }
  if (request.interpolate) interpolate(input.test.masses, locale);
  if (const std::optional<UnfilledField> unfilled = firstUnfilledField(input.test.masses, locale))
    throw UserError(unfilled->notice);
  return input;
}

}  // namespace

BatchResult analyseBatchInput(const QString &path, const BatchRequest &request) {
  BatchResult result;
  result.file = path;
  const QLocale locale;
  try {
    const LoadedInput input = loadInput(path, request, locale);
    result.test = input.test;
    result.sheet = input.sheet;
    result.saved = input.saved;
    result.analysis = analyse(result.test, input.limit);
    if (result.analysis.limitError) throw UserError(*result.analysis.limitError);
    result.limitUsed = cvLimit(input.limit.limitText, input.limit.anySwitchOn);
    result.ok = true;
  } catch (const UserError &e) {
    result.error = e.message();
  }
  return result;
}

namespace {

// A field as CSV writes it: quoted, its quotes doubled, when it holds the
// separator, a quote or a line break.
QString csvField(const QString &text) {
  if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  QString quoted = text;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

namespace {
// The summary's column titles, in the program's language when shown; the
// columns' order is the same in every language.
const char *const kSummaryTitles[] = {
    QT_TRANSLATE_NOOP("kov::core::analysis", "Arquivo"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Coletores"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Repetições"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Passadas"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Largura do coletor (cm)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Limite de CV (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Alternado Direito (m)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Alternado Esquerdo (m)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Contínuo (m)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Maior CV (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Distribuidor"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Produto"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Dose regulada (kg/ha)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Dose aplicada A. Direito (kg/ha)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Dose aplicada A. Esquerdo (kg/ha)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Dose aplicada Contínuo (kg/ha)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Esquerda (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Direita (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Centro de massa (m)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Robustez A. Direito (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Robustez A. Esquerdo (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "Robustez Contínuo (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "CV das repetições A. Direito (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "CV das repetições A. Esquerdo (%)"),
    QT_TRANSLATE_NOOP("kov::core::analysis", "CV das repetições Contínuo (%)"),
};
}  // namespace

QString batchSummaryHeader() {
  QStringList titles;
  for (const char *title : kSummaryTitles) titles << Texts::tr(title);
  return titles.join(QLatin1Char(';'));
}

namespace {

// The entry of `pattern`'s first best width in a list by pattern and rank;
// nothing when the pattern has none.
template <typename Entry>
const Entry *firstOf(const QVector<Entry> &entries, Pattern pattern) {
  for (const Entry &entry : entries)
    if (entry.pattern == pattern && entry.rank == 1) return &entry;
  return nullptr;
}

// The summary's fields of one input: each as the CSV line writes it, and the
// number it holds, with the decimals it is rounded to, for the workbook.
QVector<SheetCell> summaryCells(const BatchResult &result, const QLocale &locale) {
  const Analysis &a = result.analysis;
  QVector<SheetCell> cells;
  const auto text = [&cells](const QString &shown) { cells.push_back({shown, std::nullopt, -1}); };
  const auto number = [&cells, &locale](const QString &shown, int decimals = -1) {
    cells.push_back({shown, shown.isEmpty() ? std::nullopt : parseNumber(shown, locale), decimals});
  };
  const auto setupField = [&cells, &a](const QString &typed) {
    const std::optional<int> value = readSetupInteger(typed, a.locale);
    cells.push_back({typed, value ? std::optional<double>(*value) : std::nullopt, -1});
  };
  text(result.file);
  number(formatGeneral(a.trays, locale));
  number(formatGeneral(a.repetitions, locale));
  setupField(a.setup.passes);
  setupField(a.setup.width);
  number(result.limitUsed ? formatGeneral(*result.limitUsed, locale) : QString());
  for (Pattern p : kPatterns) {
    QStringList widths;
    for (const BestWidthFind &find : a.selection.finds)
      if (find.pattern == p) widths << formatGeneral(find.value, locale);
    // Several widths share one field, as text.
    if (widths.size() == 1) number(widths.constFirst());
    else text(widths.join(QStringLiteral(" / ")));
  }
  number(a.largestCv ? formatGeneral(*a.largestCv, locale) : QString(), 2);
  // What the test was of, and the rate the spreader applies at each pattern's
  // first best width; empty when the test has no such value.
  text(result.sheet.spreader);
  text(result.sheet.product);
  cells.push_back({result.sheet.rate, sheetNumber(SheetNumber::Rate, result.sheet.rate), -1});
  // Without a tray area (the sheet's tray length) the rates stay empty.
  const std::optional<double> area = trayAreaOf(a, result.sheet);
  const QVector<SuggestedWidthRate> rates =
      area ? suggestedWidthRates(a, *area, std::nullopt) : QVector<SuggestedWidthRate>();
  for (Pattern p : kPatterns) {
    const SuggestedWidthRate *r = firstOf(rates, p);
    number(r ? formatGeneral(roundTo(r->rate, 2), locale) : QString(), 2);
  }
  // The balance of the profile, and how steady each pattern's first best
  // width is: the mean CV around it and the repetitions' lowest and highest
  // CV there.
  if (const std::optional<ProfileBalance> b = profileBalanceOf(a)) {
    number(formatFixed(b->leftShare, 1, locale), 1);
    number(formatFixed(b->rightShare, 1, locale), 1);
    number(formatGeneral(roundTo(b->centreOfMass, 2), locale), 2);
  } else {
    text(QString());
    text(QString());
    text(QString());
  }
  const QVector<SuggestedWidthFigures> figures = suggestedWidthFigures(a);
  for (Pattern p : kPatterns) {
    const SuggestedWidthFigures *f = firstOf(figures, p);
    number(f && !std::isnan(f->robustness) ? formatGeneral(roundTo(f->robustness, 2), locale) : QString(), 2);
  }
  for (Pattern p : kPatterns) {
    const SuggestedWidthFigures *f = firstOf(figures, p);
    text(f && f->repetitions ? cvSpreadText(*f->repetitions, locale) : QString());
  }
  return cells;
}

QString summaryLineOf(const QVector<SheetCell> &cells) {
  QStringList fields;
  for (const SheetCell &cell : cells) fields << csvField(cell.text);
  return fields.join(QLatin1Char(';'));
}

}  // namespace

QString batchSummaryLine(const BatchResult &result, const QLocale &locale) {
  return summaryLineOf(summaryCells(result, locale));
}

namespace {

// ---------------------------------------------------------------------------
// Where the results go

// A path as the file system tells paths apart: symbolic links resolved as far
// as the path exists.
QString comparablePath(const QString &path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QString rest;
  while (!QFileInfo::exists(existing)) {
    const QString parent = QFileInfo(existing).path();
    if (parent == existing) break;
    rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
    existing = parent;
  }
  QString canonical = QFileInfo(existing).canonicalFilePath();
  if (canonical.isEmpty()) canonical = existing;
  return QDir::cleanPath(rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest);
}

// As comparablePath, letter case aside: a results folder on a USB stick does
// not tell "T.csv" from "t.csv", so neither do the results files.
QString caselessPath(const QString &path) { return comparablePath(path).toCaseFolded(); }

const QString kResultsSuffix = QStringLiteral("-Resultados.csv");
const QString kWorkbookSuffix = QStringLiteral("-Planilha.xlsx");

// An input's workbook, beside its results file: "<name>-Planilha.xlsx". As
// the results files never share a name, neither do the workbooks.
QString workbookPathOf(const QString &resultsPath) {
  return resultsPath.left(resultsPath.size() - kResultsSuffix.size()) + kWorkbookSuffix;
}

QString summaryWorkbookPath(const BatchRequest &request) {
  return QDir::cleanPath((request.outputDir.isEmpty() ? QStringLiteral(".") : request.outputDir) + QLatin1Char('/') +
                         kSummaryWorkbookName);
}

// The results file of each input: the output folder, then the input's folder
// relative to the folder all inputs lie in, then "<name>-Resultados.csv".
QStringList resultsPaths(const BatchRequest &request) {
  QStringList folders;
  for (const QString &file : request.files) folders << QDir::cleanPath(QFileInfo(file).absolutePath());
  QStringList common = folders.isEmpty() ? QStringList() : folders.constFirst().split(QLatin1Char('/'));
  for (const QString &folder : folders) {
    const QStringList parts = folder.split(QLatin1Char('/'));
    int same = 0;
    while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same)) ++same;
    common = common.mid(0, same);
  }
  const QString commonFolder = common.join(QLatin1Char('/'));
  const QDir base(commonFolder.isEmpty() ? QStringLiteral("/") : commonFolder);
  const QString output = request.outputDir.isEmpty() ? QStringLiteral(".") : request.outputDir;
  QStringList paths;
  for (int i = 0; i < request.files.size(); ++i) {
    const QString relative = base.relativeFilePath(folders.at(i));
    const QString name = QFileInfo(request.files.at(i)).completeBaseName() + kResultsSuffix;
    paths << QDir::cleanPath(output + QLatin1Char('/') + (relative == QLatin1String(".") ? QString() : relative) +
                             QLatin1Char('/') + name);
  }
  return paths;
}

// Why the run cannot go on, before anything is read or written; empty when
// no two inputs share a results file and no file written is an input.
QString collision(const BatchRequest &request, const QStringList &outputs) {
  QHash<QString, int> inputs;
  QHash<QString, int> inputsAnyCase;
  for (int i = 0; i < request.files.size(); ++i) {
    const QString key = comparablePath(request.files.at(i));
    if (inputs.contains(key))
      return Texts::tr("%1 e %2 são o mesmo arquivo; dê cada arquivo uma vez só. Nada foi analisado.")
          .arg(shownPath(request.files.at(inputs.value(key))), shownPath(request.files.at(i)));
    inputs.insert(key, i);
    inputsAnyCase.insert(key.toCaseFolded(), i);
  }
  QHash<QString, int> results;
  for (int i = 0; i < outputs.size(); ++i) {
    const QString key = caselessPath(outputs.at(i));
    if (results.contains(key))
      return Texts::tr("%1 e %2 teriam o mesmo arquivo de resultados, %3; renomeie um deles ou analise-os em "
                       "chamadas separadas. Nada foi analisado.")
          .arg(shownPath(request.files.at(results.value(key))), shownPath(request.files.at(i)),
               shownPath(outputs.at(i)));
    results.insert(key, i);
    if (inputsAnyCase.contains(key))
      return Texts::tr("o arquivo de resultados de %1 seria %2, que é um dos arquivos a analisar; use --output "
                       "com outra pasta. Nada foi analisado.")
          .arg(shownPath(request.files.at(i)), shownPath(request.files.at(inputsAnyCase.value(key))));
  }
  if (!request.workbooks) return QString();
  for (int i = 0; i < outputs.size(); ++i) {
    const QString book = workbookPathOf(outputs.at(i));
    if (inputsAnyCase.contains(caselessPath(book)))
      return Texts::tr("a planilha de %1 seria %2, que é um dos arquivos a analisar; use --output com outra "
                       "pasta. Nada foi analisado.")
          .arg(shownPath(request.files.at(i)), shownPath(request.files.at(inputsAnyCase.value(caselessPath(book)))));
  }
  const QString summary = summaryWorkbookPath(request);
  if (inputsAnyCase.contains(caselessPath(summary)))
    return Texts::tr("a planilha resumo seria %1, que é um dos arquivos a analisar; use --output com outra "
                     "pasta. Nada foi analisado.")
        .arg(shownPath(request.files.at(inputsAnyCase.value(caselessPath(summary)))));
  return QString();
}

// The output folder, made when missing and able to take files; the reason
// otherwise.
QString prepareOutputFolder(const QString &folder) {
  const FolderCreation made = createFolderPath(folder);
  if (!made.ok())
    return Texts::tr("não foi possível criar a pasta de resultados %1: %2.")
        .arg(shownPath(folder), folderFailure(made));
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
    return Texts::tr("não é possível gravar na pasta de resultados %1: %2.")
        .arg(shownPath(folder), systemReason(errno));
  return QString();
}

// ---------------------------------------------------------------------------
// Writing a results file whole or not at all

// The temporary names being written, one slot per worker, for the signal
// handler that removes them when the run is stopped. Plain arrays and
// lock-free atomics: all a signal handler may touch.
constexpr int kMaxWorkers = 64;
char g_tempPaths[kMaxWorkers][PATH_MAX];
std::atomic<bool> g_tempInUse[kMaxWorkers];

class TempName {
 public:
  TempName(int slot, const QByteArray &path) : m_slot(slot), m_kept(path.size() < PATH_MAX) {
    if (!m_kept) return;
    std::memcpy(g_tempPaths[slot], path.constData(), size_t(path.size()) + 1);
    g_tempInUse[slot].store(true, std::memory_order_release);
  }
  ~TempName() {
    if (m_kept) g_tempInUse[m_slot].store(false, std::memory_order_release);
  }
  TempName(const TempName &) = delete;
  TempName &operator=(const TempName &) = delete;

 private:
  int m_slot;
  bool m_kept;
};

extern "C" void removeTempFilesAndStop(int signal) {
  for (int i = 0; i < kMaxWorkers; ++i)
    if (g_tempInUse[i].load(std::memory_order_acquire)) ::unlink(g_tempPaths[i]);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The signals that stop a run from outside (kill, Ctrl+C, a closed terminal
// or pipe) remove the temporary files first, then stop it as they would
// have. A signal the caller ignores stays ignored.
class StopCleanup {
 public:
  StopCleanup() {
    struct sigaction action = {};
    action.sa_handler = removeTempFilesAndStop;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      m_installed[i] = ::sigaction(kSignals[i], nullptr, &m_previous[i]) == 0 && m_previous[i].sa_handler == SIG_DFL &&
                       ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
  }
  ~StopCleanup() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      if (m_installed[i]) ::sigaction(kSignals[i], &m_previous[i], nullptr);
  }
  StopCleanup(const StopCleanup &) = delete;
  StopCleanup &operator=(const StopCleanup &) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
  struct sigaction m_previous[std::size(kSignals)] = {};
  bool m_installed[std::size(kSignals)] = {};
};

int writeAll(int fd, const QByteArray &bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += n;
  }
  return 0;
}

std::atomic<unsigned> g_tempCounter{0};

// Writes `bytes` as the file at `path`, replacing any file there only once
// they are all written; 0, or the errno of the failure. On Linux the bytes go
// to a file without a name that takes its name when complete, so not even a
// SIGKILL leaves a partial file; elsewhere, or on a file system without such
// files, a hidden temporary name is used, removed on failure and by
// StopCleanup.
int writeWhole(const QString &path, const QByteArray &bytes, int slot) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(folderOf(path));
  const QByteArray temp = QFile::encodeName(folderOf(path) + QStringLiteral("/.") + QFileInfo(path).fileName() +
                                            QStringLiteral(".tmp-%1-%2").arg(::getpid()).arg(g_tempCounter++));
#ifdef O_TMPFILE
  const int anonymous = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (anonymous >= 0) {
    int error = writeAll(anonymous, bytes);
    if (error == 0) {
      const QByteArray self = "/proc/self/fd/" + QByteArray::number(anonymous);
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) != 0) {
        error = errno;
        if (error == EEXIST) {
          // A file of that name is replaced in one step by a complete one.
          const TempName name(slot, temp);
          error = 0;
          if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) != 0) error = errno;
          else if (::rename(temp.constData(), target.constData()) != 0) {
            error = errno;
            ::unlink(temp.constData());
          }
        }
      }
    }
    ::close(anonymous);
    if (error != ENOENT || ::access("/proc/self/fd", X_OK) == 0) return error;
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return errno;
  }
#endif
  const TempName name(slot, temp);
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = writeAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) error = errno;
  if (error != 0) ::unlink(temp.constData());
  return error;
}

// ---------------------------------------------------------------------------
// The run

// What the printer needs of one input once it is done.
struct Outcome {
  bool ready = false;
  bool ok = false;
  QByteArray row;           // the summary line, UTF-8, with its line break
  QVector<SheetCell> cells;  // the same, for the summary workbook
  QString error;
};

Outcome processInput(const BatchRequest &request, int index, const QString &output, int slot) {
  Outcome outcome;
  const QString &path = request.files.at(index);
  try {
    const BatchResult result = analyseBatchInput(path, request);
    if (!result.ok) throw UserError(result.error);
    const QString folder = folderOf(output);
    const FolderCreation made = createFolderPath(folder);
    if (!made.ok())
      throw UserError(Texts::tr("não foi possível criar a pasta %1: %2.").arg(shownPath(folder), folderFailure(made)));
    if (const int error = writeWhole(output, resultsCsv(result.analysis.rows), slot))
      throw UserError(Texts::tr("não foi possível gravar o arquivo de resultados %1: %2.")
                          .arg(shownPath(output), writeFailure(output, error)));
    if (request.workbooks) {
      const QString book = workbookPathOf(output);
      TestFile file;
      file.test = result.test;
      file.sheet = result.sheet;
      file.saved = result.saved;
      QString reason;
      const std::optional<QByteArray> bytes = testWorkbook(file, result.analysis, path, &reason);
      if (!bytes)
        throw UserError(Texts::tr("não foi possível montar a planilha %1: %2.").arg(shownPath(book), reason));
      if (const int error = writeWhole(book, *bytes, slot))
        throw UserError(Texts::tr("não foi possível gravar a planilha %1: %2.")
                            .arg(shownPath(book), writeFailure(book, error)));
    }
    const QVector<SheetCell> cells = summaryCells(result, QLocale());
    outcome.row = summaryLineOf(cells).toUtf8() + '\n';
    if (request.workbooks) outcome.cells = cells;
    outcome.ok = true;
  } catch (const UserError &e) {
    outcome.error = e.message();
  } catch (const std::exception &e) {
    outcome.error = Texts::tr("erro inesperado: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    outcome.error = Texts::tr("erro inesperado.");
  }
  return outcome;
}

// Writes to one of the standard streams; 0 or the errno.
int put(FILE *stream, const QByteArray &bytes) {
  errno = 0;
  if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()) ||
      std::fflush(stream) != 0)
    return errno != 0 ? errno : EIO;
  return 0;
}

}  // namespace

int runBatch(const BatchRequest &request, FILE *out, FILE *err) {
  const auto refuse = [&](const QString &what) {
    put(err, (request.program + QStringLiteral(": ") + printableMessage(what) + QLatin1Char('\n')).toLocal8Bit());
    return 2;
  };
  const QStringList outputs = resultsPaths(request);
  if (const QString problem = collision(request, outputs); !problem.isEmpty()) return refuse(problem);
  const QString outputDir = request.outputDir.isEmpty() ? QStringLiteral(".") : request.outputDir;
  if (const QString problem = prepareOutputFolder(outputDir); !problem.isEmpty()) return refuse(problem);

  const StopCleanup cleanup;
  const QLocale locale;
  const int inputs = int(request.files.size());
  const int workers = qBound(1, qMin(QThread::idealThreadCount(), inputs), kMaxWorkers);
  // Inputs done but not yet printed wait in a ring: a slow input holds back
  // at most this many, so the memory stays the same for any number of inputs.
  const int window = 4 * workers;
  std::vector<Outcome> ring(static_cast<std::size_t>(window));
  std::mutex mutex;
  std::condition_variable changed;
  int taken = 0;
  int printed = 0;

  std::vector<std::thread> threads;
  const auto work = [&](int w) {
    for (;;) {
      int index = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return taken >= inputs || taken < printed + window; });
        if (taken >= inputs) return;
        index = taken++;
      }
      Outcome outcome = processInput(request, index, outputs.at(index), w);
      outcome.ready = true;
      {
        const std::lock_guard<std::mutex> lock(mutex);
        ring[std::size_t(index % window)] = std::move(outcome);
      }
      changed.notify_all();
    }
  };
  for (int w = 0; w < workers && inputs > 0; ++w) {
    try {
      threads.emplace_back(work, w);
    } catch (const std::system_error &) {
      break;  // the system gives no more threads: the ones made do the work
    }
  }

  // The summary workbook takes the rows as they are printed, in order.
  std::optional<TableWorkbook> summaryBook;
  if (request.workbooks)
    summaryBook.emplace(Texts::tr("Resumo"), batchSummaryHeader().split(QLatin1Char(';')), Texts::tr("Resumo"));
  int summaryError = put(out, batchSummaryHeader().toUtf8() + '\n');
  bool anyFailed = false;
  for (int i = 0; i < inputs; ++i) {
    Outcome outcome;
    if (threads.empty()) {
      outcome = processInput(request, i, outputs.at(i), 0);
    } else {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return ring[std::size_t(i % window)].ready; });
      outcome = std::move(ring[std::size_t(i % window)]);
      ring[std::size_t(i % window)] = Outcome();
      printed = i + 1;
    }
    changed.notify_all();
    const QString name = printableExcerpt(request.files.at(i), INT_MAX);
    if (outcome.ok) {
      if (summaryError == 0) summaryError = put(out, outcome.row);
      if (summaryBook) summaryBook->addRow(outcome.cells);
    } else {
      anyFailed = true;
      put(err, ((request.progress ? QStringLiteral("\r\x1b[K") : QString()) + name + QStringLiteral(": ") +
                printableMessage(outcome.error) + QLatin1Char('\n'))
                   .toLocal8Bit());
    }
    if (request.progress)
      put(err, QStringLiteral("\r%1/%2 %3\x1b[K")
                   .arg(formatGeneral(i + 1, locale), formatGeneral(inputs, locale), QFileInfo(name).fileName())
                   .toLocal8Bit());
  }
  for (std::thread &thread : threads) thread.join();
  if (request.progress && inputs > 0) put(err, "\n");
  if (summaryError != 0)
    put(err, Texts::tr("%1: não foi possível escrever a tabela resumo: %2.\n")
                 .arg(request.program, systemReason(summaryError))
                 .toLocal8Bit());
  bool summaryBookFailed = false;
  if (summaryBook) {
    const QString path = summaryWorkbookPath(request);
    QString problem;
    QString reason;
    if (const std::optional<QByteArray> bytes = summaryBook->finish(&reason)) {
      if (const int error = writeWhole(path, *bytes, 0))
        problem = Texts::tr("não foi possível gravar a planilha resumo %1: %2.")
                      .arg(shownPath(path), writeFailure(path, error));
    } else {
      problem = Texts::tr("não foi possível montar a planilha resumo %1: %2.").arg(shownPath(path), reason);
    }
    if (!problem.isEmpty()) {
      summaryBookFailed = true;
      put(err, (request.program + QStringLiteral(": ") + printableMessage(problem) + QLatin1Char('\n')).toLocal8Bit());
    }
  }
  return anyFailed || summaryError != 0 || summaryBookFailed ? 1 : 0;
}

}  // namespace kov
