/*
 * Checks the four setup fields one after another and stops at the first that fails. checkField
 * does the common part: it returns the integer, or writes the failure and its message into the
 * shared result and returns nothing, whereupon validateSetup hands that result back. Upper limits
 * that belong to one field are tested after its call. readSetupParameters is a second, milder way
 * in: it reads all four fields without judging their range and leaves any complaint to
 * SetupParameter::require.
 */
#include "core/setup/setup_validation.h"

#include "core/app/errors.h"
#include "core/app/numbers.h"

#include <climits>
#include <cmath>
#include <QCoreApplication>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};

// Checks one field: empty or "0" -> rangeMessage; not a number -> conversion
// failure naming the text; not whole -> wholeMessage; below 1 -> lowMessage.
// Returns the integer on success.
std::optional<int> checkField(const QString &text, const QString &caption,
                              const QString &rangeMessage, const QString &wholeMessage,
                              const QString &lowMessage, const QLocale &locale,
                              SetupValidation &result) {
  // Compares the exact text, so only "0" itself stops here. With a comma as decimal mark, "0,0"
  // goes on, parses to 0 and ends at lowMessage.
  if (text.isEmpty() || text == QLatin1String("0")) {
    result.failure = SetupValidation::Failure::Notice;
    result.message = rangeMessage;
    return std::nullopt;
  }
  const std::optional<double> value = parseUserNumber(text, locale);
  if (!value || !std::isfinite(*value)) {
    result.failure = SetupValidation::Failure::Conversion;
    result.message = Texts::tr("O texto '%1' do campo \"%2\" não é um número válido.")
                         .arg(text, caption);
    return std::nullopt;
  }
  // Runs before the lower bound, so "0,5" is told to be whole, while "-3" passes here and gets
  // lowMessage.
  if (!isWhole(*value)) {
    result.failure = SetupValidation::Failure::Notice;
    result.message = wholeMessage;
    return std::nullopt;
  }
  if (*value < 1) {
    result.failure = SetupValidation::Failure::Notice;
    result.message = lowMessage;
    return std::nullopt;
  }
  if (*value > INT_MAX) {
    // Too large to count trays or passes with; the same kind of failure as text.
    result.failure = SetupValidation::Failure::Conversion;
    result.message = Texts::tr("O texto '%1' do campo \"%2\" não é um número inteiro válido.")
                         .arg(text, caption);
    return std::nullopt;
  }
  // The value is whole and from 1 to INT_MAX by now. The bound was compared as a double, because
  // converting a double beyond int's range is undefined.
  return static_cast<int>(*value);
}

}  // namespace

// The 1000 is part of the text and has to change together with kMaxCollectors.
QString tooManyCollectorsNotice() {
  return Texts::tr("O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado.");
}

SetupValidation validateSetup(const SetupTexts &texts, SetupAction action, const QLocale &locale) {
  SetupValidation result;

  const QString collectorsRange =
      Texts::tr("Por favor, coloque um número de coletores entre 1 e 200");
  const auto collectors = checkField(
      texts.collectors, Texts::tr("Número de Coletores"), collectorsRange,
      Texts::tr("Por favor, coloque um número inteiro de coletores"), collectorsRange, locale,
      result);
  if (!collectors) return result;
  // 200 passes silently, 201 to 1000 pass with the warning below, and 1001 is refused here.
  if (*collectors > kMaxCollectors) {
    result.failure = SetupValidation::Failure::Notice;
    result.message = tooManyCollectorsNotice();
    return result;
  }
  if (*collectors > 200)
    result.warning = Texts::tr("Projeto otimazado para 200 recipientes, mas pode continuar");

  const QString repetitionsRange =
      Texts::tr("Por favor, coloque um número de repetições entre 1 e 5");
  const auto repetitions = checkField(
      texts.repetitions, Texts::tr("Número de Repetições"), repetitionsRange,
      Texts::tr("Por favor, coloque um número inteiro de repetições"), repetitionsRange,
      locale, result);
  if (!repetitions) return result;
  // checkField has no upper limit short of INT_MAX, so the five repetitions that readMassLines can
  // fill are enforced here.
  if (*repetitions > 5) {
    result.failure = SetupValidation::Failure::Notice;
    result.message = repetitionsRange;
    return result;
  }

  const QString passesRange = Texts::tr("Por favor, coloque um número de passadas maior do que 1");
  const auto passes = checkField(texts.passes, Texts::tr("Número de Passadas"), passesRange,
                                 Texts::tr("Por favor, coloque um número inteiro de passadas"),
                                 passesRange, locale, result);
  if (!passes) return result;

  // The two actions word the empty-width message differently; the range
  // message for a value below 1 is the same for both.
  const QString widthLow = Texts::tr("Por favor, coloque a largura do coletor maior do que 1");
  // Used for an empty field or "0" only; a width of "-5" gets widthLow under both actions.
  const QString widthEmpty =
      action == SetupAction::Register
          ? widthLow
          : Texts::tr("Por favor, coloque a largura do coletor maior que 1");
  const auto width = checkField(texts.width, Texts::tr("Largura de Coletor (cm)"), widthEmpty,
                                Texts::tr("Por favor, coloque um número inteiro de largura"),
                                widthLow, locale, result);
  if (!width) return result;

  // Copied only after every check has passed, so a failed result keeps all four numbers at 0.
  result.collectors = *collectors;
  result.repetitions = *repetitions;
  result.passes = *passes;
  result.width = *width;
  return result;
}

std::optional<int> readSetupInteger(const QString &text, const QLocale &locale) {
  const std::optional<double> value = parseUserNumber(text, locale);
  // Zero and negative values are accepted, unlike in checkField: "0" gives 0 and "-3" gives -3.
  // The range is tested before the cast, which would be undefined for a value such as 3000000000.
  if (!value || !isWhole(*value) || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

int SetupParameter::require() const {
  // The typed text is kept beside the value so that this message can quote it, long after the
  // field was read.
  if (!value)
    throw ConversionError(Texts::tr("'%1' não é um número inteiro válido.").arg(text));
  return *value;
}

SetupParameters readSetupParameters(const SetupTexts &texts, const QLocale &locale) {
  const auto read = [&locale](const QString &text) {
    return SetupParameter{text, readSetupInteger(text, locale)};
  };
  // Filled by position, in the member order of SetupParameters. All four have the same type, so a
  // swapped pair would compile without complaint. A field that cannot be read leaves its own value
  // empty and does not stop the others.
  return {read(texts.collectors), read(texts.repetitions), read(texts.passes), read(texts.width)};
}

}  // namespace kov
