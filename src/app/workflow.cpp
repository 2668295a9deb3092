#include "app/workflow.h"

#include "analysis/form5.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/analysis/batch.h"
#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "core/app/errors.h"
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
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kov {

namespace {

QObject *registerControl() { return screens().Form1 ? screens().Form1->Rectangle6 : nullptr; }
QObject *importControl() { return screens().Form1 ? screens().Form1->Rectangle5 : nullptr; }
QObject *editControl() { return screens().Form1 ? screens().Form1->Rectangle4 : nullptr; }
QObject *noticeControl() { return screens().Form3; }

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

void setSwitch(ToggleSwitch *s, bool on) {
  if (!s) return;
  const QSignalBlocker block(s);
  s->setChecked(on);
}

void setText(QLineEdit *edit, const QString &text) {
  if (edit) edit->setText(text);
}

}  // namespace

bool testRegistered() { return tagOf(registerControl()) == 1; }
bool gridImported() { return tagOf(importControl()) == 1; }
void setGridImported(bool imported) { setTag(importControl(), imported ? 1 : 0); }
bool editingGrid() { return tagOf(editControl()) == 1; }
void setEditingGrid(bool editing) { setTag(editControl(), editing ? 1 : 0); }
bool massRejected() { return tagOf(noticeControl()) == 1; }
void setMassRejected(bool rejected) { setTag(noticeControl(), rejected ? 1 : 0); }

bool takeKeepGridOnShow() {
  if (!editingGrid() && !massRejected() && !gridImported()) return false;
  setEditingGrid(false);
  setMassRejected(false);
  return true;
}

FieldTest currentTest() {
  const Screens &s = screens();
  FieldTest test;
  if (s.Form1) test.setup = s.Form1->fieldTexts();
  if (s.Form2) test.masses = s.Form2->masses();
  if (s.Form9) {
    test.name = s.Form9->Edit_Nome->text();
    test.notes = s.Form9->Edit_OBS->text();
  }
  return test;
}

TestFile currentTestFile() {
  const Screens &s = screens();
  TestFile file;
  file.test = currentTest();
  if (TForm7 *form7 = s.Form7) {
    if (form7->Edit1) file.cvLimit = form7->Edit1->text();
    file.switchD = form7->Switch_D && form7->Switch_D->isChecked();
    file.switchE = form7->Switch_E && form7->Switch_E->isChecked();
    file.switchC = form7->Switch_C && form7->Switch_C->isChecked();
  }
  if (TForm8 *form8 = s.Form8) {
    if (form8->Edit1) file.widthAD = form8->Edit1->text();
    if (form8->Edit2) file.widthAE = form8->Edit2->text();
    if (form8->Edit3) file.widthC = form8->Edit3->text();
  }
  return file;
}

void openTestFile(const TestFile &file) {
  const Screens &s = screens();
  TForm1 *form1 = s.Form1;
  TForm2 *form2 = s.Form2;
  if (!form1 || !form2) return;
  const SetupTexts &setup = file.test.setup;
  setText(form1->Edit_NColetor, setup.collectors);
  setText(form1->Edit_NRepeti, setup.repetitions);
  setText(form1->Edit_NPassadas, setup.passes);
  setText(form1->Edit_LarguraCol, setup.width);
  if (s.Form9) {
    setText(s.Form9->Edit_Nome, file.test.name);
    setText(s.Form9->Edit_OBS, file.test.notes);
  }
  // The limit and switches are in place before the results are computed, which
  // choose the best widths with them.
  if (TForm7 *form7 = s.Form7) {
    if (form7->Edit1) {
      const QSignalBlocker block(form7->Edit1);
      form7->Edit1->setText(file.cvLimit);
    }
    setSwitch(form7->Switch_D, file.switchD);
    setSwitch(form7->Switch_E, file.switchE);
    setSwitch(form7->Switch_C, file.switchC);
  }
  if (TForm8 *form8 = s.Form8) {
    setText(form8->Edit1, file.widthAD);
    setText(form8->Edit2, file.widthAE);
    setText(form8->Edit3, file.widthC);
  }

  // The grid of a registered test, holding the file's masses.
  setEditingGrid(false);
  setMassRejected(false);
  setGridImported(false);
  form2->Limpar_Grade();
  discardTestPictures();
  form2->showRepetitionHeaders(file.test.masses.repetitions());
  form2->generateGrid();
  // A mass as the current locale writes it: "12,50" in Portuguese, "12.50" in English.
  const MassGrid masses = keptMasses(file.test.masses);
  form2->showMasses(masses);
  startNewTest(form1, form2);
  setTag(registerControl(), 1);

  if (!firstUnfilledField(form2->masses())) {
    form2->Rec_ResultadosClick();
  } else {
    // Showing the data entry screen keeps the grid just filled.
    if (currentScreen() != form2) setEditingGrid(true);
    showScreen(form2);
  }
}

const Analysis &currentAnalysis() {
  static const Analysis none;
  return screens().Form5 ? screens().Form5->analysis() : none;
}

void registerTest() {
  TForm1 *form1 = screens().Form1;
  TForm2 *form2 = screens().Form2;
  const std::optional<SetupValidation> setup = form1->validateFields(SetupAction::Register);
  if (!setup) return;
  form2->Limpar_Grade();
  discardTestPictures();
  form2->showRepetitionHeaders(setup->repetitions);
  startNewTest(form1, form2);
  setTag(registerControl(), 1);
  setGridImported(false);
  // Showing Form2 generates the fresh grid and empties the results table.
  showScreen(form2);
}

void importTest() {
  const Screens &s = screens();
  TForm1 *form1 = s.Form1;
  TForm2 *form2 = s.Form2;
  const std::optional<SetupValidation> setup = form1->validateFields(SetupAction::Import);
  if (!setup) return;
  form2->Limpar_Grade();
  discardTestPictures();
  try {
    if (s.DataModule11) s.DataModule11->deleteAll();
  } catch (const DbError &e) {
    services().message(QStringLiteral("Erro ao executar a operação: ") + e.message());
  }
  form2->showRepetitionHeaders(setup->repetitions);
  setGridImported(false);
  setMassRejected(false);
  form2->generateGrid();

  if (!form1->ImportarArquivo()) return;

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
  TForm7 *form7 = screens().Form7;
  EffectiveWidthSteps steps;
  steps.setSwitchD = [form7](bool on) {
    if (form7 && form7->Switch_D) form7->Switch_D->setChecked(on);
  };
  steps.setLimit = [form7](const QString &limit) {
    if (form7 && form7->Edit1) form7->Edit1->setText(limit);
  };
  steps.selectBestWidths = [] { reselectBestWidths(); };
  // The widths found for the limit, never a width that was not found.
  steps.readBestWidths = [] {
    QVector<double> widths;
    for (const BestWidthFind &find : currentAnalysis().selection.finds) widths << find.width;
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
    openTestFile(file);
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
