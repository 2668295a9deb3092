/*
 * Decides what a click in the side menu does: it finds the screen the entry leads to, holds the
 * user back with a notice when an earlier step is still missing, and otherwise makes the switch.
 * navigateFromMenu runs this path, taking the notice from gateMessage and the state from gateFlag
 * before it hands over to Trocar_Tela. The gate flags live in the test document's workflow, the
 * arrival flag in the tag of Form1.
 */
#include "app/navigation.h"

#include "app/notice.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/tags.h"

#include <QCoreApplication>
#include <QHash>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

// Stored untranslated, because these constants are set before any translator is installed;
// gateMessage translates them at the moment of the click. The wording is the translation key, so
// texts differing only in punctuation are separate entries.
const char *const M1 = QT_TRANSLATE_NOOP("kov::app", "Por favor, adicione valores primeiro!");
const char *const M2 = QT_TRANSLATE_NOOP("kov::app", "Por favor, gere os resultados primeiro!");
const char *const M3 = QT_TRANSLATE_NOOP("kov::app", "Por favor, gere a simulação primeiro!");
const char *const M4 = QT_TRANSLATE_NOOP("kov::app", "Por favor adicione valores primeiro");
const char *const M5 = QT_TRANSLATE_NOOP("kov::app", "Por favor, gere os resultado primeiro");
const char *const M6 = QT_TRANSLATE_NOOP("kov::app", "Por favor, gere os resultados primeiro");
const char *const M7 = QT_TRANSLATE_NOOP("kov::app", "Por favor, realize a simulação primeiro!");

// The rows of gateTable fill these members by position, so a change in their order would attach
// messages to the wrong entries.
struct GateRow {
  // Messages for "Resultados", "Gráfico Perfil", "Gráfico CV", "Simulação",
  // "Gerar Relatório"; none means no gate on that screen.
  const char *resultados = nullptr, *perfil = nullptr, *cv = nullptr, *simula = nullptr, *exp = nullptr;
};

const QHash<QString, GateRow> &gateTable() {
  static const QHash<QString, GateRow> table = {
      {QStringLiteral("Form_Inc"), {M1, M1, M1, M1, M1}},
      {QStringLiteral("Form1"), {M1, M2, M2, M2, M3}},
      {QStringLiteral("Form2"), {nullptr, M4, M1, M5, M6}},
      {QStringLiteral("Form5"), {nullptr, nullptr, nullptr, nullptr, M7}},
      {QStringLiteral("Form6"), {nullptr, nullptr, nullptr, nullptr, M7}},
      {QStringLiteral("Form7"), {nullptr, nullptr, nullptr, nullptr, M7}},
      {QStringLiteral("Form8"), {}},
      {QStringLiteral("Form9"), {}},
      {QStringLiteral("Form10"), {M4, M4, M4, M4, M4}},
  };
  return table;
}

std::optional<Gate> gateOf(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::Resultados: return Gate::Resultados;
    case MenuEntry::Gr_Perfil: return Gate::GrPerfil;
    case MenuEntry::Gr_CV: return Gate::GrCV;
    case MenuEntry::Simula: return Gate::Simula;
    case MenuEntry::EXP: return Gate::EXP;
    default: return std::nullopt;
  }
}

}  // namespace

int gateFlag(Gate gate) { return document().workflow().gate(gate); }
void setGateFlag(Gate gate, int value) { document().setGate(gate, value); }

int arrivalFlag() { return tagOf(screenNamed(QStringLiteral("Form1"))); }
void setArrivalFlag(int value) { setTag(screenNamed(QStringLiteral("Form1")), value); }

// Tells which notice applies without looking at the flag, which is left to the caller. An unlisted
// screen, an empty row such as that of Form8 and an entry without a gate give nothing. On Form2,
// for example, Simula gives M5 but Resultados gives nothing.
std::optional<QString> gateMessage(const QString &screenName, MenuEntry entry) {
  const auto it = gateTable().constFind(screenName);
  if (it == gateTable().constEnd()) return std::nullopt;
  const char *text = nullptr;
  switch (entry) {
    case MenuEntry::Resultados: text = it->resultados; break;
    case MenuEntry::Gr_Perfil: text = it->perfil; break;
    case MenuEntry::Gr_CV: text = it->cv; break;
    case MenuEntry::Simula: text = it->simula; break;
    case MenuEntry::EXP: text = it->exp; break;
    default: break;
  }
  if (!text) return std::nullopt;
  return Texts::tr(text);
}

void copyMenuState(Screen *source, Screen *target) {
  if (!source || !target) return;
  target->menu()->applyState(source->menu()->state());
}

void Trocar_Tela(Screen *source, Screen *target, bool setArrival) {
  if (!target) return;
  copyMenuState(source, target);
  const Screen *form10 = screenNamed(QStringLiteral("Form10"));
  // A visit to Form10 leaves the flag as it was, on the way there and on the way back.
  if (setArrival && target != form10 && source != form10) setArrivalFlag(1);
  showScreen(target);
}

Screen *targetOf(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::Home: return screenNamed(QStringLiteral("Form_Inc"));
    case MenuEntry::ADD: return screenNamed(QStringLiteral("Form1"));
    case MenuEntry::Resultados: return screenNamed(QStringLiteral("Form5"));
    case MenuEntry::Gr_Perfil: return screenNamed(QStringLiteral("Form6"));
    case MenuEntry::Gr_CV: return screenNamed(QStringLiteral("Form7"));
    case MenuEntry::Simula: return screenNamed(QStringLiteral("Form8"));
    case MenuEntry::EXP: return screenNamed(QStringLiteral("Form9"));
    case MenuEntry::Ajuda: return screenNamed(QStringLiteral("Form10"));
    case MenuEntry::Interpola:
    case MenuEntry::Simular: return nullptr;
  }
  return nullptr;
}

void navigateFromMenu(Screen *screen, MenuEntry entry) {
  const QString name = screen->objectName();
  Screen *target = targetOf(entry);
  if (!target) return;  // the extra buttons are handled by their screens
  if (target == screen) {
    // The screen's own entry does nothing, except "Ajuda" on the help screen,
    // which re-applies the menu state to itself.
    if (entry == MenuEntry::Ajuda) copyMenuState(screen, screen);
    return;
  }
  if (const auto gate = gateOf(entry)) {
    // Without a message the click passes whatever the flag holds. On Form5, EXP raises M7 until
    // its flag is 1, while Simula goes through unchecked.
    if (const auto message = gateMessage(name, entry); message && gateFlag(*gate) != 1) {
      raiseNotice(*message);
      return;
    }
  }
  // Leaving one of these three screens for Simula also opens the EXP gate, so M7 stops blocking
  // that entry while the flag stays 1.
  if (entry == MenuEntry::Simula &&
      (name == QLatin1String("Form5") || name == QLatin1String("Form6") || name == QLatin1String("Form7")))
    setGateFlag(Gate::EXP, 1);
  Trocar_Tela(screen, target);
}

}  // namespace kov
