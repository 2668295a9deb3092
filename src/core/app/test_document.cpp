/*
 * Holds one test in m_file and turns edits into undo commands. A setter compares the new value
 * with the stored one and, when they differ, hands a command to push(), where the stack runs its
 * redo(). That calls an apply function, which writes m_file and emits the change. The apply
 * functions bypass the undo history, so they belong inside commands. m_typing names the command
 * that further typing may continue, and m_inUndo makes the changes of one undo or redo add up in
 * m_undoneParts. Loading a file or detaching from it clears the history.
 */
#include "core/app/test_document.h"

#include "core/app/errors.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::app)
};

// Command ids for merging: typing in one field continues one command.
constexpr int kTextCommandId = 1;
// QUndoStack offers two commands for merging when their ids are equal, so distinct ids are what
// make the static_cast in each mergeWith valid.
constexpr int kMassCommandId = 2;
constexpr int kSwitchCommandId = 3;

// The text of a field in a test file, const or not.
template <typename File>
auto *textOf(File &file, TestField field) {
  // The field's text may lie in the nested test, directly in the file or in its sheet. A const
  // file gives a pointer to const text, so text() and applyText() can share this one mapping.
  switch (field) {
    case TestField::Collectors: return &file.test.setup.collectors;
    case TestField::Repetitions: return &file.test.setup.repetitions;
    case TestField::Passes: return &file.test.setup.passes;
    case TestField::TrayWidth: return &file.test.setup.width;
    case TestField::Name: return &file.test.name;
    case TestField::Notes: return &file.test.notes;
    case TestField::CvLimit: return &file.cvLimit;
    case TestField::WidthAD: return &file.widthAD;
    case TestField::WidthAE: return &file.widthAE;
    case TestField::WidthC: return &file.widthC;
    case TestField::Spreader: return &file.sheet.spreader;
    case TestField::Product: return &file.sheet.product;
    case TestField::Rate: return &file.sheet.rate;
    case TestField::IntendedWidth: return &file.sheet.intendedWidth;
    case TestField::Speed: return &file.sheet.speed;
    case TestField::Settings: return &file.sheet.settings;
    case TestField::Wind: return &file.sheet.wind;
    case TestField::Place: return &file.sheet.place;
    case TestField::TestDate: return &file.sheet.testDate;
    case TestField::Operator: return &file.sheet.operatorName;
    case TestField::TrayLength: return &file.sheet.trayLength;
  }
  // Reached when the value is none of the enumerators above. The cast keeps the deduced return
  // type the same as in the cases, const or not.
  return static_cast<decltype(&file.cvLimit)>(nullptr);
}

// Decides which part a text edit announces in applyText, and through commandName the name its undo
// step carries.
TestDocument::Parts partOf(TestField field) {
  switch (field) {
    case TestField::Collectors:
    case TestField::Repetitions:
    case TestField::Passes:
    case TestField::TrayWidth: return TestDocument::Setup;
    case TestField::Name:
    case TestField::Notes: return TestDocument::Notes;
    case TestField::CvLimit: return TestDocument::Limit;
    case TestField::WidthAD:
    case TestField::WidthAE:
    case TestField::WidthC: return TestDocument::Widths;
    case TestField::Spreader:
    case TestField::Product:
    case TestField::Rate:
    case TestField::IntendedWidth:
    case TestField::Speed:
    case TestField::Settings:
    case TestField::Wind:
    case TestField::Place:
    case TestField::TestDate:
    case TestField::Operator:
    case TestField::TrayLength: return TestDocument::Sheet;
  }
  return {};
}

// The widths of the three patterns have no case of their own and take the default name.
QString commandName(TestField field) {
  switch (partOf(field)) {
    case TestDocument::Setup: return Texts::tr("Montar Teste de Campo");
    case TestDocument::Notes: return Texts::tr("Dados do relatório");
    case TestDocument::Limit: return Texts::tr("Limitar Coeficiente de Variação (CV)");
    case TestDocument::Sheet: return Texts::tr("Ficha do ensaio");
    default: return Texts::tr("Simulação");
  }
}

// What differs between two tests.
TestDocument::Parts differences(const TestFile &a, const TestFile &b) {
  // The save stamp and program version are not compared. The limit text and its three switches
  // count as one part, since both feed the choice of best widths.
  TestDocument::Parts parts;
  const SetupTexts &s = a.test.setup, &t = b.test.setup;
  if (s.collectors != t.collectors || s.repetitions != t.repetitions || s.passes != t.passes || s.width != t.width)
    parts |= TestDocument::Setup;
  if (a.test.masses != b.test.masses) parts |= TestDocument::Masses;
  if (a.test.name != b.test.name || a.test.notes != b.test.notes) parts |= TestDocument::Notes;
  if (a.cvLimit != b.cvLimit || a.switchD != b.switchD || a.switchE != b.switchE || a.switchC != b.switchC)
    parts |= TestDocument::Limit;
  if (a.widthAD != b.widthAD || a.widthAE != b.widthAE || a.widthC != b.widthC) parts |= TestDocument::Widths;
  if (a.sheet != b.sheet) parts |= TestDocument::Sheet;
  return parts;
}

// Works on its own copy, so the caller's file keeps its stamp. Without the stamp, two files with
// equal contents saved at different times compare as equal.
TestFile withoutStamp(TestFile file) {
  file.saved = QDateTime();
  file.programVersion.clear();
  return file;
}

}  // namespace

// One field's text; consecutive typing in the field merges into one command.
class TextCommand : public QUndoCommand {
 public:
  TextCommand(TestDocument *doc, TestField field, QString before, QString after)
      : QUndoCommand(commandName(field)), m_doc(doc), m_field(field), m_before(std::move(before)),
        m_after(std::move(after)) {}
  int id() const override { return kTextCommandId; }
  // The stack calls this on its newest command after the next one's redo has run, so the document
  // already holds the new text. m_typing must still point here: finishTyping, an undo or a grouped
  // change ends the run even in the same field.
  bool mergeWith(const QUndoCommand *other) override {
    const auto *next = static_cast<const TextCommand *>(other);
    if (m_doc->m_typing != this || next->m_field != m_field) return false;
    // m_before stays as it was: typing "1", "12", "125" into an empty field leaves one command
    // from "" to "125", and one undo empties the field.
    m_after = next->m_after;
    // Typed back to where it started: nothing left to undo.
    setObsolete(m_after == m_before);
    // True means the other command is absorbed and the stack deletes it. If this one was marked
    // obsolete, the stack drops it too, and push() sees the index fall.
    return true;
  }
  void redo() override { m_doc->applyText(m_field, m_after); }
  void undo() override { m_doc->applyText(m_field, m_before); }

 private:
  TestDocument *m_doc;
  TestField m_field;
  QString m_before, m_after;
};

class SwitchCommand : public QUndoCommand {
 public:
  // The widths are read here, before the first redo, because turning a switch may choose best
  // widths again and overwrite them.
  SwitchCommand(TestDocument *doc, std::array<bool, 3> before, std::array<bool, 3> after)
      : QUndoCommand(Texts::tr("Limitar Coeficiente de Variação (CV)")), m_doc(doc), m_before(before),
        m_after(after), m_widthsBefore(doc->widths()) {}
  int id() const override { return kSwitchCommandId; }
  // The switches turned in one click (one on, the others off) are one change.
  bool mergeWith(const QUndoCommand *other) override {
    if (m_doc->m_typing != this) return false;
    m_after = static_cast<const SwitchCommand *>(other)->m_after;
    setObsolete(m_after == m_before);
    return true;
  }
  void redo() override { m_doc->applySwitches(m_after[0], m_after[1], m_after[2]); }
  // The order matters: applySwitches may write newly suggested widths, so the saved ones are put
  // back after it. The other way round, the user's earlier widths would be lost.
  void undo() override {
    m_doc->applySwitches(m_before[0], m_before[1], m_before[2]);
    m_doc->applyWidths(m_widthsBefore);
  }

 private:
  TestDocument *m_doc;
  std::array<bool, 3> m_before, m_after;
  std::array<QString, 3> m_widthsBefore;
};

// One tray field's mass; typing in the field merges into one command.
class MassCommand : public QUndoCommand {
 public:
  // The mark is read before the first redo erases it. Later commands merged into this one find no
  // mark, but this first command remembers it for undo.
  MassCommand(TestDocument *doc, int r, int c, QString before, QString after)
      : QUndoCommand(Texts::tr("Entrada de Dados")), m_doc(doc), m_r(r), m_c(c), m_before(std::move(before)),
        m_after(std::move(after)), m_wasInterpolated(doc->isInterpolated(r, c)) {}
  int id() const override { return kMassCommandId; }
  bool mergeWith(const QUndoCommand *other) override {
    const auto *next = static_cast<const MassCommand *>(other);
    if (m_doc->m_typing != this || next->m_r != m_r || next->m_c != m_c) return false;
    m_after = next->m_after;
    setObsolete(m_after == m_before);
    return true;
  }
  // A mass typed over an interpolated one is the user's: its mark goes.
  void redo() override {
    // The mark changes before applyMass, which emits massChanged, so a listener that asks
    // isInterpolated gets the new answer. undo() keeps the same order.
    if (m_wasInterpolated) m_doc->m_interpolated.erase({m_r, m_c});
    m_doc->applyMass(m_r, m_c, m_after);
  }
  void undo() override {
    if (m_wasInterpolated) m_doc->m_interpolated.insert({m_r, m_c});
    m_doc->applyMass(m_r, m_c, m_before);
  }

 private:
  TestDocument *m_doc;
  int m_r, m_c;
  QString m_before, m_after;
  bool m_wasInterpolated;
};

// A value replaced by another as a whole: the grid (shared, not copied), the
// simulation widths the results chose, a recovered test over its file.
template <typename Value>
class ReplaceCommand : public QUndoCommand {
 public:
  using Apply = void (TestDocument::*)(const Value &);
  // Has no id of its own, so the stack never merges it. With a parent it becomes a step of that
  // command, which owns it and runs it.
  ReplaceCommand(TestDocument *doc, Value before, Value after, const QString &name, Apply apply,
                 QUndoCommand *parent = nullptr)
      : QUndoCommand(name, parent), m_doc(doc), m_before(std::move(before)), m_after(std::move(after)),
        m_apply(apply) {}
  void redo() override { (m_doc->*m_apply)(m_after); }
  void undo() override { (m_doc->*m_apply)(m_before); }

 private:
  TestDocument *m_doc;
  Value m_before, m_after;
  Apply m_apply;
};

TestDocument::TestDocument(QObject *parent) : QObject(parent) {
  m_workflow.gates.fill(0);
  // Whether the test counts as unsaved is part of its identity, so listeners are told when the
  // stack enters or leaves its clean state.
  connect(&m_undo, &QUndoStack::cleanChanged, this, [this] { emitChanged(Identity); });
}

TestDocument::~TestDocument() {
  // The commands point back at the document: they go first.
  m_undo.clear();
}

QString TestDocument::text(TestField field) const {
  return *textOf(m_file, field);
}

// The limit is on when at least one of the three switches is on.
CvLimitSetting TestDocument::limitSetting() const {
  return {m_file.cvLimit, m_file.switchD || m_file.switchE || m_file.switchC};
}

// During an undo or redo the parts are also collected, so step() can report them together at the
// end.
void TestDocument::emitChanged(Parts parts) {
  if (m_inUndo) m_undoneParts |= parts;
  Q_EMIT changed(parts);
}

// --- Analysis ---------------------------------------------------------------

void TestDocument::analyse() {
  // The old results go first: if the analysis throws, listeners are told of an empty one before
  // the error travels on, and no results of earlier data stay behind.
  m_analysis = Analysis();
  try {
    // The kov:: prefix is needed, as the member function of the same name would hide the free one.
    m_analysis = kov::analyse(m_file.test, limitSetting());
  } catch (...) {
    emitChanged(AnalysisPart);
    throw;
  }
  emitChanged(AnalysisPart);
}

// Makes the widths chosen by the results an undoable step. Selection is announced even when the
// widths stay the same, since the finds behind them may have changed.
void TestDocument::useSuggestedWidths() {
  const std::array<QString, 3> before = widths();
  const std::array<QString, 3> after = suggestedWidths(before);
  emitChanged(Selection);
  if (after == before) return;
  m_typing = nullptr;
  push(new ReplaceCommand<std::array<QString, 3>>(this, before, after, tr("Resultados"),
                                                  &TestDocument::applyWidths));
  m_typing = nullptr;
}

std::array<QString, 3> TestDocument::widths() const { return {m_file.widthAD, m_file.widthAE, m_file.widthC}; }

// The array's order is AD, AE, C, as in widths() and applyWidths(), and patternIndex must follow
// it. A pattern without a find of rank 1 keeps the width passed in.
std::array<QString, 3> TestDocument::suggestedWidths(std::array<QString, 3> widths) const {
  // Each pattern's first best width, where one was found.
  for (const BestWidthFind &find : m_analysis.selection.finds)
    if (find.rank == 1) widths[size_t(patternIndex(find.pattern))] = find.text;
  return widths;
}

void TestDocument::applyWidths(const std::array<QString, 3> &widths) {
  if (widths == this->widths()) return;
  m_file.widthAD = widths[0];
  m_file.widthAE = widths[1];
  m_file.widthC = widths[2];
  emitChanged(Widths);
}

void TestDocument::clearAnalysis() {
  // An analysis can be empty and still carry a limit error, and that has to be cleared as well.
  if (m_analysis.isEmpty() && !m_analysis.limitError) return;
  m_analysis = Analysis();
  emitChanged(AnalysisPart);
}

// Chooses the best widths again under the current limit without repeating the analysis. It writes
// the widths directly instead of pushing a command, because it runs inside commands that are
// already being applied.
void TestDocument::reselect() {
  if (m_analysis.isEmpty()) return;
  selectBestWidths(m_analysis, limitSetting());
  emitChanged(AnalysisPart | Selection);
  applyWidths(suggestedWidths(widths()));
}

// --- Workflow ---------------------------------------------------------------

void TestDocument::setWorkflow(const Workflow &workflow) { m_workflow = workflow; }

// The workflow setters write plain state: they make no undo step and emit no signal.
void TestDocument::setGate(Gate gate, int value) { m_workflow.gates[size_t(gate)] = value; }
void TestDocument::setRegistered(bool on) { m_workflow.registered = on; }
void TestDocument::setImported(bool on) { m_workflow.imported = on; }
void TestDocument::setEditing(bool on) { m_workflow.editing = on; }
void TestDocument::setMassRejected(bool on) { m_workflow.massRejected = on; }

// --- Commands ---------------------------------------------------------------

void TestDocument::push(QUndoCommand *command) {
  // The index tells what the stack did. From 3, a new command gives 4 and becomes m_typing; a
  // merge leaves 3 and m_typing stays; a merge that cancels out gives 2, and m_typing must be
  // cleared because its command has been deleted.
  const int before = m_undo.index();
  // Runs the command's redo and takes ownership. The stack may delete the command while merging,
  // so the pointer must not be used afterwards.
  m_undo.push(command);
  const int after = m_undo.index();
  if (after > before)
    m_typing = m_undo.command(after - 1);  // a new command: typing continues it
  else if (after < before)
    m_typing = nullptr;  // merged back to where it started and dropped
  // Inside beginChange() nothing is on top to continue.
  if (m_macroDepth > 0) m_typing = nullptr;
}

void TestDocument::setText(TestField field, const QString &text) {
  const QString before = this->text(field);
  if (before == text) return;
  push(new TextCommand(this, field, before, text));
}

void TestDocument::setSwitches(bool d, bool e, bool c) {
  const std::array<bool, 3> before{m_file.switchD, m_file.switchE, m_file.switchC};
  const std::array<bool, 3> after{d, e, c};
  if (before == after) return;
  push(new SwitchCommand(this, before, after));
}

void TestDocument::setNitrogenBased(bool on) {
  if (m_file.sheet.nitrogenBased == on) return;
  // Cleared before the push to end any typing under way, and again after it because push() makes
  // the new command the one to continue.
  m_typing = nullptr;
  push(new ReplaceCommand<bool>(this, m_file.sheet.nitrogenBased, on, tr("Ficha do ensaio"),
                                &TestDocument::applyNitrogenBased));
  m_typing = nullptr;
}

void TestDocument::applyNitrogenBased(const bool &on) {
  m_file.sheet.nitrogenBased = on;
  emitChanged(Sheet);
}

void TestDocument::setMass(int r, int c, const QString &text) {
  // A cell outside the current grid is ignored.
  if (!m_file.test.masses.contains(r, c)) return;
  const QString before = m_file.test.masses.text(r, c);
  if (before == text) return;
  push(new MassCommand(this, r, c, before, text));
}

void TestDocument::setMasses(const MassGrid &masses) {
  if (masses == m_file.test.masses) return;
  m_typing = nullptr;
  // The marks go with the grid they were made on, and come back with it.
  auto *change = new QUndoCommand(tr("Entrada de Dados"));
  // Steps run in the order they are made and are undone in reverse. Redo drops the marks and then
  // changes the grid; undo brings the old grid back before the marks that belong to it.
  if (!m_interpolated.empty())
    new ReplaceCommand<Cells>(this, m_interpolated, Cells(), QString(), &TestDocument::applyMarks, change);
  new ReplaceCommand<MassGrid>(this, m_file.test.masses, masses, QString(), &TestDocument::applyMasses, change);
  push(change);
  m_typing = nullptr;
}

void TestDocument::markInterpolated(const Cells &cells) {
  // New marks are added to the existing ones, and cells outside the grid are left out. As
  // setMasses drops the marks, call this after it, not before.
  Cells marked = m_interpolated;
  for (const auto &cell : cells)
    if (m_file.test.masses.contains(cell.first, cell.second)) marked.insert(cell);
  if (marked == m_interpolated) return;
  m_typing = nullptr;
  push(new ReplaceCommand<Cells>(this, m_interpolated, marked, tr("Interpolar"), &TestDocument::applyMarks));
}

void TestDocument::finishTyping() { m_typing = nullptr; }

// Edits up to the matching endChange() become one undo step. Calls may nest but must pair up:
// while the depth is above zero, push() keeps typing from merging.
void TestDocument::beginChange(const QString &name) {
  m_typing = nullptr;
  ++m_macroDepth;
  m_undo.beginMacro(name);
}

void TestDocument::endChange() {
  m_undo.endMacro();
  --m_macroDepth;
  m_typing = nullptr;
}

void TestDocument::undoChange() { step(&QUndoStack::canUndo, &QUndoStack::undo); }

void TestDocument::redoChange() { step(&QUndoStack::canRedo, &QUndoStack::redo); }

// Shared by undo and redo, which differ in the two stack functions passed in. Listeners get the
// usual signals while the commands run, then one undoneOrRedone with all collected parts, after
// m_inUndo is off again.
void TestDocument::step(bool (QUndoStack::*can)() const, void (QUndoStack::*go)()) {
  if (!(m_undo.*can)()) return;
  m_typing = nullptr;
  m_inUndo = true;
  m_undoneParts = {};
  (m_undo.*go)();
  m_inUndo = false;
  Q_EMIT undoneOrRedone(m_undoneParts);
}

void TestDocument::applyText(TestField field, const QString &text) {
  *textOf(m_file, field) = text;
  // The limit's text is read when the switches change or results are made.
  emitChanged(partOf(field));
}

void TestDocument::applySwitches(bool d, bool e, bool c) {
  m_file.switchD = d;
  m_file.switchE = e;
  m_file.switchC = c;
  // Runs before Limit is announced, so its listeners already find the new selection and widths.
  reselect();
  emitChanged(Limit);
}

void TestDocument::applyMass(int r, int c, const QString &text) {
  m_file.test.masses.setText(r, c, text);
  // A single mass emits massChanged instead of changed, so a keystroke need not refresh the whole
  // grid. As emitChanged is bypassed, the part is recorded here by hand.
  if (m_inUndo) m_undoneParts |= Masses;
  Q_EMIT massChanged(r, c);
}

void TestDocument::applyMasses(const MassGrid &masses) {
  m_file.test.masses = masses;
  emitChanged(Masses);
}

void TestDocument::applyMarks(const Cells &cells) {
  Cells changedCells;
  // Finds the cells that gained or lost a mark: going from {(0,1), (0,2)} to {(0,2), (0,3)} gives
  // (0,1) and (0,3). Both sets must be sorted. The new marks are stored before the signals go out.
  std::set_symmetric_difference(m_interpolated.begin(), m_interpolated.end(), cells.begin(), cells.end(),
                                std::inserter(changedCells, changedCells.end()));
  m_interpolated = cells;
  if (m_inUndo) m_undoneParts |= Masses;
  for (const auto &[r, c] : changedCells) Q_EMIT massChanged(r, c);
}

void TestDocument::applyFile(const TestFile &file) {
  // Compared before m_file is overwritten, otherwise nothing would differ.
  const Parts parts = differences(m_file, file);
  m_file = withoutStamp(file);
  if (parts & Limit) reselect();
  emitChanged(parts);
}

// --- The file ---------------------------------------------------------------

void TestDocument::load(const TestFile &file, const QString &path) {
  m_typing = nullptr;
  m_undo.clear();
  // These three are announced even for equal files, because the marks, the path and the analysis
  // are reset whatever the file holds.
  const Parts parts = differences(m_file, file) | Masses | Identity | AnalysisPart;
  m_file = withoutStamp(file);
  m_interpolated.clear();
  m_analysis = Analysis();
  m_path = path;
  m_recovered = false;
  Q_EMIT changed(parts);
}

void TestDocument::markSaved(const QString &path) {
  // Compared before the members change. setClean announces Identity when the test was unsaved;
  // this flag covers a clean test saved under another path, where the stack has nothing to report.
  const bool moved = path != m_path || m_recovered;
  m_path = path;
  m_recovered = false;
  m_undo.setClean();
  if (moved) Q_EMIT changed(Identity);
}

// The test's contents, marks and analysis stay; the path and the undo history go.
void TestDocument::detachFromFile() {
  m_typing = nullptr;
  m_undo.clear();
  m_path.clear();
  m_recovered = false;
  Q_EMIT changed(Identity);
}

void TestDocument::loadRecovered(const TestFile &original, const TestFile &recovered, const QString &originalPath) {
  // The original is loaded first so that the recovered contents lie over it as one command. The
  // test then shows as unsaved, and a single undo returns to what the file holds.
  load(original, originalPath);
  // Must follow load(), which resets the flag. With no original path, the test belongs to no file
  // yet.
  m_recovered = originalPath.isEmpty();
  if (withoutStamp(original) != withoutStamp(recovered))
    push(new ReplaceCommand<TestFile>(this, m_file, withoutStamp(recovered), tr("Recuperar o ensaio"),
                                      &TestDocument::applyFile));
  else if (m_recovered)
    // Nothing of it in any file: it stays unsaved though it holds what it held.
    m_undo.resetClean();
  m_typing = nullptr;
  // load() announced Identity before m_recovered and the clean state had their final values, so it
  // is sent again.
  Q_EMIT changed(Identity);
}

}  // namespace kov
