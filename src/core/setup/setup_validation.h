#pragma once
// Validation of the four test parameters of the setup screen, shared by
// "Cadastrar Dados" and "Importar". Plain logic: the screen passes the field
// texts in and shows the notices this returns.

#include <QLocale>
#include <QString>
#include <optional>

namespace kov {

// The largest collector count a test may have: the mean profile and the layer
// arrays hold 1000 trays, and a larger grid would freeze the program while
// its fields are built.
inline constexpr int kMaxCollectors = 1000;
// The notice for a collector count above kMaxCollectors.
QString tooManyCollectorsNotice();

// The action that runs the validation; only the wording of one width message
// differs between them.
enum class SetupAction { Register, Import };

// The four field texts, in the order they are checked.
struct SetupTexts {
  QString collectors;   // Edit_NColetor
  QString repetitions;  // Edit_NRepeti
  QString passes;       // Edit_NPassadas
  QString width;        // Edit_LarguraCol
};

struct SetupValidation {
  enum class Failure {
    None,        // every check passed
    Notice,      // a check failed: `message` goes to the notice pop-up
    Conversion,  // a field does not hold a number: `message` goes to a message box
  };
  Failure failure = Failure::None;
  QString message;
  // Raised before any later check runs (more than 200 collectors); it does
  // not stop the action. When a later check fails, its message replaces it.
  QString warning;
  int collectors = 0;   // N
  int repetitions = 0;  // R
  int passes = 0;       // P
  int width = 0;        // tray width in cm

  bool ok() const { return failure == Failure::None; }
};

SetupValidation validateSetup(const SetupTexts &texts, SetupAction action,
                              const QLocale &locale = QLocale());

// Reads a setup field as the integer it holds: "25" and "25,0" both give 25.
// Nothing for an empty text, a text that is not a number, a value that is not
// whole or one outside the range of int.
std::optional<int> readSetupInteger(const QString &text, const QLocale &locale = QLocale());

// One test parameter as every screen reads it from its setup field, with the
// rule of readSetupInteger.
struct SetupParameter {
  QString text;
  std::optional<int> value;

  int valueOr(int fallback) const { return value.value_or(fallback); }
  // The value; raises ConversionError naming the text when the field does not
  // hold a whole number ("'2,5' não é um número inteiro válido.").
  int require() const;
};

struct SetupParameters {
  SetupParameter collectors;   // N
  SetupParameter repetitions;  // R
  SetupParameter passes;       // P
  SetupParameter width;        // tray width in cm
};

SetupParameters readSetupParameters(const SetupTexts &texts, const QLocale &locale = QLocale());

}  // namespace kov
