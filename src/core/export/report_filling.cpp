#include "core/export/report_filling.h"

#include "core/analysis/analysis.h"
#include "core/app/numbers.h"
#include "core/export/report.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace kov {

namespace {

// Printed where a best width was not found.
const QString kNoWidthText = QStringLiteral("–");

// Sets a text the user typed. It stays inside its box (shrinking down to 7 pt,
// then cut with "…") even when the template does not ask for it, as one that
// an earlier version installed into the data folder does not.
void setUserText(Report &report, const QString &object, const QString &text) {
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

}  // namespace

QString simulationWidthsCaption(const std::array<double, 3> &widths) {
  const QLocale locale;
  return QStringLiteral("Larguras simuladas: Alternado Direito %1 m, Alternado Esquerdo %2 m, Contínuo %3 m")
      .arg(formatGeneral(widths[0], locale), formatGeneral(widths[1], locale), formatGeneral(widths[2], locale));
}

WidthRange widthRange(const QVector<double> &values) {
  if (values.isEmpty()) return {};
  const auto [lo, hi] = std::minmax_element(values.cbegin(), values.cend());
  return {*lo, *hi};
}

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
    const WidthRange range = widthRange(found);
    *limit.min = range.min;
    *limit.max = range.max;
    *limit.found = !found.isEmpty();
  }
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

ReportValues reportValuesOf(const FieldTest &test, const Analysis &analysis, const EffectiveWidths &effective) {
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
                   width.value == 0 ? kNoWidthText : formatGeneral(width.value, locale));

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
                   QStringLiteral("A partir da interpretação dos gráficos e resultados, pode-se determinar a "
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
                   QStringLiteral("No entanto, para usuários que buscam padrões mais elevados de qualidade em "
                                  "relação a\ndistribuição transversal, estabelecendo um CV de 15%, nenhuma largura "
                                  "avaliada\natinge esse CV. Alternativamente, caso o CV"));
  }
  if (!e.found10) {
    for (const char *object : {"Dado5", "Texto_A3", "Dado6", "Texto_Metros"})
      report.setText(QString::fromLatin1(object), QString());
    report.setText(QStringLiteral("Texto_Desejado"),
                   QStringLiteral("desejado seja ainda mais rigoroso, fixado em 10%, nenhuma largura avaliada "
                                  "atinge esse CV."));
  }
}

}  // namespace kov
