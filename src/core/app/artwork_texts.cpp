/*
 * Puts the words and decimal numbers drawn in SVG pictures into the user's language when a picture
 * is loaded. artworkData reads the resource and hands it to translatedArtwork, which finds the
 * text elements with one regular expression, asks drawnText for a replacement and copies
 * everything else through unchanged. The word found in the picture is itself the translation key,
 * so the table of marked texts must spell it exactly as the picture does. artworkTexts and
 * artworkTextsOf list the two sides, the table's texts and a picture's words.
 */
#include "core/app/artwork_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace kov {

namespace {

// In the order the pictures' files sort, each text once.
const char *const kArtworkTexts[] = {
    QT_TRANSLATE_NOOP("kov::artwork", "versão 4.0"),
    QT_TRANSLATE_NOOP("kov::artwork", "Dados Coletados"),
    QT_TRANSLATE_NOOP("kov::artwork", "Planilha DadosColetados.csv"),
    QT_TRANSLATE_NOOP("kov::artwork", "com as massas de cada coletor"),
    QT_TRANSLATE_NOOP("kov::artwork", "Relatório Geral"),
    QT_TRANSLATE_NOOP("kov::artwork", "Cinco páginas com gráficos,"),
    QT_TRANSLATE_NOOP("kov::artwork", "larguras, interpretação e ficha"),
    QT_TRANSLATE_NOOP("kov::artwork", "Resultados"),
    QT_TRANSLATE_NOOP("kov::artwork", "Planilha Resultados.csv"),
    QT_TRANSLATE_NOOP("kov::artwork", "com a tabela de CV"),
    QT_TRANSLATE_NOOP("kov::artwork", "Teste de Campo"),
    QT_TRANSLATE_NOOP("kov::artwork", "Cadastro do ensaio e"),
    QT_TRANSLATE_NOOP("kov::artwork", "disposição dos coletores"),
    QT_TRANSLATE_NOOP("kov::artwork", "Relatório de Exportação"),
    QT_TRANSLATE_NOOP("kov::artwork", "Relatório em PDF e"),
    QT_TRANSLATE_NOOP("kov::artwork", "planilhas CSV"),
    QT_TRANSLATE_NOOP("kov::artwork", "Inserção de dados"),
    QT_TRANSLATE_NOOP("kov::artwork", "Digitação, importação de"),
    QT_TRANSLATE_NOOP("kov::artwork", "arquivos e interpolação"),
    QT_TRANSLATE_NOOP("kov::artwork", "Resultado e Gráficos"),
    QT_TRANSLATE_NOOP("kov::artwork", "Tabela de CV, larguras"),
    QT_TRANSLATE_NOOP("kov::artwork", "sugeridas e gráficos"),
    QT_TRANSLATE_NOOP("kov::artwork", "Simulação"),
    QT_TRANSLATE_NOOP("kov::artwork", "Sobreposição das passadas"),
    QT_TRANSLATE_NOOP("kov::artwork", "e comparação de testes"),
    QT_TRANSLATE_NOOP("kov::artwork", "Aspectos teóricos"),
    QT_TRANSLATE_NOOP("kov::artwork", "Distribuição transversal,"),
    QT_TRANSLATE_NOOP("kov::artwork", "sobreposição e CV"),
    QT_TRANSLATE_NOOP("kov::artwork", "No campo"),
    QT_TRANSLATE_NOOP("kov::artwork", "Repetição 1"),
    QT_TRANSLATE_NOOP("kov::artwork", "Repetição 2"),
    QT_TRANSLATE_NOOP("kov::artwork", "sem coletor (rodado)"),
    QT_TRANSLATE_NOOP("kov::artwork", "deslocamento"),
    QT_TRANSLATE_NOOP("kov::artwork", "Na tela"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 1"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 2"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 3"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 4"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 5"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 6"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 7"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 8"),
    QT_TRANSLATE_NOOP("kov::artwork", "Recipiente 9"),
    QT_TRANSLATE_NOOP("kov::artwork", "campo vazio ="),
    QT_TRANSLATE_NOOP("kov::artwork", "sem coletor"),
    QT_TRANSLATE_NOOP("kov::artwork", "Largura do coletor (cm)"),
    QT_TRANSLATE_NOOP("kov::artwork", "exemplo: 25 cm"),
    QT_TRANSLATE_NOOP("kov::artwork", "Sentido de"),
    QT_TRANSLATE_NOOP("kov::artwork", "N"),
    QT_TRANSLATE_NOOP("kov::artwork", "N coletores"),
    QT_TRANSLATE_NOOP("kov::artwork", "= largura de trabalho"),
    QT_TRANSLATE_NOOP("kov::artwork", "Passada 1"),
    QT_TRANSLATE_NOOP("kov::artwork", "Passada 2"),
    QT_TRANSLATE_NOOP("kov::artwork", "Passada 3"),
    QT_TRANSLATE_NOOP("kov::artwork", "Mesmo alinhamento,"),
    QT_TRANSLATE_NOOP("kov::artwork", "mesmos coletores"),
    QT_TRANSLATE_NOOP("kov::artwork", "Massa de cada coletor = soma das passadas"),
    QT_TRANSLATE_NOOP("kov::artwork", "Repetição 3"),
};

// A text or tspan element's opening tag and the text that follows it, up to
// the next tag: the pictures write each word on one line of its own element.
const QRegularExpression &textElement() {
  // Capture 1 holds the attributes and capture 2 the text, which the functions below rely on by
  // number. The word boundary keeps out longer element names that merely begin with text. The
  // expression is built once, on first use.
  static const QRegularExpression element(QStringLiteral("<(?:text|tspan)\\b([^>]*)>([^<]*)"));
  return element;
}

// Undoes the five named XML escapes, so that a word is looked up as it is read on screen; numeric
// character references stay as written.
QString unescaped(QString text) {
  text.replace(QLatin1String("&lt;"), QLatin1String("<"));
  text.replace(QLatin1String("&gt;"), QLatin1String(">"));
  text.replace(QLatin1String("&quot;"), QLatin1String("\""));
  text.replace(QLatin1String("&apos;"), QLatin1String("'"));
  // The ampersand comes last: an escaped ampersand followed by "lt;" must end as those literal
  // characters, and would turn into a less-than sign if it were replaced first.
  text.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return text;
}

// One letter is enough, so "N" and "25 cm" are words while "12,4" is not.
bool isWord(const QString &text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The word a text element draws, or an empty text when it draws none to
// translate (a number, a name).
QString wordOf(const QRegularExpressionMatch &match) {
  // The mark counts on the element that carries it: a tspan inside a marked text is matched
  // separately and needs its own.
  if (match.captured(1).contains(QLatin1String("translate=\"no\""))) return QString();
  const QString text = unescaped(match.captured(2)).trimmed();
  return isWord(text) ? text : QString();
}

// A decimal number as the pictures write it, with a comma: "12,4".
bool isDecimal(const QString &text) {
  // Anchored at both ends, so "12,4" passes but "12", "-1,5" and "1,2,3" do not.
  static const QRegularExpression decimal(QStringLiteral("^\\d+,\\d+$"));
  return decimal.match(text).hasMatch();
}

// What a text element draws in place of its text: its word translated, or its
// number as the user's locale writes it; a null text when that is the text.
QString drawnText(const QRegularExpressionMatch &match, const QString &decimalPoint) {
  // Words go first: a text mixing digits and letters is translated as a whole and its comma is
  // left to the translation. An element marked as not to be translated yields no word and falls
  // through to the number step.
  if (const QString word = wordOf(match); !word.isEmpty()) {
    // translate returns its source text when it finds no translation, so an equal result means
    // there is nothing to replace.
    const QString translated = QCoreApplication::translate("kov::artwork", word.toUtf8().constData());
    return translated == word ? QString() : translated;
  }
  const QString number = match.captured(2).trimmed();
  // The pictures already use a comma, so a locale with the same decimal sign needs no change.
  if (decimalPoint == QLatin1String(",") || !isDecimal(number)) return QString();
  return QString(number).replace(QLatin1Char(','), decimalPoint);
}

}  // namespace

// Gives the table in its own order, decoded as UTF-8 because the texts carry accents.
QStringList artworkTexts() {
  QStringList texts;
  for (const char *text : kArtworkTexts) texts << QString::fromUtf8(text);
  return texts;
}

// Words come in document order and repeats are kept, unlike in the table, where each text stands
// once.
QStringList artworkTextsOf(const QByteArray &svg) {
  QStringList words;
  const QString text = QString::fromUtf8(svg);
  for (auto it = textElement().globalMatch(text); it.hasNext();)
    if (const QString word = wordOf(it.next()); !word.isEmpty()) words << word;
  return words;
}

QByteArray translatedArtwork(const QByteArray &svg) {
  const QString text = QString::fromUtf8(svg);
  const QString decimalPoint = QLocale().decimalPoint();
  QString out;
  // Index in the decoded text up to which the output is complete. Elements left alone do not move
  // it, so they are carried over with the next stretch copied.
  qsizetype copied = 0;
  for (auto it = textElement().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString drawn = drawnText(match, decimalPoint);
    if (drawn.isNull()) continue;
    // If the first replaced word spans 20 to 31, this copies characters 0 to 19, the translation
    // follows, and copying resumes at 31, where the closing tag starts.
    out += QStringView(text).mid(copied, match.capturedStart(2) - copied);
    // The translation goes back into XML, so its special characters must be escaped again or the
    // picture could stop parsing.
    out += drawn.toHtmlEscaped();
    copied = match.capturedEnd(2);
  }
  // A replacement ends after an opening tag, so 0 means none was made and the original bytes go
  // back without being encoded again.
  if (copied == 0) return svg;
  out += QStringView(text).mid(copied);
  return out.toUtf8();
}

QByteArray artworkData(const QString &resource) {
  QFile file(resource);
  // A resource that cannot be opened gives an empty array, the same as an empty file; the caller
  // gets no other sign of the failure.
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return translatedArtwork(file.readAll());
}

}  // namespace kov
