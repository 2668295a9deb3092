#include "help/tutorial_export.h"

#include "app/navigation.h"
#include "app/screens.h"
#include "app/tags.h"
#include "export/form9.h"

#include <QLabel>

namespace kov {

namespace {

enum Step { Pagina, PDF, Dados, Resultados, Adicional, Conclusao, Simular };

constexpr int kCardWidth = 441;
constexpr int kCardHeight = 333;
constexpr int kExampleWidth = 355;
constexpr int kExampleHeight = 110;
constexpr int kPointerWidth = 190;
constexpr int kChoiceWidth = 150;  // "Conhecer"
constexpr int kTextPx = 20;
constexpr int kClosingTextPx = 17;

struct ExportStep {
  const char *title;
  const char *text;
  int banner;  // 0, 1, 2: Image5, Image6, Image7; -1: none
};

const ExportStep kSteps[] = {
    {"Página de exportação",
     "Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente.", -1},
    {"Exportar PDF",
     "Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações do seu "
     "projeto.",
     0},
    {"Exportar dados",
     "Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa importá-los "
     "posteriormente.",
     1},
    {"Exportar resultados",
     "Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio material "
     "de análise.",
     2},
    {"Ferramenta adicional",
     "O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de cadastro de dados.", -1},
    {"Conclusão",
     "Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais dúvidas, "
     "utilize os guias na página de ajuda ou mande um e-mail para",
     -1},
    {"Simular teste de campo",
     "No canto superior direito, clique no botão \"simular agora\" para conhecer a ferramenta de simulação do "
     "teste de campo.",
     -1},
};

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

QString stepText(int index) {
  return index == Conclusao ? tutorial::withSupportAddress(kSteps[index].text) : text(kSteps[index].text);
}

void setPixelSize(QLabel *label, int px) {
  QFont font = label->font();
  font.setPixelSize(px);
  label->setFont(font);
}

ExportTutorial *exportTutorial() {
  return screens().Form9 ? screens().Form9->findChild<ExportTutorial *>() : nullptr;
}

}  // namespace

QString tutorial::withSupportAddress(const char *utf8) {
  return QString::fromUtf8(utf8) + QLatin1Char(' ') + QLatin1String(Email_Suporte) + QLatin1Char('.');
}

bool tutorial::exportHandsOver() {
  const ExportTutorial *t = exportTutorial();
  return t && t->overlay()->step() == text(kSteps[Simular].title);
}

void tutorial::exportHandedOver() {
  if (!exportHandsOver()) return;
  ExportTutorial *t = exportTutorial();
  t->overlay()->stopAll();
  t->overlay()->Lab_Titulo->clear();
}

ExportTutorial::ExportTutorial(TForm9 *form9) : QObject(form9), m_form9(form9) {
  setObjectName(QStringLiteral("ExportTutorial"));
  TutorialOverlay::Options options;
  options.exampleArea = true;
  m_overlay = new TutorialOverlay(form9, options);
  m_overlay->Lay_Exemplo1->setRadius(15);

  // The banners as the screen shows them; the two CSV banners save as the
  // screen's own do.
  const struct {
    SvgImage **image;
    const char *name;
    SvgImage *original;
  } banners[] = {{&Image5, "Image5", form9->Image2}, {&Image6, "Image6", form9->Image3},
                 {&Image7, "Image7", form9->Image4}};
  for (const auto &b : banners) {
    *b.image = new SvgImage(b.original->resource(), m_overlay->Lay_Exemplo1, QLatin1String(b.name));
    (*b.image)->setGeometry((kExampleWidth - 338) / 2, 5, 338, 100);
    (*b.image)->hide();
  }
  Image5->setHitTestEnabled(false);
  Image6->setClickable(true);
  Image7->setClickable(true);
  connect(Image6, &SvgImage::clicked, form9, &TForm9::Image3Click);
  connect(Image7, &SvgImage::clicked, form9, &TForm9::Image4Click);

  connect(m_overlay, &TutorialOverlay::nextClicked, this, &ExportTutorial::Rec_NextClick);
  connect(m_overlay, &TutorialOverlay::backClicked, this, &ExportTutorial::Rec_BackClick);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &ExportTutorial::Rec_SairClick);
  connect(form9, &Screen::activated, this, &ExportTutorial::FormActivate);
}

int ExportTutorial::stepIndex() const {
  const QString title = m_overlay->step();
  for (int i = Pagina; i <= Simular; ++i)
    if (title == text(kSteps[i].title)) return i;
  return -1;
}

void ExportTutorial::showStep(int index, bool flash) {
  m_overlay->setStep(text(kSteps[index].title), stepText(index), flash);
  setPixelSize(m_overlay->Lab_Informs, index == Conclusao ? kClosingTextPx : kTextPx);
  showBanner(kSteps[index].banner);
}

void ExportTutorial::showBanner(int index) {
  const QList<SvgImage *> images = {Image5, Image6, Image7};
  for (int i = 0; i < images.size(); ++i) images[i]->setVisible(i == index);
}

void ExportTutorial::swingNextAround(int centreX) {
  // The overlay swings "Próximo" by an offset from its place at the card's
  // right edge; the offsets here put its centre at `centreX`, +- 4.
  TutorialOverlay *o = m_overlay;
  const int w = o->Rec_Next->width();
  const int atRightEdge = o->Rec_MSN->width() - 20 - w;
  const int from = centreX - w / 2 - 4;
  FloatAnimation *swing = o->Anima_Rec_Vai_Volta_Next;
  swing->Stop();
  swing->StartValue = from - atRightEdge;
  swing->StopValue = from + 8 - atRightEdge;
  swing->Start();
  o->Rec_Next->move(from, o->Rec_Next->y());
}

void ExportTutorial::FormActivate() {
  if (tutorial::running() && tutorial::screenLeft(m_form9) != 1 && arrivalFlag() == 1) {
    resetToFirstStep();
    // The example area and the card stand side by side only beside a
    // collapsed menu.
    if (m_form9->menu()->state() == 0) m_form9->menu()->Img_FecharClick();
    m_overlay->openAt(text(kSteps[Pagina].title), text(kSteps[Pagina].text));
    setArrivalFlag(0);
  }
  if (tutorial::screenLeft(m_form9) == 1) Rec_SairClick();
}

void ExportTutorial::Rec_NextClick() {
  TutorialOverlay *o = m_overlay;
  const int index = stepIndex();
  switch (index) {
    case Pagina: {
      // Going on from the first step takes back the mark that going back to
      // it set: a dialog of a later step must not end the tutorial.
      setTag(o->Rec_Sair, 0);
      showStep(PDF, true);
      const int W = m_form9->width();
      const int H = m_form9->height();
      const int cardW = o->Rec_MSN->width();
      const int cardX = qBound(0, W / 4 + cardW / 2, qMax(0, o->width() - cardW));
      o->moveCard(cardX, o->Rec_MSN->y());
      const int exampleX = qMax(8, qMin(W / 4 - kExampleWidth / 2 - 60, cardX - kExampleWidth - 16));
      o->Lay_Exemplo1->move(exampleX, qMax(8, H / 2 - 55 - 20));
      o->Lay_Exemplo1->raise();
      tutorial::openExample(o, kExampleHeight, 0, 750);
      o->openBack();
      return;
    }
    case PDF:
    case Dados:
      showStep(index + 1, true);
      return;
    case Resultados: {
      showStep(Adicional, true);
      tutorial::openExample(o, 0, 0, 750);
      o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
      const int cardW = o->Rec_MSN->width();
      o->Rec_Next->label()->setText(QStringLiteral("Concluir"));
      swingNextAround(cardW * 3 / 4);
      o->Anima_Rec_Back->Stop();
      o->Rec_Back->label()->setText(QStringLiteral("Conhecer"));
      o->Rec_Back->setGeometry(cardW / 4 - kChoiceWidth / 2, o->Rec_Back->y(), kChoiceWidth, o->Rec_Back->height());
      return;
    }
    case Adicional:
      // "Concluir": the closing message.
      showStep(Conclusao, true);
      o->centreCard(o->Rec_MSN->width(), o->Rec_MSN->height());
      o->closeBack();
      swingNextAround(o->Rec_MSN->width() / 2);
      return;
    case Conclusao:
      Rec_SairClick();
      return;
    default:
      return;
  }
}

void ExportTutorial::Rec_BackClick() {
  TutorialOverlay *o = m_overlay;
  const int index = stepIndex();
  switch (index) {
    case PDF:
      toFirstStep();
      return;
    case Dados:
    case Resultados:
      showStep(index - 1, true);
      return;
    case Adicional:
      // "Conhecer": the side menu is freed and the pointer shows the way to
      // the setup screen, which takes the tutorial on to the planner.
      showStep(Simular, true);
      o->Rec_Click->setCaption(QStringLiteral("Click aqui!"));
      o->Rec_Click->setArrowRight(false);
      o->Rec_Click->setRadius(15);
      o->pointAt(m_form9->menu()->entry(MenuEntry::ADD), kPointerWidth);
      o->startPointerSwing(4);
      m_form9->menu()->Rec_Sombra->hide();
      o->Anima_Rec_Vai_Volta_Next->Stop();
      o->closeNext();
      o->closeBack();
      return;
    default:
      return;
  }
}

void ExportTutorial::toFirstStep() {
  TutorialOverlay *o = m_overlay;
  o->show();
  m_form9->menu()->Rec_Sombra->show();
  m_form9->menu()->Rec_Sombra->raise();
  showStep(Pagina, true);
  tutorial::openExample(o, 0, 0, 500);
  o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
  o->closeBack();
  o->Rec_Next->label()->setText(QStringLiteral("Próximo"));
  o->Rec_Back->label()->setText(QStringLiteral("Voltar"));
  // Coming back to this screen later ends the tutorial.
  setTag(o->Rec_Sair, 1);
}

void ExportTutorial::resetToFirstStep() {
  // Every run starts from the same look, whatever the last one changed.
  TutorialOverlay *o = m_overlay;
  o->stopAll();
  showStep(Pagina, false);
  o->Rec_Next->label()->setText(QStringLiteral("Próximo"));
  o->Rec_Back->label()->setText(QStringLiteral("Voltar"));
  o->Anima_Rec_Vai_Volta_Next->StartValue = 0;
  o->Anima_Rec_Vai_Volta_Next->StopValue = 5;
  o->Lay_Exemplo1->resize(kExampleWidth, 0);
  o->Rec_Back->resize(0, 35);
  o->Rec_Next->resize(130, 35);
  o->Rec_Next->show();
  o->closePointer();
  o->centreCard(kCardWidth, kCardHeight);
}

void ExportTutorial::Rec_SairClick() {
  tutorial::endEverywhere();
  resetToFirstStep();
  m_overlay->leave();
}

void attachExportTutorial(TForm9 *form9) { new ExportTutorial(form9); }

}  // namespace kov
