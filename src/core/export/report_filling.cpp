#include "core/export/report_filling.h"

#include "core/analysis/analysis.h"
#include "core/app/numbers.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/export/report_texts.h"
#include "core/setup/test_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace kov {

namespace {

// The context of the texts the report is filled with.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::export)
};

// Printed where a value is missing: a best width not found, an entry the
// record sheet leaves empty.
QString missingText() { return Texts::tr("–"); }

// Sets a text the user typed. It stays inside its box (shrinking down to 7 pt,
// then cut with "…") even when the template does not ask for it, as one that
// an earlier version installed into the data folder does not.
void setUserText(Report &report, const QString &object, const QString &text) {
  // A true result means that findObject returns a text object of this name, so the pointer below
  // needs no null check.
  if (!report.setText(object, text)) return;
  ReportObject *obj = report.findObject(object);
  if (obj->minFontSize <= 0) obj->minFontSize = 7;
}

const QString kCaptionObject = QStringLiteral("Memo_Larg_Simu");
constexpr double kCaptionHeight = 7;  // mm

// The caption of the simulation picture, at the top of the picture's frame,
// which gives up the caption's height; a template that places it keeps its own.
ReportObject *simulationCaptionObject(Report &report) {
  if (ReportObject *caption = report.findObject(kCaptionObject)) return caption;
  for (ReportPage &page : report.pages()) {
    for (int i = 0; i < page.objects.size(); ++i) {
      ReportObject &picture = page.objects[i];
      if (!picture.isPicture() || picture.name != QLatin1String("Picture_Simu")) continue;
      ReportObject caption;
      caption.kind = ReportObject::Kind::Text;
      caption.name = kCaptionObject;
      caption.rect = QRectF(picture.rect.left(), picture.rect.top(), picture.rect.width(), kCaptionHeight);
      caption.fontSize = 11;
      caption.minFontSize = 7;
      caption.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
      picture.rect.setTop(picture.rect.top() + kCaptionHeight);
      page.objects.insert(i, caption);
      return &page.objects[i];
    }
  }
  return nullptr;
}

// --- the interpretation page ----------------------------------------------------

const QString kPathObject = QStringLiteral("Texto_Percurso");

// The index of the page holding an object of that name, or -1.
int pageHolding(const Report &report, const QString &name) {
  for (int i = 0; i < report.pageCount(); ++i)
    for (const ReportObject &obj : report.pages()[i].objects)
      if (obj.name == name) return i;
  return -1;
}

// A template installed by an earlier version lacks the figures the
// interpretation page now shows. When every object of its page is as the
// program's own page has it, the page gains the objects it lacks, placed
// where they meet none of its texts; a page the user changed is left alone.
void addInterpretationFigures(Report &report) {
  const int index = pageHolding(report, kPathObject);
  if (index < 0) return;
  Report own;
  if (!own.loadFromFile(defaultReportTemplateResource())) return;
  const int ownIndex = pageHolding(own, kPathObject);
  if (ownIndex < 0) return;
  const QVector<ReportObject> &objects = report.pages()[index].objects;
  const QVector<ReportObject> &ownObjects = own.pages()[ownIndex].objects;
  QVector<ReportObject> lacking;
  for (const ReportObject &obj : ownObjects) {
    const auto present = std::find_if(objects.cbegin(), objects.cend(),
                                      [&](const ReportObject &o) { return o.name == obj.name; });
    if (present == objects.cend()) {
      if (report.findObject(obj.name)) return;
      lacking << obj;
    } else if (present->kind != obj.kind || present->rect != obj.rect || present->text != obj.text) {
      return;
    }
  }
  // Every object of the page matched one of the program's: it has no other.
  if (lacking.isEmpty() || objects.size() + lacking.size() != ownObjects.size()) return;
  report.pages()[index].objects += lacking;
}

// The sentence under the text on the driving pattern: how this test's mass
// split between the sides.
QString balanceSentence(const std::optional<ProfileBalance> &balance, const QLocale &locale) {
  if (!balance)
    return Texts::tr("Neste ensaio, o equilíbrio do perfil entre a esquerda e a direita não pôde ser medido.");
  // The side as the distance is written, as centreOfMassText() has it:
  // 0,001 m off reads "0,00 m", the centre.
  const double centre = roundTo(balance->centreOfMass, 2);
  const QString where =
      centre == 0 ? Texts::tr("coincide com o centro")
                  : Texts::tr("está a %1 m %2")
                        .arg(formatFixed(std::fabs(centre), 2, locale),
                             centre > 0 ? Texts::tr("à direita") : Texts::tr("à esquerda"));
  return Texts::tr("Neste ensaio, %1 % da massa coletada ficou à esquerda do centro e %2 % à direita; "
                   "o centro de massa %3.")
      .arg(formatFixed(balance->leftShare, 1, locale), formatFixed(balance->rightShare, 1, locale), where);
}

// The cells of the table of stretches: Memo_Trechos20_AD .. Memo_Trechos10_C.
QString spanCellName(int limit, Pattern pattern) {
  const char *const codes[] = {"AD", "AE", "C"};
  return QStringLiteral("Memo_Trechos%1_%2")
      .arg(int(kEffectiveWidthLimits[size_t(limit)]))
      .arg(QLatin1String(codes[patternIndex(pattern)]));
}

void fillWidthSpans(Report &report, const std::optional<WidthSpansByLimit> &spans, const QLocale &locale) {
  for (int limit = 0; limit < int(kEffectiveWidthLimits.size()); ++limit)
    for (Pattern pattern : kPatterns)
      report.setText(spanCellName(limit, pattern),
                     spans ? widthSpansText((*spans)[size_t(limit)][size_t(patternIndex(pattern))], locale)
                           : missingText());
}

// --- the record sheet page ----------------------------------------------------

// A template installed by an earlier version has no record sheet page: the
// program's own follows its pages. It has the page when it holds any object
// of the program's page; a report without a template stays empty.
void addRecordSheetPage(Report &report) {
  if (report.isEmpty()) return;
  Report own;
  if (!own.loadFromFile(defaultReportTemplateResource())) return;
  for (const ReportPage &page : own.pages()) {
    const bool sheetPage = std::any_of(page.objects.cbegin(), page.objects.cend(), [](const ReportObject &obj) {
      return obj.name == QLatin1String("Banda_Ficha");
    });
    if (!sheetPage) continue;
    for (const ReportObject &obj : page.objects)
      if (!obj.name.isEmpty() && report.findObject(obj.name)) return;
    report.pages().push_back(page);
    return;
  }
}

QString entryText(const QString &typed) { return typed.trimmed().isEmpty() ? missingText() : typed; }

// A number of the sheet in the user's locale; a text that is none, as typed.
QString numberEntryText(SheetNumber which, const QString &typed, const QLocale &locale) {
  const std::optional<double> number = sheetNumber(which, typed);
  return number ? formatGeneral(*number, locale) : entryText(typed);
}

// The day of the test; with none on the sheet, the day the test was saved.
QString testDateText(const QString &typed, const QDate &saved) {
  const QDate date = sheetDate(typed, saved);
  return date.isValid() ? sheetDateText(date) : entryText(typed);
}

QString patternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return Texts::tr("Alternado Direito");
    case Pattern::AltEsquerdo: return Texts::tr("Alternado Esquerdo");
    case Pattern::Continuo: break;
  }
  return Texts::tr("Contínuo");
}

// Rates and deviations with two decimals, as the other screens write them; a
// deviation above the set rate carries its sign.
QString rateText(double value, const QLocale &locale) { return formatGeneral(roundTo(value, 2), locale); }
QString deviationText(double value, const QLocale &locale) {
  const double rounded = roundTo(value, 2) + 0.0;  // no "-0"
  return (rounded > 0 ? locale.positiveSign() : QString()) + formatGeneral(rounded, locale);
}

// The suggested widths' table: the template holds its first row, the cells
// in the order of rateRow() and the line under them; each further width
// repeats that row one row's height lower.
const char *const kRateRow[] = {"Memo_Sug_Padrao", "Memo_Sug_Largura",  "Memo_Sug_CV",         "Memo_Sug_Dose",
                                "Memo_Sug_Desvio", "Memo_Sug_Faixa",    "Memo_Sug_Robustez",   "Memo_Sug_Repeticoes",
                                "Linha_Sug"};

// The place of an object in the first row (a cell's is its column), or -1.
int rateRowIndex(const QString &name) {
  for (int i = 0; i < int(std::size(kRateRow)); ++i)
    if (name == QLatin1String(kRateRow[i])) return i;
  return -1;
}

// Marks a robustness above the limit in use at a width whose own CV is
// within it; the note under the table explains the mark.
const QString kRobustnessMark = QStringLiteral(" *");
QString robustnessFootnote() {
  return Texts::tr("* robustez acima do limite de CV, embora o CV da largura esteja dentro dele.");
}

// The figures of the suggested width of that pattern and rank, or nullptr.
const SuggestedWidthFigures *figuresOf(const QVector<SuggestedWidthFigures> &figures,
                                       const SuggestedWidthRate &entry) {
  for (const SuggestedWidthFigures &f : figures)
    if (f.pattern == entry.pattern && f.rank == entry.rank && f.width == entry.width) return &f;
  return nullptr;
}

// The cells of one suggested width.
QStringList rateRow(const SuggestedWidthRate &entry, const SuggestedWidthFigures *figures, bool withArea,
                    const QLocale &locale) {
  QStringList cells{patternName(entry.pattern), formatGeneral(entry.width, locale),
                    std::isnan(entry.cv) ? missingText() : formatGeneral(entry.cv, locale)};
  cells << (withArea ? rateText(entry.rate, locale) : QString());
  if (withArea && entry.deviation)
    cells << deviationText(*entry.deviation, locale)
          << (entry.withinTolerance ? Texts::tr("Sim") : Texts::tr("Não"));
  else
    cells << QString() << QString();
  // The robustness with two decimals, as the table's CVs it is the mean of.
  cells << (!figures || std::isnan(figures->robustness)
                ? missingText()
                : formatGeneral(roundTo(figures->robustness, 2), locale) +
                      (figures->robustnessOverLimit ? kRobustnessMark : QString()));
  cells << (figures && figures->repetitions ? cvSpreadText(*figures->repetitions, locale) : missingText());
  return cells;
}

void fillRateTable(Report &report, const QVector<QStringList> &rows) {
  for (ReportPage &page : report.pages()) {
    QVector<ReportObject> firstRow;
    double top = 0, bottom = 0;
    for (ReportObject &obj : page.objects) {
      const int index = rateRowIndex(obj.name);
      if (index < 0) continue;
      if (firstRow.isEmpty() || obj.rect.top() < top) top = obj.rect.top();
      if (firstRow.isEmpty() || obj.rect.bottom() > bottom) bottom = obj.rect.bottom();
      if (obj.isText()) obj.text = rows.isEmpty() ? QString() : rows.first().value(index);
      firstRow << obj;
    }
    if (firstRow.isEmpty()) continue;
    const double pitch = bottom - top;
    for (int r = 1; r < rows.size(); ++r) {
      for (ReportObject obj : firstRow) {
        if (obj.isText()) obj.text = rows[r].value(rateRowIndex(obj.name));
        obj.name += QStringLiteral("_%1").arg(r + 1);
        obj.rect.translate(0, r * pitch);
        page.objects.push_back(obj);
      }
    }
    return;
  }
}

void fillRecordSheet(Report &report, const ReportValues &values) {
  const QLocale locale;
  const RecordSheet &sheet = values.sheet;
  const struct {
    const char *object;
    QString text;
  } entries[] = {
      {"Memo_Distribuidor", entryText(sheet.spreader)},
      {"Memo_Produto", entryText(sheet.product)},
      {"Memo_Nitrogenado", sheet.nitrogenBased ? Texts::tr("Sim") : Texts::tr("Não")},
      {"Memo_Dose", numberEntryText(SheetNumber::Rate, sheet.rate, locale)},
      {"Memo_LarguraPretendida", numberEntryText(SheetNumber::IntendedWidth, sheet.intendedWidth, locale)},
      {"Memo_Velocidade", numberEntryText(SheetNumber::Speed, sheet.speed, locale)},
      {"Memo_Regulagem", entryText(sheet.settings)},
      {"Memo_Vento", entryText(sheet.wind)},
      {"Memo_Local", entryText(sheet.place)},
      {"Memo_DataEnsaio", testDateText(sheet.testDate, values.date)},
      {"Memo_Responsavel", entryText(sheet.operatorName)},
      {"Memo_ComprimentoCol", numberEntryText(SheetNumber::TrayLength, sheet.trayLength, locale)},
      // cm × cm: four decimals keep a length of whole centimetres exact.
      {"Memo_AreaCol", values.trayArea
                           ? formatGeneral(roundTo(*values.trayArea, 4), locale) + QStringLiteral(" m²")
                           : Texts::tr("Não calculada: falta o comprimento do coletor.")},
      {"Memo_Equilibrio", values.balance ? balanceSharesText(*values.balance, locale) + QLatin1Char('\n') +
                                               centreOfMassText(*values.balance, locale)
                                         : missingText()},
  };
  for (const auto &entry : entries) setUserText(report, QString::fromLatin1(entry.object), entry.text);

  QVector<QStringList> rows;
  bool marked = false;
  for (const SuggestedWidthRate &entry : values.suggestedRates) {
    const SuggestedWidthFigures *figures = figuresOf(values.suggestedFigures, entry);
    marked = marked || (figures && figures->robustnessOverLimit);
    rows << rateRow(entry, figures, values.trayArea.has_value(), locale);
  }
  fillRateTable(report, rows);
  report.setText(QStringLiteral("Memo_Sem_Sugestao"),
                 rows.isEmpty() ? Texts::tr("Nenhuma largura sugerida dentro do limite de CV.") : QString());
  // The note explains the mark where the table has the column that shows it.
  ReportObject *note = report.findObject(QStringLiteral("Texto_Nota_Doses"));
  if (marked && note && note->isText() && report.findObject(QStringLiteral("Memo_Sug_Robustez")))
    note->text += QLatin1Char('\n') + robustnessFootnote();
}

}  // namespace

QString simulationWidthsCaption(const std::array<double, 3> &widths) {
  const QLocale locale;
  return Texts::tr("Larguras simuladas: Alternado Direito %1 m, Alternado Esquerdo %2 m, Contínuo %3 m")
      .arg(formatGeneral(widths[0], locale), formatGeneral(widths[1], locale), formatGeneral(widths[2], locale));
}

WidthRange widthRange(const QVector<double> &values) {
  // On an empty list minmax_element returns the end iterator, which must not be dereferenced.
  if (values.isEmpty()) return {};
  const auto [lo, hi] = std::minmax_element(values.cbegin(), values.cend());
  return {*lo, *hi};
}

// The limit has to be set before the selection runs, and the widths are read only after it. Each
// range goes through the pointers in `limits` straight into `out`.
EffectiveWidths computeEffectiveWidths(const EffectiveWidthSteps &steps) {
  EffectiveWidths out;
  struct Limit {
    const char *text;
    double *min;
    double *max;
    bool *found;
  };
  const Limit limits[] = {{"20", &out.Larg_Min20, &out.Larg_Max20, &out.found20},
                          {"15", &out.Larg_Min15, &out.Larg_Max15, &out.found15},
                          {"10", &out.Larg_Min10, &out.Larg_Max10, &out.found10}};
  steps.setSwitchD(true);
  for (const Limit &limit : limits) {
    steps.setLimit(QString::fromLatin1(limit.text));
    steps.selectBestWidths();
    const QVector<double> found = steps.readBestWidths();
    // An empty list gives 0, 0 here, so the separate found flag is what tells "no width" from a
    // real range.
    const WidthRange range = widthRange(found);
    *limit.min = range.min;
    *limit.max = range.max;
    *limit.found = !found.isEmpty();
  }
  // Limit and switch are reset before the last selection, so that it no longer works with the "10"
  // of the final pass.
  steps.setLimit(QString());
  steps.setSwitchD(false);
  steps.selectBestWidths();
  return out;
}

EffectiveWidths effectiveWidthsOf(const Analysis &analysis) {
  Analysis copy = analysis;
  CvLimitSetting limit;
  EffectiveWidthSteps steps;
  steps.setSwitchD = [&limit](bool on) { limit.anySwitchOn = on; };
  steps.setLimit = [&limit](const QString &text) { limit.limitText = text; };
  steps.selectBestWidths = [&copy, &limit] { selectBestWidths(copy, limit); };
  // The widths found for the limit, never a width that was not found.
  steps.readBestWidths = [&copy] {
    QVector<double> widths;
    for (const BestWidthFind &find : copy.selection.finds) widths << find.width;
    return widths;
  };
  return computeEffectiveWidths(steps);
}

ReportValues reportValuesOf(const TestFile &file, const Analysis &analysis, const EffectiveWidths &effective) {
  const FieldTest &test = file.test;
  ReportValues v;
  // The setup the results were computed with, as typed.
  v.collectors = analysis.setup.collectors;
  v.repetitions = analysis.setup.repetitions;
  v.passes = analysis.setup.passes;
  v.collectorWidth = analysis.setup.width;
  v.name = test.name;
  v.observation = test.notes;
  v.date = QDate::currentDate();
  v.widths = analysis.widths;
  v.effective = effective;
  v.sheet = file.sheet;
  v.trayArea = trayAreaOf(analysis, file.sheet);
  // Without an area the widths and CVs are listed still; their rates, NaN
  // then, are not printed.
  v.suggestedRates = suggestedWidthRates(analysis, v.trayArea.value_or(std::nan("")),
                                         v.trayArea ? setRateOf(file.sheet) : std::nullopt);
  v.suggestedFigures = suggestedWidthFigures(analysis);
  v.balance = profileBalanceOf(analysis);
  WidthSpansByLimit spans;
  for (size_t limit = 0; limit < kEffectiveWidthLimits.size(); ++limit)
    for (Pattern pattern : kPatterns)
      spans[limit][size_t(patternIndex(pattern))] =
          widthsUnderLimit(analysis.curves, pattern, kEffectiveWidthLimits[limit]);
  v.widthSpans = spans;
  return v;
}

QString centralCollectorText(const QString &collectors) {
  const std::optional<double> n = parseNumber(collectors);
  if (!n || !std::isfinite(*n)) return QString();
  // The analysis centres the overlap on collector ceil(N / 2): the middle one
  // for odd N, the left of the two middle ones for even N.
  return formatGeneral(std::ceil(std::trunc(*n) / 2));
}

void fillReport(Report &report, const ReportValues &values) {
  const QLocale locale;
  addRecordSheetPage(report);
  addInterpretationFigures(report);
  // The template's own texts, before the program writes its values over some
  // of them and adds to others.
  translateTemplateTexts(report);
  setUserText(report, QStringLiteral("Memo_NC"), values.collectors);
  setUserText(report, QStringLiteral("Memo_Rep"), values.repetitions);
  setUserText(report, QStringLiteral("Memo_Pass"), values.passes);
  setUserText(report, QStringLiteral("Memo_Larg"), values.collectorWidth);
  const QString central = centralCollectorText(values.collectors);
  if (!central.isEmpty()) report.setText(QStringLiteral("Memo_Central"), central);
  if (!values.name.isEmpty()) setUserText(report, QStringLiteral("Memo_Nome"), values.name);
  if (!values.observation.isEmpty()) setUserText(report, QStringLiteral("Memo_OBS"), values.observation);
  report.setText(QStringLiteral("Memo_Data"), locale.toString(values.date, QLocale::ShortFormat));

  const struct {
    const char *object;
    const QString &path;
  } pictures[] = {{"Picture_CV", values.cvPicture},
                  {"Picture_Perfil", values.profilePicture},
                  {"Picture_Simu", values.simulationPicture}};
  for (const auto &picture : pictures)
    if (!picture.path.isEmpty() && QFileInfo::exists(picture.path))
      report.loadPicture(QString::fromLatin1(picture.object), picture.path);
  if (values.simulationWidths)
    if (ReportObject *caption = simulationCaptionObject(report))
      caption->text = simulationWidthsCaption(*values.simulationWidths);

  const BestWidths &w = values.widths;
  const struct {
    const char *object;
    double value;
  } widths[] = {{"Memo_AD1", w.Larg_AD1}, {"Memo_AD2", w.Larg_AD2}, {"Memo_AD3", w.Larg_AD3},
                {"Memo_AE1", w.Larg_AE1}, {"Memo_AE2", w.Larg_AE2}, {"Memo_AE3", w.Larg_AE3},
                {"Memo_C1", w.Larg_C1},   {"Memo_C2", w.Larg_C2},   {"Memo_C3", w.Larg_C3}};
  // A width that was not found (0) is never printed as a width.
  for (const auto &width : widths)
    report.setText(QString::fromLatin1(width.object),
                   width.value == 0 ? missingText() : formatGeneral(width.value, locale));

  const EffectiveWidths &e = values.effective;
  const double ranges[] = {e.Larg_Min20, e.Larg_Max20, e.Larg_Min15,
                           e.Larg_Max15, e.Larg_Min10, e.Larg_Max10};
  for (int i = 0; i < 6; ++i)
    report.setText(QStringLiteral("Dado%1").arg(i + 1), formatFixed(ranges[i], 2, locale));
  // A limit that no width meets: the sentence says so instead of a range.
  if (!e.found20) {
    for (const char *object : {"Dado1", "Texto_A1", "Dado2", "Texto_Tipo", "Texto_Percurso2"})
      report.setText(QString::fromLatin1(object), QString());
    report.setText(QStringLiteral("Texto_Largura1"),
                   Texts::tr("A partir da interpretação dos gráficos e resultados, pode-se determinar a "
                             "“largura efetiva de\ntrabalho”, ou seja, a largura de operação que representa "
                             "a maior eficiência do implemento\ndentro de um nível de desuniformidade da "
                             "distribuição transversal aceitável.\n\nSendo assim, com o intuito de orientar "
                             "os usuários, adota-se um cenário em que foi\nrealizado um teste de campo para "
                             "avaliar a distribuição do insumo, cujo valor do CV% aceito\nfor 20%, nenhuma "
                             "largura avaliada neste teste atinge esse CV."));
  }
  if (!e.found15) {
    for (const char *object : {"Dado3", "Texto_A2", "Dado4", "Texto_CV"})
      report.setText(QString::fromLatin1(object), QString());
    report.setText(QStringLiteral("Texto_Largura2"),
                   Texts::tr("No entanto, para usuários que buscam padrões mais elevados de qualidade em "
                             "relação a\ndistribuição transversal, estabelecendo um CV de 15%, nenhuma largura "
                             "avaliada\natinge esse CV. Alternativamente, caso o CV"));
  }
  if (!e.found10) {
    for (const char *object : {"Dado5", "Texto_A3", "Dado6", "Texto_Metros"})
      report.setText(QString::fromLatin1(object), QString());
    report.setText(QStringLiteral("Texto_Desejado"),
                   Texts::tr("desejado seja ainda mais rigoroso, fixado em 10%, nenhuma largura avaliada "
                             "atinge esse CV."));
  }

  report.setText(QStringLiteral("Memo_Percurso_Ensaio"), balanceSentence(values.balance, locale));
  fillWidthSpans(report, values.widthSpans, locale);

  fillRecordSheet(report, values);
}

}  // namespace kov
