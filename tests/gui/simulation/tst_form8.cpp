#include "app/workflow.h"
#include "app/animation.h"
#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "setup/form1.h"
#include "simulation/color_panel.h"
#include "core/simulation/simulation_inputs.h"
#include "simulation/form8.h"
#include "core/simulation/layer_file.h"
#include "simulation/simulation_canvas.h"
#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "core/setup/test_file.h"

#include "app_fixture.h"
#include "setup_fixture.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace kov;

namespace {

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

}  // namespace

class TestForm8 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void activationDrawsTheProjectView();
  void widthFieldsNormaliseTheDecimalMark();
  void widthThatIsNotANumberDrawsNothing();
  void widthAboveTenTimesTheTestIsRefused();
  void drawingThatCannotBeMadeIsRefused_data();
  void drawingThatCannotBeMadeIsRefused();
  void setupEditedAfterTheAnalysisLeavesTheDrawing_data();
  void setupEditedAfterTheAnalysisLeavesTheDrawing();
  void simulateAndActivationRulesPickTheLayers();
  void meanLineSwitchReturnsToTheProjectView();
  void meanLineAndCvBoxSayWhatTheyAverage_data();
  void meanLineAndCvBoxSayWhatTheyAverage();
  void layerToolsImportAndReset();
  void legendKeepsTheNamesWhileTheLayersAreLeftOut();
  void passCountThatReadsAsZeroIsRefused();
  void importedLayerStaysWhenTheDialogCloses();
  void colourPickersPreviewAndAdopt();
  void escapeClosesTheColourPicker();
  void updateButtonsRedrawByThePassFields_data();
  void updateButtonsRedrawByThePassFields();
  void savingOnRequestHidesTheLegendOnlyMeanwhile();
  void pictureThatCannotBeWrittenIsReported();
  void reportButtonSavesThePictureAndSwitches();
  void flagCollapsesAndExpandsTheTopPanel();
  void resizingRecentresTheDrawing();
  void simulatedCvIsTheTablesAtItsWidths_data();
  void simulatedCvIsTheTablesAtItsWidths();
  void simulateButtonStandsAboveTheWidthFields();
  void savedTestAsALayer();
  void bestWidthsAreSimulatedAsTheTableHasThem_data();
  void bestWidthsAreSimulatedAsTheTableHasThem();

 private:
  // Brings the screen up and with it runs the activation that draws. To activate it a second time,
  // tests switch to another screen first and then call this again.
  TForm8 *show();
  QString writeLayer(const QString &name, double value, int rows = 40, double spread = 0);

  // Left to the destructor, these two would go in reverse order, the locale first. cleanup
  // therefore resets them explicitly, so the application is torn down while its locale is still in
  // force.
  std::unique_ptr<test::AppFixture> m_app;
  std::unique_ptr<test::LocaleGuard> m_locale;
};

// The locale is set before the application is built, so its screens are created with the decimal
// comma that the expected texts use.
void TestForm8::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>();
  m_app->s().window->resize(1200, 760);
  test::analyseBellProfile(40);
  // The simulation reads the tray width from the setup screen, so the fields must agree with the
  // analysed profile: 40 trays of 25 cm, 10 m in all.
  m_app->s().Form1->Edit_NColetor->setText("40");
  m_app->s().Form1->Edit_LarguraCol->setText("25");
}

void TestForm8::cleanup() {
  m_app.reset();
  m_locale.reset();
}

TForm8 *TestForm8::show() {
  TForm8 *f = m_app->s().Form8;
  showScreen(f);
  return f;
}

// A layer file of `rows` trays holding `value` g each, or, with a spread, a
// bell of that height and width (in trays) over a base of 1 g.
QString TestForm8::writeLayer(const QString &name, double value, int rows, double spread) {
  const QString path = m_app->folder.dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write");
  file.write("Coletor;Repeticao 1\n");
  // With a spread, the bell peaks at row rows / 2: for 40 rows that is tray 20, with 1 + value
  // grams. Without one, every row holds the same mass.
  for (int r = 1; r <= rows; ++r) {
    const double v = spread > 0 ? 1 + value * std::exp(-std::pow((r - rows / 2.0) / spread, 2)) : value;
    // Whole grams, so the file reads the same in every locale.
    file.write(QByteArray::number(r) + ";" + QByteArray::number(std::lround(v)) + "\n");
  }
  return path;
}

void TestForm8::activationDrawsTheProjectView() {
  TForm8 *f = show();
  QCOMPARE(tagOf(f), 1);
  SimulationCanvas *canvas = f->VertScrollBox1;
  QVERIFY(canvas->hasElement("Peso_Coletor1"));
  QVERIFY(canvas->hasElement("Peso_ColetorIII384"));
  QVERIFY(canvas->hasElement("Label_LinVI396"));
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre1"));
  QCOMPARE(canvas->element("Peso_Coletor20")->brush().color().rgba(), kProjectPassColour);
  QCOMPARE(canvas->element("Peso_ColetorVII3")->brush().color().rgba(), kProjectSumColour);
  // Trays 20 and 10 of the bell hold 20 g and 2 + 18/e g.
  QCOMPARE(canvas->element("Peso_Coletor20")->toolTip(), QStringLiteral("20 g"));
  QCOMPARE(canvas->element("Peso_Coletor10")->toolTip(), QStringLiteral("8,62 g"));
  // Centred in the drawing area.
  const double xa = std::trunc(canvas->contentWidth() / 2 - 384 / 2.0);
  // The drawing is 384 wide, so its left edge is half the content width less 192, cut to a whole
  // number. A content width of 1001 gives 308.5, drawn at 308.
  QCOMPARE(canvas->element("Label_Lin10")->pos().x(), xa);
  QCOMPARE(editStyleOf(f->Edit1), QStringLiteral("Editstyle_Kov"));
  QCOMPARE(f->Label1->text(), QStringLiteral("Largura A. Direito: "));
}

void TestForm8::widthFieldsNormaliseTheDecimalMark() {
  TForm8 *f = show();
  f->Edit1->clear();
  // The keys arrive one at a time, so the point is replaced while the user is still typing. The
  // cursor must end up at 3, behind the last digit, or the next key would land in the wrong place.
  QTest::keyClicks(f->Edit1, "2.5");
  QCOMPARE(f->Edit1->text(), QStringLiteral("2,5"));
  QCOMPARE(f->Edit1->cursorPosition(), 3);
  f->Edit2->setText("10.75");
  QCOMPARE(f->Edit2->text(), QStringLiteral("10,75"));
  f->Edit_Pas1->setText("1.5");  // pass fields keep what is typed
  QCOMPARE(f->Edit_Pas1->text(), QStringLiteral("1.5"));
  // The field follows the locale in force when it is edited, not the one it was created with: the
  // screen is the same, yet now a comma becomes a point.
  test::LocaleGuard english("en_US");
  f->Edit3->setText("7,5");
  QCOMPARE(f->Edit3->text(), QStringLiteral("7.5"));
}

void TestForm8::widthThatIsNotANumberDrawsNothing() {
  TForm8 *f = show();
  const QStringList before = f->VertScrollBox1->elementNames();
  f->Edit2->setText("onze");
  click(f->Rectangle9);
  QCOMPARE(Aviso(), invalidWidthNotice());
  QCOMPARE(f->VertScrollBox1->elementNames(), before);
  QVERIFY(m_app->dialogs.messages.isEmpty());
  // The screen stays usable: a valid width draws again, at the new width.
  f->Edit2->setText("5");
  click(f->Rectangle9);
  QVERIFY(f->VertScrollBox1->hasElement("Peso_ColetorIII312"));
  QVERIFY(!f->VertScrollBox1->hasElement("Peso_ColetorIII313"));
}

void TestForm8::widthAboveTenTimesTheTestIsRefused() {
  // 40 trays of 25 cm cover 10 m: widths up to 100 m are simulated.
  const QString notice = QStringLiteral(
      "As larguras de simulação devem ser de no máximo 100 m, dez vezes a largura coberta pelos coletores do teste.");
  TForm8 *f = show();
  const QStringList before = f->VertScrollBox1->elementNames();
  f->Edit1->setText("9999");
  click(f->Rectangle9);
  QCOMPARE(Aviso(), notice);
  QCOMPARE(f->VertScrollBox1->elementNames(), before);
  // Importing a layer is refused before the file dialog opens.
  setAviso(QString());
  // The notice was emptied just before, so the text found next must come from this import and not
  // from the refused simulation.
  f->Circle1Click();
  QCOMPARE(Aviso(), notice);
  QVERIFY(m_app->dialogs.openFilters.isEmpty());
  // 100,5 m lies just above the limit and 100 m exactly on it, so the two together show that the
  // limit itself is still accepted.
  f->Edit1->setText("100,5");
  click(f->Rectangle9);
  QCOMPARE(f->VertScrollBox1->elementNames(), before);
  // Emptied again, or the refusal of 100,5 would still be on display when the accepted width is
  // expected to leave no notice.
  setAviso(QString());
  f->Edit1->setText("100");
  click(f->Rectangle9);
  QCOMPARE(Aviso(), QString());
  QVERIFY(f->VertScrollBox1->elementNames() != before);
}

// A negative width leaves the drawing as it was, with a notice, and its
// picture can still be saved.
void TestForm8::drawingThatCannotBeMadeIsRefused_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("notice");
  const QString negative = QStringLiteral("As larguras de simulação não podem ser negativas.");
  QTest::newRow("negative A. Esquerdo") << "Edit2" << "-0,2" << negative;
  QTest::newRow("far negative Contínuo") << "Edit3" << "-1e9" << negative;
}

void TestForm8::drawingThatCannotBeMadeIsRefused() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, notice);
  TForm8 *f = show();
  const QStringList before = f->VertScrollBox1->elementNames();
  const QSize shown = f->VertScrollBox1->renderWhole().size();
  f->findChild<QLineEdit *>(field)->setText(text);
  click(f->Rectangle9);
  QCOMPARE(Aviso(), notice);
  QCOMPARE(f->VertScrollBox1->elementNames(), before);
  const QString picture = m_app->folder.dir.filePath("simulacao.png");
  QVERIFY(f->Salvar_Simulacao(picture));
  QCOMPARE(QImage(picture).size(), shown);
}

// The drawing is of the test as analysed: a tray width typed on the setup
// screen afterwards, without registering it (another test, or a slip such as
// 1e9), changes neither the drawing, nor its CVs, nor its picture.
void TestForm8::setupEditedAfterTheAnalysisLeavesTheDrawing_data() {
  QTest::addColumn<QString>("trayWidth");
  QTest::newRow("50") << "50";
  QTest::newRow("1e9") << "1e9";
  QTest::newRow("largest int") << "2147483647";
  QTest::newRow("0") << "0";
  QTest::newRow("emptied") << "";
}

void TestForm8::setupEditedAfterTheAnalysisLeavesTheDrawing() {
  QFETCH(QString, trayWidth);
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  const QStringList names = canvas->elementNames();
  const QImage picture = canvas->renderWhole();
  const QString cv = f->Lab_CV_Simulado1->text();
  QVERIFY(canvas->hasElement("Peso_ColetorIII384"));  // 40 trays of 25 cm at 11 m
  m_app->s().Form1->Edit_LarguraCol->setText(trayWidth);
  // Typing a width works the CV out again.
  f->Edit1->setText("10");
  f->Edit1->setText("11");
  click(f->Rectangle9);
  QCOMPARE(Aviso(), QString());
  QCOMPARE(canvas->elementNames(), names);
  QCOMPARE(canvas->renderWhole(), picture);
  QCOMPARE(f->Lab_CV_Simulado1->text(), cv);
}

void TestForm8::simulateAndActivationRulesPickTheLayers() {
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  f->Edit_Pas1->setText("1");
  click(f->Rectangle9);  // layered view even with nothing imported
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  // With no file imported the layer has no mass, but its bars are still drawn with a height of 1.
  QCOMPARE(canvas->element("Peso_Coletor_Sobre1")->rect().height(), 1.0);

  f->Edit_Pas1->clear();
  f->Edit_Pas2->setText("2");
  // Simulating goes by layer 2's field first: with only that one filled the drawing shows both
  // layers, including layer 1 with its empty field.
  f->menuEntryClicked(MenuEntry::Simular);  // the side menu's "Simular"
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  // Activation with layer 1's field empty: the project view, whatever layer 2 holds.
  f->FormActivate();
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre1"));
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  f->Edit_Pas1->setText("1");
  f->FormActivate();
  // On activation layer 1's field decides whether layers are drawn at all. Only when it is filled
  // does layer 2's field count.
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  f->Edit_Pas2->clear();
  // With layer 2's field empty again, this button draws the view with layer 1 alone, so the choice
  // is made anew from the fields at each click.
  click(f->Rectangle12);
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
}

void TestForm8::meanLineSwitchReturnsToTheProjectView() {
  TForm8 *f = show();
  f->Edit_Pas1->setText("1");
  click(f->Rectangle9);
  QVERIFY(f->VertScrollBox1->hasElement("Peso_Coletor_Sobre1"));
  click(f->Circle3);
  QCOMPARE(tagOf(f->Circle3), 1);
  QCOMPARE(f->Circle3->fill().rgba(), colors::DarkBlue);
  QVERIFY(f->VertScrollBox1->hasElement("MediaI"));
  QVERIFY(f->VertScrollBox1->hasElement("MediaII"));
  QVERIFY(!f->VertScrollBox1->hasElement("Peso_Coletor_Sobre1"));
  QVERIFY(f->VertScrollBox1->element("MediaI")->toolTip().startsWith("Média do perfil no solo, bordas incluídas: "));
  click(f->Circle3);
  QCOMPARE(tagOf(f->Circle3), 0);
  QCOMPARE(f->Circle3->fill().rgba(), colors::Silver);
  QVERIFY(!f->VertScrollBox1->hasElement("MediaI"));
}

void TestForm8::meanLineAndCvBoxSayWhatTheyAverage_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma") << "pt_BR";
  QTest::newRow("point") << "en_US";
}

// Two means of one drawing that differ: the CV box's over the overlapped
// strip of one width, the mean line's over the drawn profile, the edges that
// one pass covers included. Each says which it is.
void TestForm8::meanLineAndCvBoxSayWhatTheyAverage() {
  QFETCH(QString, locale);
  test::LocaleGuard guard(locale);
  TForm8 *f = show();
  click(f->Circle3);
  const auto d = [](const char *text) { return QString::fromLatin1(text).replace('.', QLocale().decimalPoint()); };
  QCOMPARE(f->VertScrollBox1->element("MediaI")->toolTip(),
           QStringLiteral("Média do perfil no solo, bordas incluídas: 10 g"));
  QCOMPARE(f->Lab_CV_Simulado1->text(),
           "Alternado Direito: CV " + d("75.29") + " %\nmédia sobreposta " + d("8.63") + " g por coletor");

  // With the tray's length on the record sheet (25 × 100 cm, 0,25 m²) the
  // mean reads as a rate too: 40 times the grams.
  document().setText(TestField::TrayLength, QStringLiteral("100"));
  const QString text = f->Lab_CV_Simulado1->text();
  const QRegularExpression means(QStringLiteral("sobreposta ([0-9.,]+) g por coletor, ([0-9.,]+) kg/ha$"));
  const QRegularExpressionMatch m = means.match(text);
  QVERIFY2(m.hasMatch(), qPrintable(text));
  const double grams = QLocale().toDouble(m.captured(1));
  const double rate = QLocale().toDouble(m.captured(2));
  QVERIFY2(std::fabs(rate - 40 * grams) <= 40 * 0.005 + 0.005, qPrintable(text));
  document().setText(TestField::TrayLength, QString());
  QVERIFY(!f->Lab_CV_Simulado1->text().contains(QStringLiteral("kg/ha")));
}

void TestForm8::layerToolsImportAndReset() {
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  // Measured while the tools are closed. Opening them takes the width of Rectangle11 plus a gap of
  // 10 from this panel, and closing them must give back exactly this value.
  const int fullWidth = f->Rectangle8->width();
  QVERIFY(f->Circle1->isHidden());
  click(f->Circle5);
  QCOMPARE(f->FloatAnimation1->Tag, 1);
  QVERIFY(f->Circle1->isVisible());
  QVERIFY(f->Circle4->isVisible());
  QVERIFY(f->Rectangle11->isVisible());
  QVERIFY(f->Rectangle13->isVisible());
  QCOMPARE(f->Circle5->fill().rgba(), colors::Navy);
  QCOMPARE(f->Rectangle8->width(), fullWidth - f->Rectangle11->width() - 10);

  f->Edit_Pas1->setText("2");
  m_app->dialogs.openAnswers << writeLayer("ensaio_a.csv", 8);
  click(f->Circle1);
  QCOMPARE(f->Label7->text(), QStringLiteral("ensaio_a.csv"));
  // The file holds 8 g per tray for two passes, so the layer keeps 8 / 2 = 4 g per pass. Camada1
  // counts trays from 0, so index 0 is tray 1.
  QCOMPARE(f->layers.Camada1[0], 4.0);
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  QCOMPARE(canvas->element("Peso_Coletor_Sobre1")->brush().color().rgba(), SimulationLayers::kInitialLayer1);
  QCOMPARE(canvas->element("Peso_Coletor1")->brush().color().rgba(), f->layers.Cor_Projeto);
  // Shared scale: the project's largest tray (20 g) is 100 px, the layer's 4 g is 20 px.
  QCOMPARE(f->layers.Escala_Passada, currentAnalysis().profile[20]);
  // The analysed profile counts trays from 1, so profile[20] is tray 20, the top of the bell.
  QCOMPARE(canvas->element("Peso_Coletor_Sobre1")->rect().height(), 100 * 4 / currentAnalysis().profile[20]);

  m_app->dialogs.openAnswers << writeLayer("ensaio_b.csv", 30);
  f->Edit_Pas2->setText("1");
  click(f->Circle4);
  QCOMPARE(f->Label9->text(), QStringLiteral("ensaio_b.csv"));
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  // Layer 2's 30 g exceed the project's 20 g, so the scale grows to 30 and this layer now takes
  // the full height of 100.
  QCOMPARE(f->layers.Escala_Passada, 30.0);
  QCOMPARE(canvas->element("Peso_Coletor_Sobre_Dois1")->rect().height(), 100.0);

  // A file that cannot be read: the message, nothing else changes.
  m_app->dialogs.openAnswers << m_app->folder.dir.filePath("sumiu.csv");
  click(f->Circle4);
  QCOMPARE(m_app->dialogs.messages.size(), 1);
  QVERIFY(m_app->dialogs.messages.first().startsWith("Erro ao importar arquivo: "));
  QCOMPARE(f->Label9->text(), QStringLiteral("ensaio_b.csv"));

  // Closing the tools is also the reset: the names, the pass fields and the masses of both layers
  // return to their starting values, and the layers leave the drawing.
  click(f->Circle5);  // close the tools
  QCOMPARE(f->FloatAnimation1->Tag, 0);
  QVERIFY(f->Circle1->isHidden());
  QVERIFY(f->Rectangle11->isHidden());
  QVERIFY(f->Rectangle13->isHidden());
  QCOMPARE(f->Circle5->fill().rgba(), colors::Silver);
  QCOMPARE(f->Rectangle8->width(), fullWidth);
  QCOMPARE(f->Label7->text(), QStringLiteral("Nome 1"));
  QCOMPARE(f->Label9->text(), QStringLiteral("Nome 2"));
  QVERIFY(f->Edit_Pas1->text().isEmpty());
  QVERIFY(f->Edit_Pas2->text().isEmpty());
  QCOMPARE(f->layers.Camada1[0], 0.0);
  QCOMPARE(f->layers.Camada2[0], 0.0);
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre1"));
  QCOMPARE(f->layers.Escala_Passada, 30.0);  // the shared scale stays
}

void TestForm8::importedLayerStaysWhenTheDialogCloses() {
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  click(f->Circle5);
  QVERIFY(f->Edit_Pas1->text().isEmpty());  // one pass
  m_app->dialogs.openAnswers << writeLayer("ensaio_a.csv", 8);
  click(f->Circle1);
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  // The file dialog closes and the window becomes active again.
  QEvent activate(QEvent::WindowActivate);
  // The dialog's answer comes from a queue and no real window opens, so the activation that
  // follows a closing dialog is sent by hand. Treated as a change of screen, it would apply the
  // empty pass field and drop the layer just imported.
  QApplication::sendEvent(m_app->s().window, &activate);
  QVERIFY(canvas->hasElement("Peso_Coletor_Sobre1"));
  // An empty field counts as one pass, so the 8 g are not divided: 100 * 8 / 20 gives a height of
  // 40.
  QCOMPARE(canvas->element("Peso_Coletor_Sobre1")->rect().height(), 100 * 8 / currentAnalysis().profile[20]);
  // A switch keeps the activation rule: the empty pass field shows the project view.
  showScreen(m_app->s().Form_Inc);
  show();
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre1"));
}

// The legend names the imported files until the layer tools close, also
// while a drawing leaves the layers out.
void TestForm8::legendKeepsTheNamesWhileTheLayersAreLeftOut() {
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  click(f->Circle5);
  m_app->dialogs.openAnswers << writeLayer("ensaio_a.csv", 8) << writeLayer("ensaio_b.csv", 30);
  f->Edit_Pas1->setText("1");
  click(f->Circle1);
  f->Edit_Pas2->setText("1");
  click(f->Circle4);
  // Reads both labels anew at each call, so every check below sees the legend as it is at that
  // moment.
  const auto legendNames = [f] { return QStringList{f->Label7->text(), f->Label9->text()}; };
  const QStringList names{"ensaio_a.csv", "ensaio_b.csv"};
  QCOMPARE(legendNames(), names);

  f->Edit_Pas2->clear();  // layer 2 no longer simulated
  click(f->Rectangle9);
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre_Dois1"));
  QCOMPARE(legendNames(), names);
  f->Edit_Pas1->clear();  // the project only
  click(f->Rectangle9);
  QVERIFY(!canvas->hasElement("Peso_Coletor_Sobre1"));
  QCOMPARE(legendNames(), names);
  click(f->Circle3);  // the mean line draws the project view
  QCOMPARE(legendNames(), names);
  showScreen(m_app->s().Form_Inc);
  show();
  // The layer tools are still open after leaving the screen and coming back. Only closing them
  // clears the names, so both must still be there.
  QVERIFY(f->Rectangle13->isVisible());
  QCOMPARE(legendNames(), names);
}

void TestForm8::passCountThatReadsAsZeroIsRefused() {
  TForm8 *f = show();
  click(f->Circle5);
  // The masses are divided by the pass count, so a text that reads as zero cannot be used. "0,0"
  // is refused, while an empty field or a plain "0" stands for one pass.
  f->Edit_Pas1->setText("0,0");
  m_app->dialogs.openAnswers << writeLayer("a.csv", 8);
  click(f->Circle1);
  QCOMPARE(Aviso(), invalidPassCountNotice());
  QVERIFY(m_app->dialogs.openFilters.isEmpty());
  QCOMPARE(f->Label7->text(), QStringLiteral("Nome 1"));
  // "0" itself means one pass.
  f->Edit_Pas1->setText("0");
  // The refused click did not open the dialog, so the answer queued above is still waiting and
  // this click takes it. One pass leaves the 8 g as they are.
  click(f->Circle1);
  QCOMPARE(f->layers.Camada1[0], 8.0);
}

void TestForm8::colourPickersPreviewAndAdopt() {
  TForm8 *f = show();
  click(f->Circle5);
  // Layer 1 is not on display: its picker does not open.
  click(f->Rectangle15);
  // The picker of a layer that is not in the drawing stays closed, since no bars could show its
  // colour.
  QVERIFY(f->Rectangle18->isHidden());

  click(f->Rectangle14);
  QVERIFY(f->Rectangle17->isVisible());
  QCOMPARE(f->FloatAnimation2->Tag, 1);
  QCOMPARE(f->Rectangle17->height(), 145);
  QCOMPARE(f->Rectangle14->strokeThickness(), 1.5);
  // Choosing a colour changes only the button's fill. The colour used for drawing waits until the
  // update button adopts it.
  f->ColorPanel1->setColor(QColor(200, 30, 40));
  QCOMPARE(f->Rectangle14->fill(), QColor(200, 30, 40));
  QCOMPARE(f->layers.Cor_Projeto, SimulationLayers::kInitialProject);  // only a preview
  click(f->Rectangle20);
  QCOMPARE(f->layers.Cor_Projeto, QColor(200, 30, 40).rgba());
  QCOMPARE(f->VertScrollBox1->element("Peso_Coletor1")->brush().color(), QColor(200, 30, 40));
  // The sums take the picked colour too: after the update the project's passes and sums share one
  // colour, unlike the first view with its separate green.
  QCOMPARE(f->VertScrollBox1->element("Peso_ColetorIII3")->brush().color(), QColor(200, 30, 40));
  QVERIFY(f->Rectangle17->isVisible());  // stays open after "Atualizar"

  // With layer 1 shown its picker opens and closes the project's.
  f->Edit_Pas1->setText("1");
  // Drawing with layer 1's field filled puts the layer on display, which is what allows its picker
  // to open on the next click.
  click(f->Rectangle9);
  click(f->Rectangle15);
  QVERIFY(f->Rectangle18->isVisible());
  QVERIFY(f->Rectangle17->isHidden());
  QCOMPARE(f->FloatAnimation2->Tag, 0);
  // The picker opens on the colour the layer uses now, so updating without a choice would change
  // nothing.
  QCOMPARE(f->ColorPanel2->argb(), SimulationLayers::kInitialLayer1);
  f->ColorPanel2->setColor(QColor(10, 160, 90));
  click(f->Rectangle21);
  QCOMPARE(f->VertScrollBox1->element("Peso_Coletor_SobreII5")->brush().color(), QColor(10, 160, 90));

  // A click on the drawing closes every picker.
  QTest::mouseClick(f->VertScrollBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  // The click landed near the corner of the drawing area. Closing also puts back the animation's
  // tag and the button's border.
  QVERIFY(f->Rectangle18->isHidden());
  QCOMPARE(f->FloatAnimation3->Tag, 0);
  QCOMPARE(f->Rectangle15->strokeThickness(), 0.0);

  // Closing the tools restores the colours.
  click(f->Circle5);
  QCOMPARE(f->layers.Cor_Projeto, SimulationLayers::kInitialProject);
  QCOMPARE(f->layers.Cor_Camada1, SimulationLayers::kInitialLayer1);
  QCOMPARE(f->Rectangle14->fill().rgba(), SimulationLayers::kInitialProject);
}

void TestForm8::escapeClosesTheColourPicker() {
  TForm8 *f = show();
  // Without an active window no widget has the keyboard focus, and the keys below would have no
  // receiver.
  QVERIFY(m_app->activateWindow());
  click(f->Rectangle14);
  QVERIFY(f->Rectangle17->isVisible());
  // The key goes to whatever widget holds the focus, as a real key press would, so the test also
  // depends on the open picker having placed the focus where Escape is handled.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(f->Rectangle17->isHidden());
  QCOMPARE(f->FloatAnimation2->Tag, 0);
  QCOMPARE(f->Rectangle14->strokeThickness(), 0.0);
  // The focus returns to the button that opened the picker, so a keyboard user continues from the
  // same place.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Rectangle14));
  // The colour shown stays the one adopted; Escape again leaves the screen as it is.
  QCOMPARE(f->Rectangle14->fill().rgba(), SimulationLayers::kInitialProject);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QCOMPARE(currentScreen(), static_cast<Screen *>(f));
}

// The view column names the expected drawing: "layer 1" has that layer alone, "layer 2" has both,
// "shared scale" has the project only but in its own single colour, and "nothing" means that no
// drawing is attempted.
void TestForm8::updateButtonsRedrawByThePassFields_data() {
  QTest::addColumn<int>("button");  // 0 project, 1 layer 1, 2 layer 2
  QTest::addColumn<QString>("pass1");
  QTest::addColumn<QString>("pass2");
  QTest::addColumn<QString>("view");
  QTest::newRow("project, layer 1") << 0 << "1" << "" << "layer 1";
  QTest::newRow("project, layer 2 alone") << 0 << "" << "2" << "layer 2";
  QTest::newRow("project, both") << 0 << "1" << "2" << "layer 2";
  QTest::newRow("project, none") << 0 << "" << "" << "shared scale";
  QTest::newRow("layer 1, layer 1") << 1 << "1" << "" << "layer 1";
  QTest::newRow("layer 1, layer 2 alone") << 1 << "" << "2" << "layer 2";
  // With no pass count, layer 1's button only adopts its colour and the drawing stays as it was.
  QTest::newRow("layer 1, none") << 1 << "" << "" << "nothing";
  // Layer 2's button differs from layer 1's: with both fields empty it still draws the view with
  // both layers.
  QTest::newRow("layer 2, none") << 2 << "" << "" << "layer 2";
}

void TestForm8::updateButtonsRedrawByThePassFields() {
  QFETCH(int, button);
  QFETCH(QString, pass1);
  QFETCH(QString, pass2);
  QFETCH(QString, view);
  TForm8 *f = show();
  SimulationCanvas *canvas = f->VertScrollBox1;
  // The project view: green sums.
  QCOMPARE(canvas->element("Peso_ColetorIII3")->brush().color().rgba(), kProjectSumColour);
  f->Edit_Pas1->setText(pass1);
  f->Edit_Pas2->setText(pass2);
  // A width that is not a number makes every drawing attempt raise the notice.
  if (view == "nothing") f->Edit2->setText("onze");
  // All three panels get the same colour, so a single expected value serves whichever button the
  // row presses.
  const QColor picked(200, 30, 40);
  f->ColorPanel1->setColor(picked);
  f->ColorPanel2->setColor(picked);
  f->ColorPanel3->setColor(picked);
  setAviso(QString());
  RoundedRect *buttons[] = {f->Rectangle20, f->Rectangle21, f->Rectangle22};
  emit buttons[button]->clicked();  // the pickers are closed: the signal stands for the click

  // Read after the click, in the same order as the buttons, so the row's index finds the colour
  // that its button should have adopted.
  const quint32 adopted[] = {f->layers.Cor_Projeto, f->layers.Cor_Camada1, f->layers.Cor_Camada2};
  QCOMPARE(adopted[button], picked.rgba());
  if (view == "nothing") {
    QVERIFY(Aviso().isEmpty());
    QCOMPARE(canvas->element("Peso_ColetorIII3")->brush().color().rgba(), kProjectSumColour);
    return;
  }
  // True for both layer views, since the one with layer 2 also contains layer 1's bars. Layer 2's
  // own elements are what tell the two apart.
  QCOMPARE(canvas->hasElement("Peso_Coletor_Sobre1"), view.startsWith("layer"));
  QCOMPARE(canvas->hasElement("Peso_Coletor_Sobre_Dois1"), view == "layer 2");
  // The layered view: the project's passes and sums in its one colour.
  QCOMPARE(canvas->element("Peso_Coletor20")->brush().color().rgba(), f->layers.Cor_Projeto);
  QCOMPARE(canvas->element("Peso_ColetorIII3")->brush().color().rgba(), f->layers.Cor_Projeto);
}

void TestForm8::savingOnRequestHidesTheLegendOnlyMeanwhile() {
  TForm8 *f = show();
  click(f->Circle5);
  QVERIFY(f->Rectangle13->isVisible());
  // The dialog is answered with a path in the temporary folder, so the picture goes away with the
  // fixture.
  const QString target = m_app->folder.dir.filePath("simulacao.png");
  m_app->dialogs.saveAnswers << target;
  click(f->Circle2);
  QCOMPARE(m_app->dialogs.saveRequests.size(), 1);
  const SaveDialogOptions &o = m_app->dialogs.saveRequests.first();
  QCOMPARE(o.filter, QStringLiteral("PNG Image|*.png"));
  QCOMPARE(o.fileName, QStringLiteral("Imagem"));
  QCOMPARE(o.defaultSuffix, QStringLiteral("png"));
  QCOMPARE(o.title, QStringLiteral("Salvar Imagem Combinada"));
  QVERIFY(f->Rectangle13->isVisible());
  QImage picture(target);
  QVERIFY(!picture.isNull());
  // The picture is taller than the visible part, so the whole drawing was rendered and not just
  // what the scroll position shows.
  QVERIFY(picture.height() > f->VertScrollBox1->viewport()->height());
  QVERIFY(picture.height() > 1080);
  // The legend was hidden for the picture: its corner is white.
  const QPoint legend = f->Rectangle13->geometry().center();
  // The legend's centre on the screen serves as the picture's pixel. Opaque white there means that
  // the legend was hidden while the picture was taken.
  QCOMPARE(picture.pixel(legend), 0xFFFFFFFFu);

  // No answer is queued this time, so the dialog counts as cancelled. The legend must stay visible
  // and no message may appear.
  click(f->Circle2);  // cancelled
  QVERIFY(f->Rectangle13->isVisible());
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TestForm8::pictureThatCannotBeWrittenIsReported() {
  TForm8 *f = show();
  // The folder sem_pasta is not created, so the picture cannot be written there.
  const QString target = m_app->folder.dir.filePath("sem_pasta/simulacao.png");
  QVERIFY(!f->Salvar_Simulacao(target));
  QCOMPARE(m_app->dialogs.messages.size(), 1);
  // Only the start of the message is fixed, with the full path in it. What may follow, such as a
  // reason, is left open.
  QVERIFY(m_app->dialogs.messages.first().startsWith(
      QStringLiteral("Não foi possível salvar a imagem da simulação em \"%1\".").arg(target)));
  QVERIFY(!QFile::exists(target));
  // The screen stays usable.
  QVERIFY(f->Salvar_Simulacao(m_app->folder.dir.filePath("simulacao.png")));
}

void TestForm8::reportButtonSavesThePictureAndSwitches() {
  TForm8 *f = show();
  click(f->Circle5);
  f->menuEntryClicked(MenuEntry::EXP);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form9"));
  QCOMPARE(arrivalFlag(), 1);
  finishChartPictures();  // as any reader of the file does first
  // The snapshot goes to a fixed path in the data folder without asking the user, because the
  // report takes its picture from there.
  QImage picture(DataFolder::simulationSnapshotPath());
  QVERIFY(!picture.isNull());
  QVERIFY(picture.height() > 1080);
  // The legend is part of the report's picture.
  const QPoint legend = f->Rectangle13->geometry().topLeft() + QPoint(16, 16);
  // The point 16 pixels in from the legend's corner carries the project's colour, so finding it in
  // the picture proves that the legend was drawn with it.
  QCOMPARE(picture.pixel(legend), SimulationLayers::kInitialProject);
}

// Collapsing hides the two rows of settings and shrinks the panel from 257 to 65, but the switch
// for the mean line stays within reach. A second click must restore the exact height.
void TestForm8::flagCollapsesAndExpandsTheTopPanel() {
  TForm8 *f = show();
  click(f->Img_Bandeira);
  QCOMPARE(f->Float_Esconde_Ajustes->Tag, 1);
  QCOMPARE(f->Layout2->height(), 65);
  QVERIFY(f->Layout4->isHidden());
  QVERIFY(f->Layout5->isHidden());
  QVERIFY(f->Circle3->isVisible());
  click(f->Img_Bandeira);
  QCOMPARE(f->Float_Esconde_Ajustes->Tag, 0);
  QCOMPARE(f->Layout2->height(), 257);
  QVERIFY(f->Layout4->isVisible());
  QVERIFY(f->Layout5->isVisible());
}

void TestForm8::resizingRecentresTheDrawing() {
  TForm8 *f = show();
  const double before = f->VertScrollBox1->element("Label_Lin10")->pos().x();
  m_app->s().window->resize(1400, 760);
  // Lets the resize and the layout that follows it take effect before the new position is read.
  QCoreApplication::processEvents();
  const double after = f->VertScrollBox1->element("Label_Lin10")->pos().x();
  // The window grew by 200, so the centre moves by half of that. Half the content width grows by
  // exactly 100, so cutting to a whole number does not disturb the difference.
  QCOMPARE(after - before, 100.0);
  QCOMPARE(after, std::trunc(f->VertScrollBox1->contentWidth() / 2 - 192));
}

// The worked example (5 trays of 50 cm, profile 2, 4, 6, 5, 3): at every
// width of its table the CV beside the drawing is the table's cell, and
// between rows it follows the overlap rule at that width (values from
// tests/core/simulation/live_cv_fixture.py), updated as the user types.
void TestForm8::simulatedCvIsTheTablesAtItsWidths_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma") << "pt_BR";
  QTest::newRow("point") << "en_US";
}

void TestForm8::simulatedCvIsTheTablesAtItsWidths() {
  QFETCH(QString, locale);
  test::LocaleGuard guard(locale);
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  TForm5 *results = m_app->s().Form5;
  results->Montar_Tabela();
  TForm8 *f = show();
  QLabel *labels[] = {f->Lab_CV_Simulado1, f->Lab_CV_Simulado2, f->Lab_CV_Simulado3};
  QLineEdit *edits[] = {f->Edit1, f->Edit2, f->Edit3};
  const QString columns[] = {"Lab_CVAD", "Lab_CVAE", "Lab_CVC"};
  for (int k = 1; k <= 5; ++k) {
    const QString width = results->cell("Lab_Largura", k)->text();
    for (int i = 0; i < 3; ++i) {
      edits[i]->clear();
      QTest::keyClicks(edits[i], width);
      const QString cv = results->cell(columns[i], k)->text();
      QVERIFY2(labels[i]->text().contains(": CV " + cv + " %\n"), qPrintable(labels[i]->text() + " / " + cv));
    }
  }
  QCOMPARE(f->Lab_CV_Simulado1->text(),
           QStringLiteral("Alternado Direito: CV 30%1%2 %\nmédia sobreposta 4%1%3 g por coletor")
               .arg(QLocale().decimalPoint(), "49", "4"));
  // Between rows, typed a key at a time: 1,2 m and 1,8 m.
  const QString point = QLocale().decimalPoint();
  const struct {
    QString width;
    QStringList texts;
  } between[] = {{"1" + point + "2", {"1|55 % | 9|1", "15|71 % | 8|1", "3|54 % | 8"}},
                 {"1" + point + "8", {"6|45 % | 6|2", "11|76 % | 5|1", "3|64 % | 5|5"}}};
  for (const auto &b : between) {
    for (int i = 0; i < 3; ++i) {
      edits[i]->clear();
      QTest::keyClicks(edits[i], b.width);
      QStringList parts = b.texts[i].split(" | ");  // CV and mean, '|' for the decimal mark
      for (QString &part : parts) part.replace('|', point);
      const QString expected = "CV " + parts[0] + "\nmédia sobreposta " + parts[1] + " g por coletor";
      QVERIFY2(labels[i]->text().endsWith(expected), qPrintable(labels[i]->text() + " / " + expected));
    }
  }
  QCOMPARE(f->Lab_CV_Simulado3->accessibleName(), QStringLiteral("CV simulado, Contínuo"));
  QCOMPARE(f->Lab_CV_Simulado3->accessibleDescription(),
           "Contínuo na largura de 1" + point + "8 m: CV de 3" + point + "64 % e massa média sobreposta de 5" +
               point + "5 g por coletor.");
  // A width that is not a number yet, or one far beyond what is simulated
  // (5 trays of 50 cm: 25 m), shows no figure.
  for (const QString &text : {QStringLiteral("x"), QStringLiteral("1e9"), "25" + point + "1"}) {
    f->Edit1->setText(text);
    QCOMPARE(f->Lab_CV_Simulado1->text(), QStringLiteral("Alternado Direito: CV —\nmédia sobreposta — por coletor"));
  }
  f->Edit1->setText("25");
  QVERIFY(!f->Lab_CV_Simulado1->text().contains(QStringLiteral("—")));
  // Beside the drawing: inside the drawing area, clear of the first pass.
  const QRect panel = f->Rec_CV_Simulado->geometry();
  QVERIFY(f->VertScrollBox1->rect().contains(panel));
  QVERIFY(f->Rec_CV_Simulado->isVisible());
}

// "Simular Projeto" stands above the width fields and their captions, as the
// tutorial's step "Simular" says.
void TestForm8::simulateButtonStandsAboveTheWidthFields() {
  TForm8 *f = show();
  for (QWidget *below : std::initializer_list<QWidget *>{f->Edit1, f->Edit2, f->Edit3,
                                                         f->findChild<QLabel *>("Legenda_Edit1")}) {
    // The fields may sit in nested layouts, so their position is mapped into Rectangle8, the panel
    // in which the button's geometry is compared.
    const QRect r(below->mapTo(f->Rectangle8, QPoint(0, 0)), below->size());
    QVERIFY2(f->Rectangle9->geometry().bottom() < r.top(), qPrintable(below->objectName()));
  }
  QVERIFY(f->Rectangle8->rect().contains(f->Rectangle9->geometry()));
  // Tab reads it in the same order: the button, then the fields.
  QVERIFY(m_app->activateWindow());
  // Starts the chain at the button, so the three Tab presses record the widgets that follow it.
  f->Rectangle9->setFocus(Qt::TabFocusReason);
  QStringList order;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(order, QStringList({"Edit1", "Edit2", "Edit3"}));
  QVERIFY(f->Rectangle8->rect().contains(QRect(f->Edit1->mapTo(f->Rectangle8, QPoint(0, 0)), f->Edit1->size())));
}

// A saved test is a comparison layer: its mean profile, tray by tray.
void TestForm8::savedTestAsALayer() {
  TForm8 *f = show();
  QStringList masses;
  // The masses run from 2,5 to 8,5 and repeat every seven trays, so a layer shifted by one tray
  // would show other values. Tray 3 gets 3 % 7 + 2 = 5, written "5,5".
  for (int c = 1; c <= 40; ++c) masses << QString::number(c % 7 + 2) + ",5";
  TestFile file;
  file.test = test::fieldTest("25", "2", {masses});
  const QString path = m_app->folder.dir.filePath("anterior.kovantel");
  writeTestFile(path, file);
  // A copy that differs only in tray width, so its refusal can have no other cause.
  TestFile wide = file;
  wide.test.setup.width = "50";
  const QString widePath = m_app->folder.dir.filePath("largo.kovantel");
  writeTestFile(widePath, wide);
  // Plain table text under the extension of a saved test: the extension lets it be chosen, but its
  // content does not pass as a test.
  const QString notATest = writeLayer("camada.kovantel", 3);

  f->Circle5Click();
  // Refused: nothing drawn, the legend keeps its name.
  for (const auto &[answer, message] :
       {std::pair{notATest, QStringLiteral("O arquivo \"camada.kovantel\" não é um ensaio do Kovantel.")},
        std::pair{widePath, QStringLiteral("O ensaio \"largo.kovantel\" tem coletores de 50 cm e o ensaio atual de "
                                           "25 cm: a sobreposição é desenhada coletor a coletor e precisa de "
                                           "coletores da mesma largura.")}}) {
    m_app->dialogs.openAnswers << answer;
    f->Circle1Click();
    // takeLast also removes the message, so each refusal is checked against its own text and the
    // list is empty again for the accepted file below.
    QCOMPARE(m_app->dialogs.messages.takeLast(), message);
    QCOMPARE(f->Label7->text(), QStringLiteral("Nome 1"));
    QVERIFY(!f->VertScrollBox1->hasElement("Peso_Coletor_Sobre1"));
  }
  // The import dialog offers saved tests as the last entry of its filter.
  QVERIFY(m_app->dialogs.openFilters.last().endsWith("|Ensaio Kovantel (*.kovantel)|*.kovantel"));

  m_app->dialogs.openAnswers << path;
  f->Circle1Click();
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('\n')));
  QCOMPARE(f->Label7->text(), QStringLiteral("anterior.kovantel"));
  // Tray 3 holds 5,5 g in one repetition of two passes: 2,75 g per pass.
  const Analysis saved = analyse(readTestFile(path).test, CvLimitSetting());
  // The file is read back and analysed separately, so the layer is compared with an independent
  // result and not with the texts typed above.
  QCOMPARE(saved.profile[3], 2.75);
  QCOMPARE(f->VertScrollBox1->element("Peso_Coletor_Sobre3")->toolTip(), QStringLiteral("2,75 g"));
  // Index 39 of the layer is tray 40 of the profile, because the layer counts from 0 and the
  // profile from 1.
  QCOMPARE(f->layers.Camada1[39], saved.profile[40]);
  // One place past the last tray stays at zero, so the import filled 40 trays and no more.
  QCOMPARE(f->layers.Camada1[40], 0.0);
}

void TestForm8::bestWidthsAreSimulatedAsTheTableHasThem_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma") << "pt_BR";
  QTest::newRow("point") << "en_US";
}

// Five trays of 25 cm with minima at 1 m and 0,75 m: the screen lists and
// simulates those table widths, not 0,8 m, so the CV beside the drawing is
// the table's.
void TestForm8::bestWidthsAreSimulatedAsTheTableHasThem() {
  QFETCH(QString, locale);
  test::LocaleGuard guard(locale);
  const QString quarter = "0" + QLocale().decimalPoint() + "75";
  test::enterFieldTest(test::fieldTest("25", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(m_app->s().Form5);
  TForm8 *f = show();
  QCOMPARE(f->Label1->text(), QStringLiteral("Largura A. Direito: 1; 00; 00"));
  QCOMPARE(f->Label2->text(), "Largura A. Esquerdo: " + quarter + "; 00; 00");
  QCOMPARE(f->Label3->text(), "Largura Contínuo: " + quarter + "; 00; 00");
  QCOMPARE(f->Edit1->text(), QStringLiteral("1"));
  QCOMPARE(f->Edit2->text(), quarter);
  QCOMPARE(f->Edit3->text(), quarter);
  // q = 6: pass 3 starts 24 + 18 px right of pass 1, pass 2 of the continuous
  // system 18 px (0,8 m would give 19).
  SimulationCanvas *canvas = f->VertScrollBox1;
  QCOMPARE(canvas->element("Label_Lin70")->pos().x() - canvas->element("Label_Lin10")->pos().x(), 42.0);
  QCOMPARE(canvas->element("Label_LinIV0")->pos().x() - canvas->element("Label_LinI0")->pos().x(), 18.0);
  QVERIFY(canvas->hasElement("Peso_ColetorIII72") && !canvas->hasElement("Peso_ColetorIII73"));
  QVERIFY(canvas->hasElement("Peso_ColetorVII48") && !canvas->hasElement("Peso_ColetorVII49"));
  // The table's CVs at 3 trays: 0 and 8,66.
  QVERIFY2(f->Lab_CV_Simulado2->text().startsWith(QStringLiteral("Alternado Esquerdo: CV 0 %\n")),
           qPrintable(f->Lab_CV_Simulado2->text()));
  QVERIFY2(f->Lab_CV_Simulado3->text().startsWith("Contínuo: CV 8" + QLocale().decimalPoint() + "66 %\n"),
           qPrintable(f->Lab_CV_Simulado3->text()));
}

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
