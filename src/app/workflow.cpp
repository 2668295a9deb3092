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
#include "core/export/report.h"
#include "simulation/form8.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace kov {

namespace {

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
    services().message(QStringLiteral("Erro ao executar a operação: ") + e.message());
  }
}

// A test that belongs to a file is never written by another: a new setup or
// an import starts an untitled test, after the user decided about unsaved
// changes. False when the user stays with the test.
bool startUntitledTest() {
  TestDocument &doc = document();
  if (doc.path().isEmpty() && !doc.isRecovered()) return true;
  if (!mayReplaceTest(QStringLiteral("Salvar as alterações do ensaio antes de começar outro?"))) return false;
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
  doc.beginChange(QStringLiteral("Cadastrar Dados"));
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
  doc.beginChange(QStringLiteral("Importar"));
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

EffectiveWidths computeReportWidths() {
  // Worked out on a copy of the analysis: the user's limit, switches and
  // simulation widths stay as they are.
  Analysis copy = currentAnalysis();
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

void writeReportCharts() {
  const Screens &s = screens();
  const QVector<ResultRow> rows = resultRows(currentAnalysis());
  if (s.Form6) s.Form6->writePicture(rows, DataFolder::profileSnapshotPath());
  if (s.Form7) s.Form7->writePicture(rows, DataFolder::cvSnapshotPath());
  finishChartPictures(DataFolder::simulationSnapshotPath());  // written on a worker when the simulation was left
}

namespace {

// Collects the messages of a run without a window instead of showing them.
class CollectedMessages : public GuiServices {
 public:
  void message(const QString &text) override { messages << text; }
  int ask(const QString &, const QStringList &, int, int escapeButton) override { return escapeButton; }
  QString openFile(const QString &, const QString &) override { return QString(); }
  QString saveFile(const SaveDialogOptions &) override { return QString(); }
  bool openDocument(const QString &) override { return false; }
  void quitApplication() override {}
  QStringList messages;
};

}  // namespace

QStringList writeReportOfTestFile(const QString &testPath, const QString &pdfPath) {
  CollectedMessages collected;
  setServices(&collected);
  const auto restore = qScopeGuard([] { setServices(nullptr); });
  try {
    const TestFile file = readTestFile(testPath);
    openTestFile(file, QFileInfo(testPath).absoluteFilePath());
    if (currentAnalysis().isEmpty()) {
      if (collected.messages.isEmpty())
        collected.messages << QStringLiteral("O ensaio \"%1\" não tem todas as massas preenchidas; o relatório "
                                             "precisa dos resultados.")
                                  .arg(QFileInfo(testPath).fileName());
      return collected.messages;
    }
    // Through the simulation to the export screen, as the user goes: the
    // simulation's picture is written on the way.
    const Screens &s = screens();
    navigateFromMenu(s.Form5, MenuEntry::Simula);
    s.Form8->Rec_EXPClick();
    const EffectiveWidths effective = computeReportWidths();
    writeReportCharts();
    Report report;
    report.loadFromFile(DataFolder::reportTemplatePath());
    ReportValues values = currentReportValues(effective);
    if (file.saved.isValid()) values.date = file.saved.date();
    fillReport(report, values);
    if (!report.writePdf(pdfPath))
      collected.messages << QStringLiteral("Não foi possível gravar o relatório em \"%1\".").arg(pdfPath);
  } catch (const UserError &e) {
    collected.messages << e.message();
  }
  return collected.messages;
}

ReportValues currentReportValues(const EffectiveWidths &effective) {
  const FieldTest test = currentTest();
  const Analysis &analysis = currentAnalysis();
  ReportValues v;
  // The setup the results were computed with, as typed.
  v.collectors = analysis.setup.collectors;
  v.repetitions = analysis.setup.repetitions;
  v.passes = analysis.setup.passes;
  v.collectorWidth = analysis.setup.width;
  v.name = test.name;
  v.observation = test.notes;
  v.date = QDate::currentDate();
  v.cvPicture = DataFolder::cvSnapshotPath();
  v.profilePicture = DataFolder::profileSnapshotPath();
  v.simulationPicture = DataFolder::simulationSnapshotPath();
  v.widths = analysis.widths;
  v.effective = effective;
  return v;
}

}  // namespace kov
