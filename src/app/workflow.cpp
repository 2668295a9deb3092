#include "app/workflow.h"

#include "analysis/form5.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "charts/test_charts.h"
#include "core/analysis/batch.h"
#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "core/app/errors.h"
#include "core/app/test_document.h"
#include "app/test_files.h"
#include "core/setup/interpolation.h"
#include "export/form9.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "core/setup/test_file.h"
#include "core/app/image_file.h"
#include "core/charts/chart_data.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/simulation/simulation_inputs.h"
#include "simulation/simulation_picture.h"
#include "simulation/form8.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

// The pictures of the previous test's charts and simulation: a report or the
// user must never take them for the new test's.
void discardTestPictures() {
  discardChartPictures();  // a write still under way would bring a picture back
  for (const QString &path :
       {DataFolder::profileSnapshotPath(), DataFolder::cvSnapshotPath(), DataFolder::simulationSnapshotPath()})
    QFile::remove(path);
}

// The flags of a new test: the results may be computed, the later stages
// are closed until they are reached again, nothing was rejected yet.
void startNewTest(Screen *from, Screen *grid) {
  copyMenuState(from, grid);
  setArrivalFlag(1);
  setGateFlag(Gate::Resultados, 1);
  for (Gate gate : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) setGateFlag(gate, 0);
  setMassRejected(false);
}

void emptyStoredResults() {
  try {
    if (screens().DataModule11) screens().DataModule11->deleteAll();
  } catch (const DbError &e) {
    services().message(Texts::tr("Os resultados anteriores não puderam ser apagados do banco de dados (%1). "
                                 "A importação continua normalmente.")
                           .arg(e.message()));
  }
}

// A test that belongs to a file is never written by another: a new setup or
// an import starts an untitled test, after the user decided about unsaved
// changes. False when the user stays with the test.
bool startUntitledTest() {
  TestDocument &doc = document();
  if (doc.path().isEmpty() && !doc.isRecovered()) return true;
  if (!mayReplaceTest(Texts::tr("Salvar as alterações do ensaio antes de começar outro?"))) return false;
  doc.detachFromFile();
  return true;
}

// A new test made from a file's test leaves the file's name and notes behind.
void leaveFileNotesBehind(bool newIdentity) {
  if (!newIdentity) return;
  document().setText(TestField::Name, QString());
  document().setText(TestField::Notes, QString());
}

}  // namespace

bool testRegistered() { return document().workflow().registered; }
bool gridImported() { return document().workflow().imported; }
void setGridImported(bool imported) { document().setImported(imported); }
bool editingGrid() { return document().workflow().editing; }
void setEditingGrid(bool editing) { document().setEditing(editing); }
bool massRejected() { return document().workflow().massRejected; }
void setMassRejected(bool rejected) { document().setMassRejected(rejected); }

bool takeKeepGridOnShow() {
  if (!editingGrid() && !massRejected() && !gridImported()) return false;
  setEditingGrid(false);
  setMassRejected(false);
  return true;
}

FieldTest currentTest() { return document().test(); }

TestFile currentTestFile() { return document().file(); }

void openTestFile(const TestFile &file, const QString &path) {
  const Screens &s = screens();
  TForm2 *form2 = s.Form2;
  if (!s.Form1 || !form2) return;
  discardTestPictures();
  // A mass as the current locale writes it: "12,50" in Portuguese, "12.50" in English.
  TestFile shown = file;
  shown.test.masses = keptMasses(file.test.masses);
  TestDocument &doc = document();
  Workflow flags;
  flags.registered = true;
  doc.setWorkflow(flags);
  doc.load(shown, path);
  startNewTest(s.Form1, form2);

  if (!firstUnfilledField(doc.masses())) {
    // Already on the results: they are made again for this test.
    const bool onResults = currentScreen() == s.Form5;
    form2->Rec_ResultadosClick();
    if (onResults) s.Form5->FormShow();
  } else {
    // Showing the data entry screen keeps the grid just filled.
    if (currentScreen() != form2) setEditingGrid(true);
    showScreen(form2);
  }
}

const Analysis &currentAnalysis() { return document().analysis(); }

void registerTest() {
  TForm1 *form1 = screens().Form1;
  TForm2 *form2 = screens().Form2;
  const std::optional<SetupValidation> setup = form1->validateFields(SetupAction::Register);
  if (!setup) return;
  const bool fromFile = !document().path().isEmpty() || document().isRecovered();
  if (!startUntitledTest()) return;
  discardTestPictures();
  // The fresh grid itself is made, and the stored results emptied, as the
  // data entry screen is shown.
  TestDocument &doc = document();
  doc.beginChange(Texts::tr("Cadastrar Dados"));
  leaveFileNotesBehind(fromFile);
  doc.clearAnalysis();
  doc.setMasses(MassGrid(setup->collectors, setup->repetitions));
  doc.endChange();
  form2->showRepetitionHeaders(setup->repetitions);
  startNewTest(form1, form2);
  doc.setRegistered(true);
  setGridImported(false);
  setEditingGrid(false);
  showScreen(form2);
}

void importTest() {
  const Screens &s = screens();
  TForm1 *form1 = s.Form1;
  TForm2 *form2 = s.Form2;
  const std::optional<SetupValidation> setup = form1->validateFields(SetupAction::Import);
  if (!setup) return;
  const bool fromFile = !document().path().isEmpty() || document().isRecovered();
  if (!startUntitledTest()) return;
  discardTestPictures();
  emptyStoredResults();
  form2->showRepetitionHeaders(setup->repetitions);
  setGridImported(false);
  setMassRejected(false);
  setEditingGrid(false);

  // The fresh grid and every mass read into it are one change.
  TestDocument &doc = document();
  doc.beginChange(Texts::tr("Importar"));
  leaveFileNotesBehind(fromFile);
  form2->generateGrid();
  const bool imported = form1->ImportarArquivo();
  doc.endChange();
  if (!imported) return;

  // The import flag is set, so showing Form2 keeps the imported grid.
  startNewTest(form1, form2);
  showScreen(form2);
}

void reselectBestWidths() {
  TForm5 *form5 = screens().Form5;
  if (!form5) return;
  form5->Selec_Result();
  form5->Salvar_CV();
}

EffectiveWidths computeReportWidths() { return effectiveWidthsOf(currentAnalysis()); }

void writeReportCharts() {
  const Screens &s = screens();
  const QVector<ResultRow> rows = resultRows(currentAnalysis());
  if (s.Form6) s.Form6->writePicture(rows, DataFolder::profileSnapshotPath());
  if (s.Form7) s.Form7->writePicture(rows, DataFolder::cvSnapshotPath());
  finishChartPictures(DataFolder::simulationSnapshotPath());  // written on a worker when the simulation was left
}

ReportValues currentReportValues(const EffectiveWidths &effective) {
  ReportValues v = reportValuesOf(document().file(), currentAnalysis(), effective);
  v.cvPicture = DataFolder::cvSnapshotPath();
  v.profilePicture = DataFolder::profileSnapshotPath();
  v.simulationPicture = DataFolder::simulationSnapshotPath();
  v.simulationWidths = simulationWidthsOf(v.simulationPicture);
  return v;
}

namespace {

// The pictures of the report of a saved test: the charts at the size they
// have in the window as it first opens, the simulation on a drawing area as
// wide as the charts.
constexpr QSize kReportProfileSize(770, 514);
constexpr QSize kReportCvSize(770, 420);
constexpr int kReportSimulationWidth = 770;

}  // namespace

ReportRun writeReportOfTestFile(const QString &testPath, const QString &pdfPath) {
  ReportRun run;
  try {
    TestFile file = readTestFile(testPath);
    // A mass as the current locale writes it, as an opened test shows it.
    file.test.masses = keptMasses(file.test.masses);
    TestDocument doc;
    doc.load(file, QFileInfo(testPath).absoluteFilePath());
    if (firstUnfilledField(doc.masses())) {
      run.problems << Texts::tr("O ensaio \"%1\" não tem todas as massas preenchidas; o relatório "
                                "precisa dos resultados.")
                          .arg(QFileInfo(testPath).fileName());
      return run;
    }
    // The results as the window makes them when the test is opened: the
    // best widths become the simulation widths.
    doc.analyse();
    if (doc.analysis().limitError) run.warnings << *doc.analysis().limitError;
    doc.useSuggestedWidths();
    const Analysis &analysis = doc.analysis();

    // The pictures go to a folder of their own: a window open on the same
    // data folder keeps its snapshots.
    const QTemporaryDir pictures;
    if (!pictures.isValid()) {
      run.problems << Texts::tr("Não foi possível criar uma pasta temporária para as imagens do relatório (%1).")
                          .arg(pictures.errorString());
      return run;
    }
    ReportValues values = reportValuesOf(doc.file(), analysis, effectiveWidthsOf(analysis));
    if (file.saved.isValid()) values.date = file.saved.date();
    const QVector<ResultRow> rows = resultRows(analysis);
    values.profilePicture = pictures.filePath(QStringLiteral("perfil.png"));
    values.cvPicture = pictures.filePath(QStringLiteral("cv.png"));
    writeImage(profilePicture(rows, kReportProfileSize), values.profilePicture);
    writeImage(cvPicture(rows, suggestedPattern(file.switchD, file.switchE, file.switchC), kReportCvSize),
               values.cvPicture);
    QImage simulation;
    const QString notice =
        drawSimulationPicture(analysis, doc.widths(), kReportSimulationWidth, simulation);
    if (notice.isEmpty()) {
      values.simulationPicture = pictures.filePath(QStringLiteral("simulacao.png"));
      writeImage(simulation, values.simulationPicture);
      values.simulationWidths = simulationWidthsOf(values.simulationPicture);
    } else {
      run.warnings << notice;
    }

    // The data folder's template, as the window uses it; the program's own
    // when the folder has none.
    Report report;
    if (!report.loadFromFile(DataFolder::reportTemplatePath()) && !report.loadFromFile(defaultReportTemplateResource())) {
      run.problems << Texts::tr("Não foi possível ler o modelo do relatório.");
      return run;
    }
    fillReport(report, values);
    if (!report.writePdf(pdfPath))
      run.problems << Texts::tr("Não foi possível gravar o relatório em \"%1\".").arg(pdfPath);
  } catch (const UserError &e) {
    run.problems << e.message();
  }
  return run;
}

}  // namespace kov
