/*
 * Holds the report's fixed Portuguese texts and puts a report's texts into the program's language.
 * The table and translateTemplateTexts() do not meet at run time: the table gives the translation
 * tools and reportTemplateTexts() their list, while the translation takes whatever text stands in
 * the report's objects as its key. What joins them is the context "kov::report" and the exact
 * wording. A text therefore gets its translation when the report's wording, the entry here and the
 * entry in the translation catalogue agree character for character.
 */
#include "core/export/report_texts.h"

#include "core/export/report.h"

#include <QCoreApplication>

namespace kov {

namespace {

// QT_TRANSLATE_NOOP leaves its second argument as it is and only marks it for extraction, so the
// array holds the plain Portuguese strings and nothing is translated when it is set up. Each
// string is a lookup key as a whole: the trailing space in "Nome: " and the line breaks written as
// \n in the long paragraphs belong to it, while the places where a paragraph is split into several
// literals do not, since the compiler joins them. Any change to a string, even of one letter,
// makes it another key and parts it from its existing translations.
const char *const kTemplateTexts[] = {
    QT_TRANSLATE_NOOP("kov::report", "Relatório Geral"),
    QT_TRANSLATE_NOOP("kov::report", "Dados do Experimento"),
    QT_TRANSLATE_NOOP("kov::report", "Informações de Usuário"),
    QT_TRANSLATE_NOOP("kov::report", "Número de Coletores:"),
    QT_TRANSLATE_NOOP("kov::report", "Número de Repetições:"),
    QT_TRANSLATE_NOOP("kov::report", "Número de Passadas:"),
    QT_TRANSLATE_NOOP("kov::report", "Coletor Central: "),
    QT_TRANSLATE_NOOP("kov::report", "Tamanho do Coletor:"),
    QT_TRANSLATE_NOOP("kov::report", "Nome: "),
    QT_TRANSLATE_NOOP("kov::report", "Observações:"),
    QT_TRANSLATE_NOOP("kov::report", "Data:"),
    QT_TRANSLATE_NOOP("kov::report", "Não informado"),
    QT_TRANSLATE_NOOP("kov::report", "Nenhuma observação."),
    QT_TRANSLATE_NOOP("kov::report", "Gráfico de Coeficiente de Variação"),
    QT_TRANSLATE_NOOP("kov::report", "Diagrama de Perfil"),
    QT_TRANSLATE_NOOP("kov::report", "Sugestões de Larguras de Aplicação"),
    QT_TRANSLATE_NOOP("kov::report", "Alternado Direito (m)"),
    QT_TRANSLATE_NOOP("kov::report", "Alternado Esquerdo (m)"),
    QT_TRANSLATE_NOOP("kov::report", "Contínuo (m)"),
    QT_TRANSLATE_NOOP("kov::report", "Simulção de Aplicação"),
    QT_TRANSLATE_NOOP("kov::report", "Interpretação"),
    QT_TRANSLATE_NOOP("kov::report", "Interpretação dos Resultados"),
    QT_TRANSLATE_NOOP("kov::report",
                      "A análise dos resultados é apenas uma orientação auxiliar para quem utiliza o software "
                      "Kovantel 4.0, não devendo ser a única responsável pela formação da opinião final sobre a "
                      "máquina utilizada."),
    QT_TRANSLATE_NOOP("kov::report", "Determinação do Percurso"),
    QT_TRANSLATE_NOOP("kov::report",
                      "Para determinação do sistema de percurso, deve-se efetuar uma análise do perfil de "
                      "distribuição da máquina a ser utilizada. Quando observado um desequilíbrio no padrão de "
                      "aplicação da máquina, sendo evidente a menor deposição de produto em um dos lados é "
                      "indicado o circuito contínuo. Em contrapartida, quando indentificar um perfil de "
                      "aplicação equilibrado, é possível utilizar o circuito alternado (vai e vem). É válido "
                      "destacar que tal cenário é apenas uma indicação, sendo necessário estabelecer uma análise "
                      "conjunta do coeficiente de variação e características operacionais, uma vez que o "
                      "circuito contínuo pode dificultar o trabalho."),
    QT_TRANSLATE_NOOP("kov::report", "Largura Efetiva de Trabalho"),
    QT_TRANSLATE_NOOP("kov::report",
                      "A partir da interpretação dos gráficos e resultados, pode-se determinar a “largura "
                      "efetiva de\n"
                      "trabalho”, ou seja, a largura de operação que representa a maior eficiência do "
                      "implemento\n"
                      "dentro de um nível de desuniformidade da distribuição transversal aceitável.\n"
                      "\n"
                      "Sendo assim, com o intuito de orientar os usuários, adota-se um cenário em que foi\n"
                      "realizado um teste de campo para avaliar a distribuição do insumo, cujo valor do CV% "
                      "aceito\n"
                      "for 20%, a “largura efetiva de trabalho” será de"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 1"),
    QT_TRANSLATE_NOOP("kov::report", "a"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 2"),
    QT_TRANSLATE_NOOP("kov::report", "m, dependendo do tipo"),
    QT_TRANSLATE_NOOP("kov::report", "de percurso a ser adotado. "),
    QT_TRANSLATE_NOOP("kov::report",
                      "No entanto, para usuários que buscam padrões mais elevados de qualidade em relação a\n"
                      "distribuição transversal, estabelecendo um CV de 15%, a largura efetiva de trabalho será\n"
                      "ajustada para o intervalo de"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 3"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 4"),
    QT_TRANSLATE_NOOP("kov::report", "metros. Alternativamente, caso o CV "),
    QT_TRANSLATE_NOOP("kov::report", "desejado seja ainda mais rigoroso, fixado em 10%, a largura efetiva de trabalho será de"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 5"),
    QT_TRANSLATE_NOOP("kov::report", "Dado 6"),
    QT_TRANSLATE_NOOP("kov::report", "metros."),
    QT_TRANSLATE_NOOP("kov::report",
                      "Por fim, caso o usuário deseje realizar as interpretação utilizando coeficientes de "
                      "variação diferentes ou avaliar outras larguras de trabalho, na aba Gráfico CV existe a "
                      "possibilidade de efetuar a simulação da largura efetiva de trabalho com qualquer valor de "
                      "CV ou até mesmo, estabelecer a largura de operação por intermédio na análise visual do "
                      "gráfico, descartando as sugestões oferecidas pelo software. "),
    QT_TRANSLATE_NOOP("kov::report", "Larguras"),
    QT_TRANSLATE_NOOP("kov::report", "A. Direito"),
    QT_TRANSLATE_NOOP("kov::report", "A. Esquerdo"),
    QT_TRANSLATE_NOOP("kov::report", "Contínuo"),
    QT_TRANSLATE_NOOP("kov::report", "CV até 20 %"),
    QT_TRANSLATE_NOOP("kov::report", "CV até 15 %"),
    QT_TRANSLATE_NOOP("kov::report", "CV até 10 %"),
    QT_TRANSLATE_NOOP("kov::report", "Ficha do Ensaio"),
    QT_TRANSLATE_NOOP("kov::report", "Distribuidor:"),
    QT_TRANSLATE_NOOP("kov::report", "Produto:"),
    QT_TRANSLATE_NOOP("kov::report", "Produto nitrogenado:"),
    QT_TRANSLATE_NOOP("kov::report", "Dose regulada (kg/ha):"),
    QT_TRANSLATE_NOOP("kov::report", "Largura pretendida (m):"),
    QT_TRANSLATE_NOOP("kov::report", "Velocidade (km/h):"),
    QT_TRANSLATE_NOOP("kov::report", "Regulagem (discos, comporta, TDP):"),
    QT_TRANSLATE_NOOP("kov::report", "Vento:"),
    QT_TRANSLATE_NOOP("kov::report", "Local:"),
    QT_TRANSLATE_NOOP("kov::report", "Data do ensaio:"),
    QT_TRANSLATE_NOOP("kov::report", "Responsável:"),
    QT_TRANSLATE_NOOP("kov::report", "Comprimento do coletor (cm):"),
    QT_TRANSLATE_NOOP("kov::report", "Área do coletor:"),
    QT_TRANSLATE_NOOP("kov::report", "Equilíbrio do perfil:"),
    QT_TRANSLATE_NOOP("kov::report", "Doses nas Larguras Sugeridas"),
    QT_TRANSLATE_NOOP("kov::report", "Padrão"),
    QT_TRANSLATE_NOOP("kov::report", "Largura (m)"),
    QT_TRANSLATE_NOOP("kov::report", "CV (%)"),
    QT_TRANSLATE_NOOP("kov::report", "Dose aplicada (kg/ha)"),
    QT_TRANSLATE_NOOP("kov::report", "Desvio (%)"),
    QT_TRANSLATE_NOOP("kov::report", "Robustez (%)"),
    QT_TRANSLATE_NOOP("kov::report", "CV das repetições (%)"),
    QT_TRANSLATE_NOOP("kov::report", "Alternado Direito"),
    QT_TRANSLATE_NOOP("kov::report", "Não"),
    QT_TRANSLATE_NOOP("kov::report",
                      "Dose aplicada: média sobreposta das massas coletadas na largura, por área do coletor "
                      "(g/m² × 10 = kg/ha). Desvio: diferença entre a dose aplicada e a dose regulada. 90–110 %: "
                      "a dose aplicada fica entre 90 % e 110 % da dose regulada. Robustez: média dos CVs da "
                      "tabela nas larguras até 10 % mais estreitas ou mais largas que a sugerida; quando fica "
                      "bem acima do CV da largura, o CV muda muito com pequenas variações da largura. CV das "
                      "repetições: o menor e o maior CV das repetições analisadas uma a uma."),
};

}  // namespace

// Gives the source texts, not their translations, whatever language the program runs in. The list
// is built anew at each call and keeps the table's order, so a caller can compare it with the
// template entry by entry and may change its own copy.
QStringList reportTemplateTexts() {
  QStringList texts;
  // The literals are UTF-8 bytes, as the translation below also assumes. Read as Latin-1, the "ã"
  // of "Não" would come out as two characters and the text would match nothing.
  for (const char *text : kTemplateTexts) texts << QString::fromUtf8(text);
  return texts;
}

// Works in place and keeps no copy of the Portuguese text. A translated report has thus lost its
// keys: to show it in another language, start again from the template instead of calling this a
// second time. The language is that of the translators installed in the application at the moment
// of the call.
void translateTemplateTexts(Report &report) {
  // Pages and objects are both taken by reference, as the new text has to land in the report
  // itself and not in a copy.
  for (ReportPage &page : report.pages())
    for (ReportObject &obj : page.objects) {
      // Objects of other kinds keep their text field as it is, whatever they use it for.
      if (obj.kind != ReportObject::Kind::Text && obj.kind != ReportObject::Kind::Band) continue;
      // An empty text has nothing to look up and stays empty.
      if (obj.text.isEmpty()) continue;
      // translate() takes its key as UTF-8 bytes and hands the same text back when no translator
      // knows it, so no case for a missing entry is needed. The temporary byte array lives to the
      // end of the statement, which keeps the pointer valid during the call.
      obj.text = QCoreApplication::translate("kov::report", obj.text.toUtf8().constData());
    }
}

}  // namespace kov
