/*
 * Turns a TestFile into indented JSON and back, keeping its numbers as the texts they were given
 * in and parsing them only to check them. Both directions share contentsProblem: encodeTestFile
 * runs it before it builds any JSON, and Decoder::decode runs it after the field types are known
 * and before the mass grid is filled. Decoding goes from the outside in: size, syntax, format
 * name, version, fields, contents, with the first failure ending it. Refusals on reading are
 * thrown as FileError, and a test that fails the contents check on writing as UserError.
 */
#include "core/setup/test_file.h"

#include "core/app/errors.h"
#include "core/app/file_access.h"
#include "core/app/numbers.h"
#include "core/export/csv_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>
#include <climits>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};

// The masses by repetition as they come, before they are known to form an
// R × N grid.
using MassRows = QVector<QStringList>;

// Just the count 1 takes the singular, so an empty grid reads "0 repetições". Both forms arrive
// already translated.
QString counted(int n, const QString &one, const QString &many) {
  return formatGeneral(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

// Files travel between computers set to different languages: a number is read
// with "," or "." as its decimal mark, and never with thousands separators.
std::optional<double> numberInAnyLocale(const QString &text) {
  return parseDecimalField(text, QLocale::c());
}

// Accepts "2,0" as 2 and refuses "2,5" and "0".
std::optional<int> positiveWhole(const QString &text) {
  const std::optional<double> v = numberInAnyLocale(text);
  // The upper bound has to be tested while the value is still a double: converting one beyond
  // INT_MAX to int is undefined.
  if (!v || !isWhole(*v) || *v < 1 || *v > INT_MAX) return std::nullopt;
  return int(*v);
}

// The optional is tested for holding a value, not for the value itself, so "0" counts as a number.
bool isEmptyOrNumber(const QString &text) { return text.isEmpty() || numberInAnyLocale(text); }

// Why a mass or a width is refused, as the end of a sentence; empty when it
// is empty or a measurement (kMaxMeasurement).
QString measurementProblemInAnyLocale(const QString &text) {
  if (text.isEmpty()) return QString();
  // The mark is turned into the C locale's before the check in that same locale, so "12,5" and
  // "12.5" get the same verdict on every computer.
  return measurementProblem(normaliseDecimalSeparator(text, 0, QLocale::c()).text, QLocale::c());
}

// A text of the file as a message quotes it.
QString shown(const QString &text) { return printableExcerpt(text); }

// What makes the contents unusable, as the end of a sentence; empty when they
// are fine. The same rules as the setup screen, so that an opened test can be
// registered and analysed as it stands.
QString contentsProblem(const TestFile &file, const MassRows &rows) {
  // The order of the checks matters: the counts come first because the grid checks dereference
  // them, and the first problem found is the one returned.
  const SetupTexts &setup = file.test.setup;
  const std::optional<int> n = positiveWhole(setup.collectors);
  if (!n || *n > kMaxCollectors)
    return Texts::tr("o número de coletores \"%1\" não é um número inteiro de 1 a %2")
        .arg(shown(setup.collectors), formatGeneral(kMaxCollectors));
  const std::optional<int> r = positiveWhole(setup.repetitions);
  if (!r || *r > 5)
    return Texts::tr("o número de repetições \"%1\" não é um número inteiro de 1 a 5")
        .arg(shown(setup.repetitions));
  if (!positiveWhole(setup.passes))
    return Texts::tr("o número de passadas \"%1\" não é um número inteiro a partir de 1")
        .arg(shown(setup.passes));
  if (!positiveWhole(setup.width))
    return Texts::tr("a largura de coletor \"%1\" não é um número inteiro a partir de 1")
        .arg(shown(setup.width));

  // This must come before the loop, which calls rows.at(rep - 1) for every repetition up to R.
  // With R = 3 and two rows, the last call would be out of range.
  if (rows.size() != *r)
    return Texts::tr("a grade de massas tem %1, mas o número de repetições é %2")
        .arg(counted(int(rows.size()), Texts::tr("repetição"), Texts::tr("repetições")),
             formatGeneral(*r));
  for (int rep = 1; rep <= *r; ++rep) {
    const QStringList &masses = rows.at(rep - 1);
    // Rows are checked one by one because the JSON may hold rows of different lengths; masses.at(c
    // - 1) below relies on exactly N entries.
    if (masses.size() != *n)
      return Texts::tr("a repetição %1 da grade de massas tem %2, mas o número de coletores é %3")
          .arg(formatGeneral(rep),
               counted(int(masses.size()), Texts::tr("coletor"), Texts::tr("coletores")),
               formatGeneral(*n));
    for (int c = 1; c <= *n; ++c) {
      // An empty mass is no problem here, so a test whose grid is only partly filled can still be
      // saved and opened.
      const QString problem = measurementProblemInAnyLocale(masses.at(c - 1));
      if (!problem.isEmpty())
        return Texts::tr("a massa \"%1\" da repetição %2, coletor %3, %4")
            .arg(shown(masses.at(c - 1)), formatGeneral(rep), formatGeneral(c), problem);
    }
  }

  // The CV limit need only be empty or a number; unlike the masses and widths it is not put
  // through the measurement check.
  if (!isEmptyOrNumber(file.cvLimit))
    return Texts::tr("o limite de CV \"%1\" não é um número").arg(shown(file.cvLimit));
  // The pairs refer to the file's own strings without copying them. The pattern names are only
  // marked for translation here and translated when a message needs one, so their context must
  // stay the same as the one declared in Texts.
  const std::pair<const QString &, const char *> widths[] = {
      {file.widthAD, QT_TRANSLATE_NOOP("kov::core::setup", "Alternado Direito")},
      {file.widthAE, QT_TRANSLATE_NOOP("kov::core::setup", "Alternado Esquerdo")},
      {file.widthC, QT_TRANSLATE_NOOP("kov::core::setup", "Contínuo")}};
  for (const auto &[text, pattern] : widths) {
    const QString problem = measurementProblemInAnyLocale(text);
    if (!problem.isEmpty())
      return Texts::tr("a largura simulada \"%1\" do padrão %2 %3")
          .arg(shown(text), Texts::tr(pattern), problem);
  }
  // The sheet comes last and its text is passed on unchanged, so an empty result here means that
  // the whole contents are accepted.
  return sheetProblem(file.sheet);
}

// The grid counts from 1 and the lists from 0: the text at repetition 1, tray 1 becomes
// rows[0][0].
MassRows rowsOf(const MassGrid &grid) {
  MassRows rows;
  for (int r = 1; r <= grid.repetitions(); ++r) {
    QStringList masses;
    for (int c = 1; c <= grid.trays(); ++c) masses << grid.text(r, c);
    rows << masses;
  }
  return rows;
}

// Reads the JSON tree; every refusal names the file through `subject`.
class Decoder {
 public:
  explicit Decoder(const QString &fileName)
      : m_subject(fileName.isEmpty() ? Texts::tr("O arquivo")
                                     : Texts::tr("O arquivo \"%1\"").arg(printableExcerpt(fileName, 200))) {}

  // The rest is appended directly to the subject, so each text passed in has to begin with its own
  // space.
  [[noreturn]] void refuse(const QString &rest) const { throw FileError(m_subject + rest); }
  [[noreturn]] void notATestFile() const { refuse(Texts::tr(" não é um ensaio do Kovantel.")); }
  // `field` is the full path shown to the user, such as "setup.collectors", while the readers
  // below look values up by the bare key within the parent.
  [[noreturn]] void damaged(const QString &field) const {
    refuse(Texts::tr(" está danificado: o campo \"%1\" falta ou não é do tipo esperado.").arg(field));
  }

  QJsonObject object(const QJsonObject &parent, const QString &key, const QString &field) const {
    // A missing key yields an undefined value, which fails the type test just as a wrong type
    // does; one refusal therefore covers both cases.
    const QJsonValue v = parent.value(key);
    if (!v.isObject()) damaged(field);
    return v.toObject();
  }
  QString string(const QJsonObject &parent, const QString &key, const QString &field) const {
    const QJsonValue v = parent.value(key);
    // Nothing is converted: a JSON number 12 where the text "12" belongs is refused.
    if (!v.isString()) damaged(field);
    return withoutLeadingMarks(v.toString());
  }
  bool boolean(const QJsonObject &parent, const QString &key, const QString &field) const {
    const QJsonValue v = parent.value(key);
    if (!v.isBool()) damaged(field);
    return v.toBool();
  }

  // The bytes are taken by value so that the byte-order mark can be removed without changing the
  // caller's array.
  TestFile decode(QByteArray bytes) const {
    // Bytes handed straight to decodeTestFile have passed no size limit yet, so it is applied
    // before parsing.
    if (bytes.size() > kMaxTestFileBytes) tooLarge();
    // A text editor may have put a byte-order mark in front; JSON has none.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
      // A file that starts as a test file does but does not parse was cut
      // short or changed; anything else is some other kind of file.
      if (bytes.trimmed().startsWith('{'))
        refuse(Texts::tr(" está incompleto ou danificado e não pode ser aberto."));
      notATestFile();
    }
    if (!document.isObject()) notATestFile();
    const QJsonObject root = document.object();
    // The format is compared before anything else is required, so that some other program's JSON
    // is called a foreign file and not a damaged test. A value that is not a string reads as empty
    // and does not match.
    if (root.value(QLatin1String("format")).toString() != kTestFileFormat) notATestFile();

    // The version stays a double throughout, so a huge number is compared without being narrowed.
    // With kTestFileVersion at 2, the values 1 and 2 go on, 0 and 1.5 are damaged, and 3 is too
    // new.
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    if (!version.isDouble() || !isWhole(version.toDouble()) || version.toDouble() < 1)
      damaged(QStringLiteral("formatVersion"));
    // Decided before the other fields are read; otherwise a newer layout that dropped or renamed a
    // field would be reported as damaged.
    if (version.toDouble() > kTestFileVersion)
      refuse(Texts::tr(" foi criado por uma versão mais nova do programa e não pode ser aberto "
                       "por esta versão. Atualize o Kovantel para abri-lo."));

    TestFile file;
    file.programVersion = string(root, QStringLiteral("programVersion"), QStringLiteral("programVersion"));
    file.saved = QDateTime::fromString(string(root, QStringLiteral("saved"), QStringLiteral("saved")),
                                       Qt::ISODateWithMs);
    // fromString does not throw on a text it cannot parse but returns an invalid date, which has
    // to be caught here.
    if (!file.saved.isValid()) damaged(QStringLiteral("saved"));
    file.test.name = string(root, QStringLiteral("name"), QStringLiteral("name"));
    file.test.notes = string(root, QStringLiteral("notes"), QStringLiteral("notes"));

    // These values are only checked to be texts at this point; their ranges are left to
    // contentsProblem.
    const QJsonObject setup = object(root, QStringLiteral("setup"), QStringLiteral("setup"));
    file.test.setup.collectors = string(setup, QStringLiteral("collectors"), QStringLiteral("setup.collectors"));
    file.test.setup.repetitions =
        string(setup, QStringLiteral("repetitions"), QStringLiteral("setup.repetitions"));
    file.test.setup.passes = string(setup, QStringLiteral("passes"), QStringLiteral("setup.passes"));
    file.test.setup.width = string(setup, QStringLiteral("trayWidth"), QStringLiteral("setup.trayWidth"));

    const QJsonValue masses = root.value(QLatin1String("masses"));
    if (!masses.isArray()) damaged(QStringLiteral("masses"));
    // Any shape is accepted while reading: [["1","2"],["3"]] gives rows of two and one, and
    // contentsProblem refuses them later.
    MassRows rows;
    for (const QJsonValue &repetition : masses.toArray()) {
      if (!repetition.isArray()) damaged(QStringLiteral("masses"));
      QStringList texts;
      for (const QJsonValue &mass : repetition.toArray()) {
        if (!mass.isString()) damaged(QStringLiteral("masses"));
        texts << withoutLeadingMarks(mass.toString());
      }
      rows << texts;
    }

    const QJsonObject limit = object(root, QStringLiteral("cvLimit"), QStringLiteral("cvLimit"));
    file.cvLimit = string(limit, QStringLiteral("text"), QStringLiteral("cvLimit.text"));
    // The switches are required as well: a missing one is refused and does not fall back to false.
    file.switchD = boolean(limit, QStringLiteral("alternadoDireito"), QStringLiteral("cvLimit.alternadoDireito"));
    file.switchE = boolean(limit, QStringLiteral("alternadoEsquerdo"), QStringLiteral("cvLimit.alternadoEsquerdo"));
    file.switchC = boolean(limit, QStringLiteral("continuo"), QStringLiteral("cvLimit.continuo"));

    const QJsonObject widths =
        object(root, QStringLiteral("simulationWidths"), QStringLiteral("simulationWidths"));
    file.widthAD = string(widths, QStringLiteral("alternadoDireito"),
                          QStringLiteral("simulationWidths.alternadoDireito"));
    file.widthAE = string(widths, QStringLiteral("alternadoEsquerdo"),
                          QStringLiteral("simulationWidths.alternadoEsquerdo"));
    file.widthC = string(widths, QStringLiteral("continuo"), QStringLiteral("simulationWidths.continuo"));

    // A version 1 file has no sheet; a later one may leave it out when empty.
    if (version.toDouble() >= 2 && root.contains(QLatin1String("recordSheet"))) {
      QString bad;
      const std::optional<RecordSheet> sheet =
          recordSheetFromJson(object(root, QStringLiteral("recordSheet"), QStringLiteral("recordSheet")), &bad);
      // When there is no sheet, `bad` supplies the field path for the message.
      if (!sheet) damaged(bad);
      file.sheet = *sheet;
    }

    const QString problem = contentsProblem(file, rows);
    if (!problem.isEmpty()) refuse(Texts::tr(" não pode ser aberto: %1.").arg(problem));

    // constFirst() needs at least one row, which contentsProblem has established by requiring R to
    // be 1 or more and equal to the row count. The constructor takes trays first: two repetitions
    // of three masses make MassGrid(3, 2).
    file.test.masses = MassGrid(int(rows.constFirst().size()), int(rows.size()));
    for (int r = 1; r <= file.test.masses.repetitions(); ++r)
      for (int c = 1; c <= file.test.masses.trays(); ++c)
        file.test.masses.setText(r, c, rows.at(r - 1).at(c - 1));
    return file;
  }

  // The size is written out in the message, so it has to be changed together with
  // kMaxTestFileBytes. This is public because readTestFile refuses by size before it has bytes to
  // decode.
  [[noreturn]] void tooLarge() const {
    refuse(Texts::tr(" tem mais de 50 MB e não é um ensaio do Kovantel."));
  }

 private:
  QString m_subject;
};

}  // namespace

// Setup values, limit and widths are compared as texts, so "12,5" and "12.5" differ. The save time
// and program version count too: a test encoded with those left empty does not equal what is
// decoded from it. A field added to TestFile must be added here by hand.
bool operator==(const TestFile &a, const TestFile &b) {
  const SetupTexts &s = a.test.setup;
  const SetupTexts &t = b.test.setup;
  return s.collectors == t.collectors && s.repetitions == t.repetitions && s.passes == t.passes &&
         s.width == t.width && a.test.masses == b.test.masses && a.test.name == b.test.name &&
         a.test.notes == b.test.notes && a.cvLimit == b.cvLimit && a.switchD == b.switchD &&
         a.switchE == b.switchE && a.switchC == b.switchC && a.widthAD == b.widthAD &&
         a.widthAE == b.widthAE && a.widthC == b.widthC && a.sheet == b.sheet && a.saved == b.saved &&
         a.programVersion == b.programVersion;
}

QByteArray encodeTestFile(const TestFile &file) {
  // The grid is brought into the same row form that decoding collects, so that one check serves
  // both directions.
  const MassRows rows = rowsOf(file.test.masses);
  const QString problem = contentsProblem(file, rows);
  if (!problem.isEmpty())
    throw UserError(Texts::tr("O ensaio não pode ser gravado: %1.").arg(problem));

  QJsonArray masses;
  for (const QStringList &repetition : rows) masses.append(QJsonArray::fromStringList(repetition));
  const SetupTexts &setup = file.test.setup;
  // With its offset from UTC, so that the time reads as the clock showed it.
  const QDateTime saved = file.saved.isValid() ? file.saved : QDateTime::currentDateTime();
  // The keys must match those that decode asks for. A local time is given an explicit offset
  // because its ISO text would otherwise carry none: 14:30 at three hours behind UTC is written as
  // 14:30:00.000-03:00. QJsonObject sorts its keys, so the order here is not the order in the
  // file.
  const QJsonObject root{
      {QStringLiteral("format"), kTestFileFormat},
      {QStringLiteral("formatVersion"), kTestFileVersion},
      {QStringLiteral("programVersion"), file.programVersion.isEmpty()
                                             ? QCoreApplication::applicationVersion()
                                             : file.programVersion},
      {QStringLiteral("saved"), saved.toOffsetFromUtc(saved.offsetFromUtc()).toString(Qt::ISODateWithMs)},
      {QStringLiteral("name"), file.test.name},
      {QStringLiteral("notes"), file.test.notes},
      {QStringLiteral("setup"), QJsonObject{{QStringLiteral("collectors"), setup.collectors},
                                            {QStringLiteral("repetitions"), setup.repetitions},
                                            {QStringLiteral("passes"), setup.passes},
                                            {QStringLiteral("trayWidth"), setup.width}}},
      {QStringLiteral("masses"), masses},
      {QStringLiteral("cvLimit"), QJsonObject{{QStringLiteral("text"), file.cvLimit},
                                              {QStringLiteral("alternadoDireito"), file.switchD},
                                              {QStringLiteral("alternadoEsquerdo"), file.switchE},
                                              {QStringLiteral("continuo"), file.switchC}}},
      {QStringLiteral("simulationWidths"), QJsonObject{{QStringLiteral("alternadoDireito"), file.widthAD},
                                                       {QStringLiteral("alternadoEsquerdo"), file.widthAE},
                                                       {QStringLiteral("continuo"), file.widthC}}},
      {QStringLiteral("recordSheet"), recordSheetJson(file.sheet)},
  };
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TestFile decodeTestFile(const QByteArray &bytes, const QString &fileName) {
  return Decoder(fileName).decode(bytes);
}

// The encoding finishes before writeFileBytes is entered, so a refused test never touches the file
// on disk.
void writeTestFile(const QString &path, const TestFile &file) { writeFileBytes(path, encodeTestFile(file)); }

TestFile readTestFile(const QString &path) {
  const QString fileName = QFileInfo(path).fileName();
  // Built before the file is read, because the refusal for size needs its subject and comes before
  // any decoding.
  const Decoder decoder(fileName);
  const WholeFile file = readWholeFile(path, kMaxTestFileBytes);
  // Tested ahead of ok(), so that an oversized file gets the message about its size and not one
  // about a failed read.
  if (file.tooLarge) decoder.tooLarge();
  if (!file.ok())
    throw FileError(Texts::tr("Não foi possível ler o arquivo \"%1\".\n(%2)")
                        .arg(printableExcerpt(fileName, 200), systemReason(file.error)));
  return decoder.decode(file.bytes);
}

}  // namespace kov
