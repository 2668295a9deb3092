#pragma once
// The test document: the one owner of the field test the user works on. It
// holds everything a test file holds (setup texts, masses, name and notes, the
// CV limit and its switches, the simulation widths), the state of the
// workflow (registered, imported, the side menu's gates), the file the test
// belongs to and its current analysis. Every change the user makes is a
// command on its undo stack; "unsaved" is the stack's clean state. Screens
// show what it holds when told it changed and change it through its setters.

#include "core/analysis/analysis.h"
#include "core/setup/test_file.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <set>
#include <utility>

namespace kov {

// The texts of a test that the user types, one field each.
enum class TestField {
  Collectors,   // Form1.Edit_NColetor
  Repetitions,  // Form1.Edit_NRepeti
  Passes,       // Form1.Edit_NPassadas
  TrayWidth,    // Form1.Edit_LarguraCol
  Name,         // Form9.Edit_Nome
  Notes,        // Form9.Edit_OBS
  CvLimit,      // Form7.Edit1
  WidthAD,      // Form8.Edit1, metres
  WidthAE,      // Form8.Edit2
  WidthC,       // Form8.Edit3
  // The record sheet ("Ficha do ensaio").
  Spreader,       // Edit_Distribuidor
  Product,        // Edit_Produto
  Rate,           // Edit_Dose, kg/ha
  IntendedWidth,  // Edit_LarguraPretendida, m
  Speed,          // Edit_Velocidade, km/h
  Settings,       // Edit_Regulagem
  Wind,           // Edit_Vento
  Place,          // Edit_Local
  TestDate,       // Edit_DataEnsaio
  Operator,       // Edit_Responsavel
  TrayLength,     // Edit_ComprimentoCol, cm
};

// The side menu's gates: an entry leads on only while its gate is open.
enum class Gate { Resultados, GrPerfil, GrCV, Simula, EXP };

// Where the test stands in the workflow. Not undone: it follows what the
// user has reached, not what the test holds.
struct Workflow {
  bool registered = false;    // a setup was registered ("Cadastrar Dados") or a test opened
  bool imported = false;      // the grid holds imported masses
  bool editing = false;       // "Editar": the data entry screen shows the grid as it is
  bool massRejected = false;  // a mass typed in the grid was refused with a notice
  std::array<int, 5> gates{};  // by Gate
  int gate(Gate g) const { return gates[size_t(g)]; }
};

class TestDocument : public QObject {
  Q_OBJECT
 public:
  // What a change touched; views show these again.
  enum Part {
    Setup = 0x1,
    Masses = 0x2,  // the whole grid (its size may have changed)
    Notes = 0x4,   // name and notes
    Limit = 0x8,   // the CV limit and its switches
    Widths = 0x10, // the simulation widths
    Identity = 0x20,  // the file the test belongs to
    AnalysisPart = 0x40,
    Selection = 0x80,  // the best widths were chosen and applied
    Sheet = 0x100,     // the record sheet
  };
  Q_DECLARE_FLAGS(Parts, Part)

  explicit TestDocument(QObject *parent = nullptr);
  ~TestDocument() override;

  // The test as a test file holds it; `saved` and `programVersion` are empty.
  const TestFile &file() const { return m_file; }
  const FieldTest &test() const { return m_file.test; }
  const MassGrid &masses() const { return m_file.test.masses; }
  QString text(TestField field) const;
  CvLimitSetting limitSetting() const;
  // The simulation widths of the three patterns, as typed.
  std::array<QString, 3> widths() const;

  // The results of the test: made by analyse(), their best widths chosen
  // again whenever the limit or its switches change. Empty before the first
  // results and after a change that starts another test.
  const Analysis &analysis() const { return m_analysis; }
  // Analyses the test as it stands. Raises ConversionError (from analyse())
  // and leaves the analysis empty then.
  void analyse();
  // The first best width of each pattern becomes its simulation width (one
  // command, "Resultados").
  void useSuggestedWidths();
  // Empties the analysis (a computation that failed on the screens).
  void clearAnalysis();

  const Workflow &workflow() const { return m_workflow; }
  void setWorkflow(const Workflow &workflow);
  void setGate(Gate gate, int value);
  void setRegistered(bool on);
  void setImported(bool on);
  void setEditing(bool on);
  void setMassRejected(bool on);

  // --- Changes, each a command on the undo stack ------------------------
  // A change that leaves the value as it is pushes nothing. Texts typed in
  // one field, masses typed in one tray field and the switches turned by one
  // click make one command until finishTyping() or a change elsewhere. The
  // switches choose the best widths again with the limit's text, and those
  // become the simulation widths; undoing them brings the widths back.
  void setText(TestField field, const QString &text);
  void setSwitches(bool d, bool e, bool c);
  // The sheet's "Nitrogenado" switch; one click, one command.
  void setNitrogenBased(bool on);
  void setMass(int r, int c, const QString &text);
  // The whole grid at once (a new grid for a registered setup, an import);
  // no field of it is marked as interpolated.
  void setMasses(const MassGrid &masses);
  // The tray fields "Interpolar" filled: marked until a mass is typed into
  // them (undone and redone with the interpolation); a new grid or an opened
  // test has none.
  using Cells = std::set<std::pair<int, int>>;  // (repetition, tray)
  void markInterpolated(const Cells &cells);
  bool isInterpolated(int r, int c) const { return m_interpolated.count({r, c}) > 0; }
  // The next text or mass starts a command of its own.
  void finishTyping();
  // Several changes undone and redone as one ("Importar", "Interpolar").
  void beginChange(const QString &name);
  void endChange();

  QUndoStack &undo() { return m_undo; }
  // Ctrl+Z and Ctrl+Shift+Z: undoneOrRedone() names what changed.
  void undoChange();
  void redoChange();

  // --- The file ----------------------------------------------------------
  // The file the test was last saved to or opened from; empty when none.
  QString path() const { return m_path; }
  // A recovered test never saved to a file of its own.
  bool isRecovered() const { return m_recovered; }
  // True while the test differs from its file (or, without one, from the
  // empty test the program started with).
  bool isModified() const { return !m_undo.isClean(); }
  // Replaces the test with the one of a file: nothing to undo, nothing
  // unsaved. An empty path makes a new, untitled test.
  void load(const TestFile &file, const QString &path);
  // The test as it stands now is the file at `path`.
  void markSaved(const QString &path);
  // The test is now untitled: nothing to undo and, as a fresh test, nothing
  // unsaved; its file is never written by it. The contents stay.
  void detachFromFile();
  // A recovered test: `original` (the file it belonged to, if any, as it
  // is on disk) is the clean state; `recovered` is the test shown, one undo
  // away from it.
  void loadRecovered(const TestFile &original, const TestFile &recovered, const QString &originalPath);

 signals:
  // Any of the parts changed (the whole grid for Masses).
  void changed(TestDocument::Parts parts);
  // One tray field's text, or its interpolated mark, changed.
  void massChanged(int r, int c);
  // An undo or redo changed these parts: the screen where they are seen
  // comes forward.
  void undoneOrRedone(TestDocument::Parts parts);

 private:
  friend class TextCommand;
  friend class SwitchCommand;
  friend class MassCommand;
  template <typename Value>
  friend class ReplaceCommand;
  std::array<QString, 3> suggestedWidths(std::array<QString, 3> widths) const;
  void applyText(TestField field, const QString &text);
  void applySwitches(bool d, bool e, bool c);
  void applyNitrogenBased(const bool &on);
  void applyMass(int r, int c, const QString &text);
  void applyWidths(const std::array<QString, 3> &widths);
  void applyMasses(const MassGrid &masses);
  void applyMarks(const Cells &cells);
  void applyFile(const TestFile &file);
  void reselect();
  void push(QUndoCommand *command);
  void step(bool (QUndoStack::*can)() const, void (QUndoStack::*go)());
  void emitChanged(Parts parts);

  TestFile m_file;
  Cells m_interpolated;
  Analysis m_analysis;
  Workflow m_workflow;
  QString m_path;
  bool m_recovered = false;
  QUndoStack m_undo;
  // Typing continues the top command while this is the command on top.
  const QUndoCommand *m_typing = nullptr;
  // While undoing or redoing: the parts changed so far.
  bool m_inUndo = false;
  int m_macroDepth = 0;
  Parts m_undoneParts;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TestDocument::Parts)

}  // namespace kov
