/*
 * Builds xlsx workbooks with libxlsxwriter, loaded at run time, and returns them as bytes. Staging
 * provides the path the library writes to, Book takes the cells and remembers the first failure,
 * and finishBook() closes the book and reads the bytes back. testWorkbook() does this in one go
 * for a whole test, while TableWorkbook spreads it over its constructor, addRow() and finish().
 * Work with the library runs under one global lock and with C number formatting in the calling
 * thread. Failures on the way are not reported where they happen but come out at the end, as a
 * reason text.
 */
#include "core/export/workbook.h"

#include "core/analysis/application_rate.h"
#include "core/app/errors.h"
#include "core/app/file_access.h"
#include "core/app/numbers.h"
#include "core/export/csv_export.h"
#include "core/setup/tray_summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <dlfcn.h>
#include <cmath>
#include <locale.h>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace kov {

namespace {

// ---------------------------------------------------------------------------
// The texts of the workbook, in one place for their translations.

struct Texts {
  // Gives the struct a static tr() under the context "kov::core::export", which libraryReason()
  // also calls without an object. The macro ends in a private section, hence the "public:" after
  // it.
  Q_DECLARE_TR_FUNCTIONS(kov::core::export)

 public:
  // Sheet names: at most 31 characters, none of []:*?/\ .
  QString ensaio = tr("Ensaio");
  QString massas = tr("Massas");
  QString resultados = tr("Resultados");
  QString larguras = tr("Larguras");
  QString perfil = tr("Perfil");
  QString doses = tr("Doses");

  QString field = tr("Campo");
  QString value = tr("Valor");
  QString name = tr("Nome");
  QString notes = tr("Observação");
  QString collectors = tr("Coletores");
  QString repetitions = tr("Repetições");
  QString passes = tr("Passadas");
  QString trayWidth = tr("Largura do coletor (cm)");
  // The record sheet's captions, as its window shows them.
  QString spreader = tr("Distribuidor");
  QString product = tr("Produto");
  QString nitrogen = tr("Produto nitrogenado");
  QString rate = tr("Dose regulada (kg/ha)");
  QString intendedWidth = tr("Largura pretendida (m)");
  QString speed = tr("Velocidade (km/h)");
  QString trayLength = tr("Comprimento do coletor (cm)");
  QString settings = tr("Regulagem (discos, comporta, TDP)");
  QString wind = tr("Vento");
  QString place = tr("Local");
  QString testDate = tr("Data do ensaio");
  QString operatorName = tr("Responsável");
  QString yes = tr("Sim");
  QString no = tr("Não");
  // A spreadsheet's date format, not Qt's.
  QString dateFormat = QStringLiteral("dd/mm/yyyy");

  QString tray = tr("Coletor");
  QString position = tr("Posição (m)");
  // %1 takes the repetition's number, counted from 1.
  QString repetition = tr("Repetição %1");
  QString mean = tr("Média");
  QString total = tr("Total");

  // The results table's own headers.
  QString width = tr("Largura de Aplicação");
  QString altDireito = tr("Alt. Direito");
  QString altEsquerdo = tr("Alt. Esquerdo");
  QString continuo = tr("Contínuo");
  QString peso = tr("Peso");

  QString pattern = tr("Percurso");
  // Indexed by patternIndex(), so the order here must follow that function's.
  QString patternNames[3] = {tr("Alternado Direito"), tr("Alternado Esquerdo"), tr("Contínuo")};
  // %1 is the rank from 1 to 3: rank 2 gives the title "2ª largura (m)".
  QString rankWidth = tr("%1ª largura (m)");
  QString rankCv = tr("CV na %1ª (%)");
  QString limit = tr("Limite de CV (%)");
  QString noLimit = tr("Sem limite");

  QString meanMass = tr("Massa média (g)");
  QString repetitionMass = tr("Repetição %1 (g)");

  QString widthM = tr("Largura de Aplicação (m)");
  // Title p stands over the values of curves.rate[p] in writeDoses(), so the two orders must
  // agree.
  QString rateOf[3] = {tr("Alt. Direito (kg/ha)"), tr("Alt. Esquerdo (kg/ha)"), tr("Contínuo (kg/ha)")};
  QString rank = tr("Ordem");
  QString suggestedWidth = tr("Largura (m)");
  QString cv = tr("CV (%)");
  QString appliedRate = tr("Dose aplicada (kg/ha)");
  QString deviation = tr("Desvio da dose regulada (%)");
  QString tolerance = tr("Entre 90 e 110 %");

  QString program = tr("Programa");
  // %1 is the target file, %2 the temporary folder, %3 the reason. All three go in with a single
  // arg() call, so a percent sign in a path is not taken for a placeholder.
  QString notWritten = tr("Não foi possível gravar o arquivo \"%1\": a planilha não pôde ser montada "
                          "na pasta temporária \"%2\". Verifique se há espaço livre no disco.\n(%3)");
};

// Made anew for each workbook, in the program's language at the time.
Texts texts() {
  return Texts();
}

// ---------------------------------------------------------------------------
// The library

// libxlsxwriter keeps state of its own between workbooks (gmtime's and
// rand's buffers among it): one workbook at a time, also in the batch's
// threads.
std::mutex g_library;

// libxlsxwriter writes numbers with snprintf, in the C library's locale,
// which Qt sets from the environment: "1,5" in a Brazilian one, and Excel
// then refuses the file. The C form holds while the calling thread writes.
class CNumbers {
 public:
  // Copies the global locale and swaps only its number category for "C", leaving character
  // handling as it was. uselocale() acts on the calling thread alone, so other threads keep their
  // own formatting, and the object must be destroyed in the thread that made it.
  CNumbers() {
    const locale_t current = duplocale(LC_GLOBAL_LOCALE);
    m_c = current ? newlocale(LC_NUMERIC_MASK, "C", current) : nullptr;
    // newlocale() takes over the copy when it succeeds. After a failure the copy is still ours to
    // free.
    if (!m_c && current) freelocale(current);
    if (m_c) m_previous = uselocale(m_c);
  }
  ~CNumbers() {
    if (!m_c) return;
    // The thread has to leave the locale before it is freed, as freeing one in use is undefined.
    uselocale(m_previous);
    freelocale(m_c);
  }
  CNumbers(const CNumbers &) = delete;
  CNumbers &operator=(const CNumbers &) = delete;

 private:
  // Null means the thread's locale was not touched, and the destructor then does nothing.
  locale_t m_c = nullptr;
  locale_t m_previous = nullptr;
};

// libxlsxwriter is opened with the first workbook, not linked: linked, it
// brings OpenSSL's libcrypto into every start of the program, 1,4 MB kept
// resident by a window that may never write a workbook.
struct XlsxLibrary {
  // decltype only reads the type from the header and does not evaluate the name, so no link to the
  // library arises. The struct and the code filling it must stand above the macros further down,
  // which rewrite these same names.
  decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
  decltype(&::workbook_add_format) workbook_add_format = nullptr;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
  decltype(&::workbook_set_properties) workbook_set_properties = nullptr;
  decltype(&::workbook_set_custom_property_string) workbook_set_custom_property_string = nullptr;
  decltype(&::workbook_close) workbook_close = nullptr;
  decltype(&::lxw_workbook_free) lxw_workbook_free = nullptr;
  decltype(&::lxw_strerror) lxw_strerror = nullptr;
  decltype(&::format_set_bold) format_set_bold = nullptr;
  decltype(&::format_set_num_format) format_set_num_format = nullptr;
  decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
  decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
  decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
  decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
  // True only when the library was opened and every function above was found. The pointers may be
  // called only then.
  bool ok = false;
};

// F is deduced from the member passed in, so the pointer gets the header's type. Nothing checks
// that the name in quotes belongs to that member: a mismatch would compile and call the wrong
// function.
template <typename F>
bool resolve(void *handle, const char *name, F &function) {
  function = reinterpret_cast<F>(::dlsym(handle, name));
  return function != nullptr;
}

// The static is filled once, at the first call, even when several threads arrive together. A
// failure is kept as well: a library installed while the program runs is found only after a
// restart. The handle is not closed, as the pointers depend on it.
const XlsxLibrary &xlsxLibrary() {
  static const XlsxLibrary library = [] {
    XlsxLibrary l;
    // The version suffix ties the opened file to one binary interface, which matters because the
    // option and property structs are laid out at compile time. RTLD_NOW resolves the library's
    // own dependencies here, so a missing one shows as a null handle and not in the middle of a
    // workbook. RTLD_LOCAL keeps its symbols from serving other libraries.
    void *handle = ::dlopen("libxlsxwriter.so." XLSXWRITER_SOVERSION, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return l;
    // The chain stops at the first name not found, leaving the later pointers null and ok false.
    l.ok = resolve(handle, "workbook_new_opt", l.workbook_new_opt) &&
           resolve(handle, "workbook_add_format", l.workbook_add_format) &&
           resolve(handle, "workbook_add_worksheet", l.workbook_add_worksheet) &&
           resolve(handle, "workbook_set_properties", l.workbook_set_properties) &&
           resolve(handle, "workbook_set_custom_property_string", l.workbook_set_custom_property_string) &&
           resolve(handle, "workbook_close", l.workbook_close) &&
           resolve(handle, "lxw_workbook_free", l.lxw_workbook_free) &&
           resolve(handle, "lxw_strerror", l.lxw_strerror) && resolve(handle, "format_set_bold", l.format_set_bold) &&
           resolve(handle, "format_set_num_format", l.format_set_num_format) &&
           resolve(handle, "worksheet_write_string", l.worksheet_write_string) &&
           resolve(handle, "worksheet_write_number", l.worksheet_write_number) &&
           resolve(handle, "worksheet_write_datetime", l.worksheet_write_datetime) &&
           resolve(handle, "worksheet_set_column", l.worksheet_set_column) &&
           resolve(handle, "worksheet_freeze_panes", l.worksheet_freeze_panes);
    return l;
  }();
  return library;
}

// The library's functions under their own names, called through the
// opened library: the calls below read as its documentation writes them.
#define workbook_new_opt xlsxLibrary().workbook_new_opt
// A macro is not expanded again within its own expansion, so the name after the dot remains the
// struct's member.
#define workbook_add_format xlsxLibrary().workbook_add_format
#define workbook_add_worksheet xlsxLibrary().workbook_add_worksheet
#define workbook_set_properties xlsxLibrary().workbook_set_properties
#define workbook_set_custom_property_string xlsxLibrary().workbook_set_custom_property_string
#define workbook_close xlsxLibrary().workbook_close
#define lxw_workbook_free xlsxLibrary().lxw_workbook_free
#define lxw_strerror xlsxLibrary().lxw_strerror
#define format_set_bold xlsxLibrary().format_set_bold
#define format_set_num_format xlsxLibrary().format_set_num_format
#define worksheet_write_string xlsxLibrary().worksheet_write_string
#define worksheet_write_number xlsxLibrary().worksheet_write_number
#define worksheet_write_datetime xlsxLibrary().worksheet_write_datetime
#define worksheet_set_column xlsxLibrary().worksheet_set_column
#define worksheet_freeze_panes xlsxLibrary().worksheet_freeze_panes

// Why libxlsxwriter could not make the file: the system's reason when it
// failed on a file, its own text otherwise.
QString libraryReason(lxw_error error, int systemError) {
  // Must come first: without the library, lxw_strerror below would be a call through a null
  // pointer.
  if (!xlsxLibrary().ok) return Texts::tr("a biblioteca libxlsxwriter não está instalada");
  // A failed allocation goes before errno, which may then hold something unrelated. Any other
  // error with errno set is told in the system's words.
  if (systemError != 0 && error != LXW_ERROR_MEMORY_MALLOC_FAILED) return systemReason(systemError);
  if (error == LXW_ERROR_MEMORY_MALLOC_FAILED) return systemReason(ENOMEM);
  return QString::fromUtf8(lxw_strerror(error));
}

// Where libxlsxwriter writes the workbook before its bytes are taken: a file
// without a name in memory, reached through /proc, so a run that is killed
// leaves nothing; a temporary file where there is no such file.
class Staging {
 public:
  Staging() {
#ifdef MFD_CLOEXEC
    // MFD_CLOEXEC keeps the descriptor out of programs started meanwhile.
    m_fd = ::memfd_create("kovantel-planilha", MFD_CLOEXEC);
    if (m_fd >= 0) {
      // The library wants a file name, and this one leads back to the open descriptor: number 7
      // becomes "/proc/self/fd/7".
      m_path = "/proc/self/fd/" + QByteArray::number(m_fd);
      // Without a usable /proc the descriptor exists but cannot be opened by name, and the
      // temporary file takes its place.
      if (::access(m_path.constData(), W_OK) == 0) return;
      ::close(m_fd);
      // bytes() and the destructor choose between the two kinds of file by this value.
      m_fd = -1;
    }
#endif
    m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/kovantel-planilha-XXXXXX.xlsx"));
    if (m_file.open()) m_path = QFile::encodeName(m_file.fileName());
    else m_error = errno != 0 ? errno : EIO;
  }
  ~Staging() {
    // The temporary file, where one was used, is removed by QTemporaryFile's own destructor.
    if (m_fd >= 0) ::close(m_fd);
  }
  Staging(const Staging &) = delete;
  Staging &operator=(const Staging &) = delete;

  bool ok() const { return !m_path.isEmpty(); }
  // Why there is no staging file.
  int error() const { return m_error; }
  const char *path() const { return m_path.constData(); }

  // What the library wrote.
  std::optional<QByteArray> bytes(int *error) {
    // The library wrote through a handle of its own, so the file is opened afresh by name and read
    // from its start.
    if (m_fd < 0) {
      QFile written(m_file.fileName());
      if (written.open(QIODevice::ReadOnly)) return written.readAll();
      *error = EIO;
      return std::nullopt;
    }
    QByteArray out;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
      // pread() is given its offset and does not depend on the descriptor's position. A workbook
      // of 100000 bytes may come as 65536 and then 34464, with a read of 0 marking the end;
      // shorter reads work too, since the offset advances by what arrived.
      const ssize_t n = ::pread(m_fd, buffer, sizeof buffer, at);
      // A read interrupted by a signal is repeated at the same offset.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *error = errno;
        return std::nullopt;
      }
      if (n == 0) return out;
      out.append(buffer, qsizetype(n));
      at += n;
    }
  }

 private:
  int m_fd = -1;
  int m_error = 0;
  QByteArray m_path;
  QTemporaryFile m_file;
};

// Excel's limit on a cell's text.
constexpr int kMaxCellText = 32767;

// The cut counts QString's UTF-16 units and comes before the encoding, so "ã" counts as one
// although it takes two bytes in UTF-8.
QByteArray cellText(const QString &text) { return text.left(kMaxCellText).toUtf8(); }

// One workbook being made: its formats, its sheets' column widths, the first
// failure of the library.
class Book {
 public:
  // A failure here is only stored: the sheet writers then do nothing and close() reports it. The
  // library's presence is checked before the first call to one of its functions.
  Book(const Staging &staging, bool constantMemory) {
    if (!staging.ok()) {
      m_error = LXW_ERROR_CREATING_XLSX_FILE;
      m_systemError = staging.error();
      return;
    }
    if (!xlsxLibrary().ok) {
      m_error = LXW_ERROR_CREATING_XLSX_FILE;
      return;
    }
    // Kept as a member because the options hold a bare pointer to these bytes.
    m_tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options = {};
    // In constant memory mode the library writes a row out as soon as a later one begins, so rows
    // must come in ascending order. Without it, cells may be written in any order.
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = m_tmpdir.data();
    options.use_zip64 = LXW_FALSE;
    m_book = workbook_new_opt(staging.path(), &options);
    if (!m_book) {
      m_error = LXW_ERROR_MEMORY_MALLOC_FAILED;
      return;
    }
    m_titleFormat = workbook_add_format(m_book);
    format_set_bold(m_titleFormat);
    m_dateFormat = workbook_add_format(m_book);
    format_set_num_format(m_dateFormat, cellText(texts().dateFormat).constData());
  }
  ~Book() {
    // A workbook never closed (a failure on the way) is let go unwritten.
    if (m_book) lxw_workbook_free(m_book);
  }
  Book(const Book &) = delete;
  Book &operator=(const Book &) = delete;

  // Once true it stays true, as nothing resets m_error.
  bool failed() const { return m_error != LXW_NO_ERROR; }

  // A sheet with its titles in the first row, which stays in view.
  lxw_worksheet *sheet(const QString &name, const QStringList &titles) {
    // The null sheet returned here is accepted by number(), text(), cell() and date(), which then
    // write nothing. Callers can go through all their cells without a check of their own.
    if (failed()) return nullptr;
    lxw_worksheet *sheet = workbook_add_worksheet(m_book, cellText(name).constData());
    if (!sheet) {
      m_error = LXW_ERROR_CREATING_TMPFILE;
      // Taken at once, before another call can change errno.
      m_systemError = errno;
      return nullptr;
    }
    for (int c = 0; c < titles.size(); ++c) {
      // An empty title leaves its cell blank but still counts as a column; writeDoses() separates
      // its two tables this way.
      if (titles.at(c).isEmpty()) continue;
      check(worksheet_write_string(sheet, 0, lxw_col_t(c), cellText(titles.at(c)).constData(), m_titleFormat));
      widen(sheet, c, titles.at(c).size());
    }
    // Splits above row 1 and before column 0: the title row is fixed, no column is.
    worksheet_freeze_panes(sheet, 1, 0);
    return sheet;
  }

  // With decimals given, only the display is rounded: 12.3456 with two decimals shows as 12.35
  // while the cell keeps 12.3456. A caller that wants the rounded value stored rounds it first.
  // Negative decimals mean no format at all.
  void number(lxw_worksheet *sheet, int row, int col, double value, int decimals = -1) {
    if (!sheet) return;
    // NaN (a CV over a window of zeros) is no number to a spreadsheet: the
    // cell reads as the table shows it.
    if (!std::isfinite(value)) return text(sheet, row, col, kNaNText);
    check(worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), value, numberFormat(decimals)));
    const QLocale c = QLocale::c();
    // The text is made just to measure it: "12.35" has five characters.
    widen(sheet, col, int((decimals < 0 ? formatGeneral(value, c) : formatFixed(value, decimals, c)).size()));
  }

  // An empty text writes no cell, so the cell stays truly blank.
  void text(lxw_worksheet *sheet, int row, int col, const QString &text) {
    if (!sheet || text.isEmpty()) return;
    check(worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), cellText(text).constData(), nullptr));
    widen(sheet, col, int(text.size()));
  }

  // The number goes before the text when a cell holds both.
  void cell(lxw_worksheet *sheet, int row, int col, const SheetCell &cell) {
    if (cell.number) number(sheet, row, col, *cell.number, cell.decimals);
    else text(sheet, row, col, cell.text);
  }

  void date(lxw_worksheet *sheet, int row, int col, const QDate &date) {
    if (!sheet) return;
    // The zeros are hour, minute and second. The caller must have checked that the date is valid.
    lxw_datetime when = {date.year(), date.month(), date.day(), 0, 0, 0};
    check(worksheet_write_datetime(sheet, lxw_row_t(row), lxw_col_t(col), &when, m_dateFormat));
    // The ten characters of "dd/mm/yyyy".
    widen(sheet, col, 10);
  }

  // Title = the test's name or its file's; author = who ran the test; the
  // program and its version in the comments and as a property of its own.
  void describe(const QString &title, const QString &author) {
    if (failed()) return;
    // Trimmed because an empty version would leave a space at the end.
    const QString program = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion()).trimmed();
    // The property struct holds bare pointers, so these arrays need names and must outlive the
    // call that reads them.
    const QByteArray titleText = cellText(title), authorText = cellText(author), programText = cellText(program),
                     company = cellText(QCoreApplication::organizationName());
    lxw_doc_properties properties = {};
    properties.title = const_cast<char *>(titleText.constData());
    // Left null by the zeroed struct, an empty author gives no property at all.
    if (!author.isEmpty()) properties.author = const_cast<char *>(authorText.constData());
    if (!company.isEmpty()) properties.company = const_cast<char *>(company.constData());
    properties.comments = const_cast<char *>(programText.constData());
    check(workbook_set_properties(m_book, &properties));
    check(workbook_set_custom_property_string(m_book, cellText(texts().program).constData(),
                                              programText.constData()));
  }

  // Closes the workbook; the library's error, if any, and errno after it.
  lxw_error close(int *systemError) {
    // Widths can be set only now, when the longest text of each column is known. A width of 0
    // marks a column nothing was written to, which keeps the default.
    for (const auto &[sheet, width] : m_widths)
      for (int c = 0; c < int(width.size()); ++c)
        if (width[size_t(c)] > 0) worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width[size_t(c)], nullptr);
    if (failed()) {
      *systemError = m_systemError;
      return m_error;
    }
    // Cleared so that a value found afterwards comes from the closing itself.
    errno = 0;
    // workbook_close() frees the workbook even when it fails. Setting m_book to null beforehand
    // keeps the destructor from freeing it a second time.
    const lxw_error error = workbook_close(std::exchange(m_book, nullptr));
    *systemError = error == LXW_NO_ERROR ? 0 : errno;
    return error;
  }

 private:
  // The first error stays, since later ones are often its consequences.
  void check(lxw_error error) {
    if (error != LXW_NO_ERROR && !failed()) m_error = error;
  }

  lxw_format *numberFormat(int decimals) {
    if (decimals < 0) return nullptr;
    // One format is kept for each number of decimals and shared by its cells. The reference points
    // into the map, so the assignment below fills the entry.
    lxw_format *&format = m_numberFormats[decimals];
    if (!format) {
      format = workbook_add_format(m_book);
      // Two decimals give "0.00", none gives "0".
      const QString code = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
      format_set_num_format(format, code.toLatin1().constData());
    }
    return format;
  }

  // Columns as wide as their longest title or value, within reason.
  void widen(lxw_worksheet *sheet, int col, int characters) {
    std::vector<double> &widths = m_widths[sheet];
    // New columns start at 0, which close() reads as unused.
    if (int(widths.size()) <= col) widths.resize(size_t(col) + 1, 0);
    // Two characters of margin, with a ceiling of 60: 8 characters give 10, and 80 give 60.
    widths[size_t(col)] = std::max(widths[size_t(col)], std::min(double(characters) + 2, 60.0));
  }

  QByteArray m_tmpdir;
  lxw_workbook *m_book = nullptr;
  lxw_format *m_titleFormat = nullptr;
  lxw_format *m_dateFormat = nullptr;
  std::map<int, lxw_format *> m_numberFormats;
  // Column widths in characters for each sheet, filled by widen() and applied in close().
  std::map<lxw_worksheet *, std::vector<double>> m_widths;
  lxw_error m_error = LXW_NO_ERROR;
  int m_systemError = 0;
};

// Ends a workbook: its bytes, or nothing with the reason.
std::optional<QByteArray> finishBook(Book &book, Staging &staging, QString *reason) {
  int systemError = 0;
  // The library puts the file together only on closing, so the staging file must not be read
  // earlier. A failure to read it back is the system's, one in closing goes through
  // libraryReason().
  const lxw_error error = book.close(&systemError);
  if (error == LXW_NO_ERROR) {
    if (std::optional<QByteArray> bytes = staging.bytes(&systemError)) return bytes;
    if (reason) *reason = systemReason(systemError);
    return std::nullopt;
  }
  if (reason) *reason = libraryReason(error, systemError);
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The sheets of a test

// A setup field: the number it holds, or the text as typed.
void setupValue(Book &book, lxw_worksheet *sheet, int row, const SetupParameter &parameter) {
  if (parameter.value) book.number(sheet, row, 1, *parameter.value);
  else book.text(sheet, row, 1, parameter.text);
}

void writeEnsaio(Book &book, const TestFile &file, const Analysis &analysis) {
  // texts() returns by value; binding the result to a const reference keeps it alive to the end of
  // the function.
  const Texts &t = texts();
  lxw_worksheet *sheet = book.sheet(t.ensaio, {t.field, t.value});
  const SetupParameters setup = readSetupParameters(analysis.setup, analysis.locale);
  int row = 1;
  // Writes column 0 and does not move on. The value beside it advances the row, even when it is
  // empty, so a blank field keeps its caption and its line.
  const auto caption = [&](const QString &text) { book.text(sheet, row, 0, text); };
  caption(t.name);
  book.text(sheet, row++, 1, file.test.name);
  caption(t.collectors);
  book.number(sheet, row++, 1, analysis.trays);
  caption(t.repetitions);
  book.number(sheet, row++, 1, analysis.repetitions);
  caption(t.passes);
  setupValue(book, sheet, row++, setup.passes);
  caption(t.trayWidth);
  setupValue(book, sheet, row++, setup.width);
  caption(t.notes);
  book.text(sheet, row++, 1, file.test.notes);

  const RecordSheet &s = file.sheet;
  // Without a filled record sheet the list ends after the notes.
  if (s.isEmpty()) return;
  const auto plain = [&](const QString &title, const QString &value) {
    caption(title);
    book.text(sheet, row++, 1, value);
  };
  const auto numeric = [&](const QString &title, SheetNumber which, const QString &value) {
    caption(title);
    // What cannot be read as a number is kept as typed, so nothing the user entered is lost.
    if (const std::optional<double> number = sheetNumber(which, value)) book.number(sheet, row, 1, *number);
    else book.text(sheet, row, 1, value);
    ++row;
  };
  plain(t.spreader, s.spreader);
  plain(t.product, s.product);
  plain(t.nitrogen, s.nitrogenBased ? t.yes : t.no);
  numeric(t.rate, SheetNumber::Rate, s.rate);
  numeric(t.intendedWidth, SheetNumber::IntendedWidth, s.intendedWidth);
  numeric(t.speed, SheetNumber::Speed, s.speed);
  numeric(t.trayLength, SheetNumber::TrayLength, s.trayLength);
  plain(t.settings, s.settings);
  plain(t.wind, s.wind);
  plain(t.place, s.place);
  caption(t.testDate);
  const QDate date = sheetDate(s.testDate, file.saved.date());
  if (date.isValid()) book.date(sheet, row, 1, date);
  else book.text(sheet, row, 1, s.testDate);
  ++row;
  plain(t.operatorName, s.operatorName);
}

// Where tray c lies: as the profile chart places its bar, at the table's
// width of c trays.
std::optional<double> positionOf(const Analysis &analysis, int c) {
  // Trays count from 1 and the widths from 0: tray 1 takes the first entry. Beyond the table there
  // is no position, and the callers leave the cell blank.
  if (c < 1 || c > analysis.curves.largura.size()) return std::nullopt;
  return analysis.curves.largura.at(c - 1);
}

void writeMassas(Book &book, const TestFile &file, const Analysis &analysis) {
  const Texts &t = texts();
  const MassGrid &masses = file.test.masses;
  const int R = masses.repetitions();
  QStringList titles{t.tray, t.position};
  // Repetition r stands in column 1 + r, then come mean and total. With three repetitions these
  // are columns 2 to 4, 5 and 6.
  for (int r = 1; r <= R; ++r) titles << t.repetition.arg(r);
  titles << t.mean << t.total;
  lxw_worksheet *sheet = book.sheet(t.massas, titles);
  const SetupParameter passes = readSetupParameters(analysis.setup, analysis.locale).passes;
  for (int c = 1; c <= masses.trays(); ++c) {
    // The tray's number is also its row, as row 0 holds the titles.
    book.number(sheet, c, 0, c);
    if (const std::optional<double> x = positionOf(analysis, c)) book.number(sheet, c, 1, *x);
    QStringList repetitionTexts;
    for (int r = 1; r <= R; ++r) {
      const QString text = masses.text(r, c);
      repetitionTexts << text;
      if (const std::optional<double> mass = parseMeasurement(text, analysis.locale))
        book.number(sheet, c, 1 + r, *mass);
      else
        book.text(sheet, c, 1 + r, text);
    }
    // The figures the data entry grid shows for a row filled afresh.
    try {
      // The summary comes as text in the analysis's locale and is read back with the same locale,
      // so the cells hold numbers. A ConversionError costs this tray its mean and total only; its
      // masses are already written and the loop goes on.
      const TraySummary figures = summariseTray(repetitionTexts, passes, kNoFigures, analysis.locale);
      if (const std::optional<double> mean = parseNumber(figures.mean, analysis.locale))
        book.number(sheet, c, 2 + R, *mean, 2);
      if (const std::optional<double> total = parseNumber(figures.total, analysis.locale))
        book.number(sheet, c, 3 + R, *total, 2);
    } catch (const ConversionError &) {
      // Passes that are no whole number give no figures, as in the grid.
    }
  }
}

void writeResultados(Book &book, const Analysis &analysis) {
  const Texts &t = texts();
  lxw_worksheet *sheet = book.sheet(t.resultados, {t.tray, t.width, t.altDireito, t.altEsquerdo, t.continuo, t.peso});
  const QVector<ResultRow> rows = resultRows(analysis);
  for (int i = 0; i < rows.size(); ++i) {
    const ResultRow &r = rows.at(i);
    book.number(sheet, i + 1, 0, r.coletor);
    book.number(sheet, i + 1, 1, r.largura);
    book.number(sheet, i + 1, 2, r.altDir, 2);
    book.number(sheet, i + 1, 3, r.altEsq, 2);
    book.number(sheet, i + 1, 4, r.continuo, 2);
    book.number(sheet, i + 1, 5, r.peso, 2);
  }
}

// The CV of the table at one of its widths; NaN for a width it does not have.
double cvAt(const Analysis &analysis, Pattern pattern, double width) {
  // The NaN for an unknown width does not leave a blank cell: number() writes it as kNaNText.
  const int w = analysis.tableIndexOf(width);
  return w < 0 ? std::nan("") : analysis.curves.cv[size_t(patternIndex(pattern))].value(w, std::nan(""));
}

void writeLarguras(Book &book, const Analysis &analysis) {
  const Texts &t = texts();
  QStringList titles{t.pattern};
  for (int rank = 1; rank <= 3; ++rank) titles << t.rankWidth.arg(rank) << t.rankCv.arg(rank);
  titles << t.limit;
  lxw_worksheet *sheet = book.sheet(t.larguras, titles);
  for (Pattern pattern : kPatterns) {
    // The row follows patternIndex(), not the loop's order, and so agrees with the name written
    // beside it.
    const int row = patternIndex(pattern) + 1;
    book.text(sheet, row, 0, t.patternNames[patternIndex(pattern)]);
    for (const BestWidthFind &find : analysis.selection.finds) {
      // Rank n fills columns 2n - 1 and 2n, so ranks 1 to 3 take columns 1 to 6. Rank 4 would fall
      // on column 7, the limit's, and rank 0 on column -1. A rank without a find leaves its two
      // cells blank.
      if (find.pattern != pattern || find.rank < 1 || find.rank > 3) continue;
      book.number(sheet, row, 2 * find.rank - 1, find.width);
      book.number(sheet, row, 2 * find.rank, cvAt(analysis, pattern, find.width), 2);
    }
    if (analysis.limitUsed) book.number(sheet, row, 7, *analysis.limitUsed);
    else book.text(sheet, row, 7, t.noLimit);
  }
}

void writePerfil(Book &book, const Analysis &analysis) {
  const Texts &t = texts();
  QStringList titles{t.tray, t.position, t.meanMass};
  for (int r = 1; r <= int(analysis.repetitionProfiles.size()); ++r) titles << t.repetitionMass.arg(r);
  lxw_worksheet *sheet = book.sheet(t.perfil, titles);
  // The chart's bars: the table's mean mass of each tray, to two decimals.
  const QVector<ResultRow> rows = resultRows(analysis);
  for (int c = 1; c <= analysis.trays; ++c) {
    book.number(sheet, c, 0, c);
    if (const std::optional<double> x = positionOf(analysis, c)) book.number(sheet, c, 1, *x);
    // The result rows count from 0, so tray c is entry c - 1.
    if (c <= rows.size()) book.number(sheet, c, 2, rows.at(c - 1).peso, 2);
    for (size_t r = 0; r < analysis.repetitionProfiles.size(); ++r) {
      const std::vector<double> &profile = analysis.repetitionProfiles[r];
      // The profiles are read at the tray's own number, unlike the rows above, and one too short
      // for tray c leaves the cell blank. roundTo() makes the stored value the rounded one, not
      // just its display.
      if (size_t(c) < profile.size()) book.number(sheet, c, 3 + int(r), roundTo(profile[size_t(c)], 2), 2);
    }
  }
}

void writeDoses(Book &book, const TestFile &file, const Analysis &analysis, double area) {
  const Texts &t = texts();
  // The rate against width on the left; the suggested widths beside it, so
  // the titles of both share the first row.
  lxw_worksheet *sheet = book.sheet(t.doses, {t.widthM, t.rateOf[0], t.rateOf[1], t.rateOf[2], QString(), t.pattern,
                                              t.rank, t.suggestedWidth, t.cv, t.appliedRate, t.deviation, t.tolerance});
  const RateCurves curves = rateCurves(analysis, area);
  for (int i = 0; i < curves.largura.size(); ++i) {
    book.number(sheet, i + 1, 0, curves.largura.at(i));
    // Column 0 is the width, columns 1 to 3 the patterns.
    for (int p = 0; p < 3; ++p) book.number(sheet, i + 1, 1 + p, roundTo(curves.rate[size_t(p)].at(i), 2), 2);
  }
  // The second table starts at the top again, in columns 5 to 11, after the first has filled its
  // rows. This going back needs a book without constant memory.
  int row = 1;
  for (const SuggestedWidthRate &entry : suggestedWidthRates(analysis, area, setRateOf(file.sheet))) {
    book.text(sheet, row, 5, t.patternNames[patternIndex(entry.pattern)]);
    book.number(sheet, row, 6, entry.rank);
    book.number(sheet, row, 7, entry.width);
    book.number(sheet, row, 8, entry.cv, 2);
    book.number(sheet, row, 9, roundTo(entry.rate, 2), 2);
    // Without a deviation, columns 10 and 11 stay blank; a zero there would read as an exact
    // match.
    if (entry.deviation) {
      book.number(sheet, row, 10, roundTo(*entry.deviation, 1), 1);
      book.text(sheet, row, 11, entry.withinTolerance ? t.yes : t.no);
    }
    ++row;
  }
}

QString workbookTitle(const TestFile &file, const QString &testPath) {
  // A name of spaces alone counts as none. The file name loses only its last suffix: "a.b.kvr"
  // gives "a.b".
  if (!file.test.name.trimmed().isEmpty()) return file.test.name.trimmed();
  return QFileInfo(testPath).completeBaseName();
}

}  // namespace

std::optional<QByteArray> testWorkbook(const TestFile &file, const Analysis &analysis, const QString &testPath,
                                       QString *reason) {
  // The order of these locals matters. They are destroyed in reverse, so the book is freed while
  // its staging file, the C locale and the lock are still there.
  const std::lock_guard<std::mutex> lock(g_library);
  const CNumbers numbers;
  Staging staging;
  if (!staging.ok()) {
    if (reason) *reason = systemReason(staging.error());
    return std::nullopt;
  }
  Book book(staging, false);
  writeEnsaio(book, file, analysis);
  writeMassas(book, file, analysis);
  writeResultados(book, analysis);
  writeLarguras(book, analysis);
  writePerfil(book, analysis);
  // Rates need the tray's area; without it the workbook has no such sheet.
  if (const std::optional<double> area = trayAreaOf(analysis, file.sheet)) writeDoses(book, file, analysis, *area);
  book.describe(workbookTitle(file, testPath), file.sheet.operatorName);
  return finishBook(book, staging, reason);
}

std::optional<QString> writeWorkbook(const QString &path, const TestFile &file, const Analysis &analysis,
                                     const QString &testPath) {
  QString reason;
  // The whole workbook exists in memory before the target is touched, so a failure in building it
  // leaves a file already at that path as it was. Nothing is returned on success, a message for
  // the user otherwise.
  const std::optional<QByteArray> bytes = testWorkbook(file, analysis, testPath, &reason);
  if (!bytes)
    return texts().notWritten.arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QDir::tempPath()), reason);
  try {
    writeFileBytes(path, *bytes);
  } catch (const FileError &e) {
    return e.message();
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// A table

struct TableWorkbook::Private {
  // Must stay above the book, which takes a reference to it when made and must be destroyed first.
  Staging staging;
  // Rows are written as they come and leave memory (constant_memory).
  Book book{staging, true};
  lxw_worksheet *sheet = nullptr;
  // The next row to write; row 0 holds the titles.
  int rows = 1;
  bool finished = false;
};

// Reports no failure itself: finish() gives the reason. The private part is made under the lock
// because its book calls the library at once.
TableWorkbook::TableWorkbook(const QString &sheetName, const QStringList &titles, const QString &title) {
  const std::lock_guard<std::mutex> lock(g_library);
  const CNumbers numbers;
  d = std::make_unique<Private>();
  if (!d->staging.ok()) return;
  d->sheet = d->book.sheet(sheetName, titles);
  d->book.describe(title, QString());
}

TableWorkbook::~TableWorkbook() {
  const std::lock_guard<std::mutex> lock(g_library);
  // Done by hand, as the member's own destruction would come after the lock is released, and
  // freeing the book may call the library.
  d.reset();
}

void TableWorkbook::addRow(const QVector<SheetCell> &cells) {
  if (d->finished || !d->staging.ok()) return;
  // Held for one row at a time, so tables filled in several threads can take turns. The C locale
  // is likewise set for each call and does not leak into the caller's other work.
  const std::lock_guard<std::mutex> lock(g_library);
  const CNumbers numbers;
  for (int c = 0; c < cells.size(); ++c) d->book.cell(d->sheet, d->rows, c, cells.at(c));
  ++d->rows;
}

std::optional<QByteArray> TableWorkbook::finish(QString *reason) {
  const std::lock_guard<std::mutex> lock(g_library);
  const CNumbers numbers;
  // Set before the outcome is known: the book is closed either way, and addRow() must not write to
  // it afterwards.
  d->finished = true;
  if (!d->staging.ok()) {
    if (reason) *reason = systemReason(d->staging.error());
    return std::nullopt;
  }
  return finishBook(d->book, d->staging, reason);
}

}  // namespace kov
