#include "help/tutorial_export.h"

#include "app/navigation.h"
#include "app/screen.h"
#include "app/screens.h"

#include <QLabel>

namespace kov {

namespace {

enum Step { Pagina, PDF, Dados, Resultados, Adicional, Conclusao, Simular };

constexpr int kExampleWidth = 355;
constexpr int kExampleHeight = 110;
constexpr int kPointerWidth = 190;
constexpr int kChoiceWidth = 150;  // "Conhecer"
constexpr int kTextPx = 20;
constexpr int kClosingTextPx = 17;

void setPixelSize(QLabel *label, int px) {
  QFont font = label->font();
  font.setPixelSize(px);
  label->setFont(font);
}

ExportTutorial *exportTutorial() {
  const Screen *form9 = screenNamed(QStringLiteral("Form9"));
  return form9 ? form9->findChild<ExportTutorial *>() : nullptr;
}

}  // namespace

QString tutorial::withSupportAddress(const QString &text) {
  return text + QLatin1Char(' ') + QLatin1String(Email_Suporte) + QLatin1Char('.');
}

bool tutorial::exportHandsOver() {
  const ExportTutorial *t = exportTutorial();
  return t && t->currentStep() == Simular;
}

void tutorial::exportHandedOver() {
  if (!exportHandsOver()) return;
  ExportTutorial *t = exportTutorial();
  t->overlay()->stopAll();
  t->steps()->clear();
}

ExportTutorial::ExportTutorial(Screen *form9)
    : ScreenTutorial(form9, QStringLiteral("ExportTutorial"), TutorialOverlay::Options{/*exampleArea*/ true}) {}

void ExportTutorial::build() {
  using namespace tutorial;
  TutorialOverlay *o = m_overlay;
  o->Lay_Exemplo1->setRadius(15);
  m_steps->setRows({
      {QT_TR_NOOP("Página de exportação"),
       QT_TR_NOOP("Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente."),
       Following, Nowhere, QT_TR_NOOP("Próximo"),
       [this, o](Arrival &) {
         o->show();
         m_screen->menu()->Rec_Sombra->show();
         m_screen->menu()->Rec_Sombra->raise();
         tutorial::openExample(o, 0, 0, 500);
         o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
         o->closeBack();
         o->Rec_Back->label()->setText(tr("Voltar"));
         // Coming back to this screen later ends the tutorial.
         setLeft(true);
       }},
      {QT_TR_NOOP("Exportar PDF"),
       QT_TR_NOOP("Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações "
                  "do seu projeto."),
       Following, Preceding, nullptr,
       [this, o](Arrival &a) {
         if (!a.forward) return;
         // Going on from the first step takes back the mark that going back to
         // it set: a dialog of a later step must not end the tutorial.
         setLeft(false);
         const int W = m_screen->width();
         const int H = m_screen->height();
         const int cardW = o->Rec_MSN->width();
         const int cardX = qBound(0, W / 4 + cardW / 2, qMax(0, o->width() - cardW));
         o->moveCard(cardX, o->Rec_MSN->y());
         const int exampleX = qMax(8, qMin(W / 4 - kExampleWidth / 2 - 60, cardX - kExampleWidth - 16));
         o->Lay_Exemplo1->move(exampleX, qMax(8, H / 2 - 55 - 20));
         o->Lay_Exemplo1->raise();
         tutorial::openExample(o, kExampleHeight, 0, 750);
         o->openBack();
       }},
      {QT_TR_NOOP("Exportar dados"),
       QT_TR_NOOP("Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa "
                  "importá-los posteriormente.")},
      {QT_TR_NOOP("Exportar resultados"),
       QT_TR_NOOP("Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio "
                  "material de análise."),
       Following, Preceding},
      // "Próximo" reads "Concluir", "Voltar" reads "Conhecer".
      {QT_TR_NOOP("Ferramenta adicional"),
       QT_TR_NOOP("O software conta com uma ferramenta adicional. Para conhecê-la, basta ir à página de cadastro de "
                  "dados."),
       Following, Simular, QT_TR_NOOP("Concluir"),
       [this, o](Arrival &) {
         tutorial::openExample(o, 0, 0, 750);
         o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
         const int cardW = o->Rec_MSN->width();
         swingNextAround(cardW * 3 / 4);
         o->Anima_Rec_Back->Stop();
         o->Rec_Back->label()->setText(tr("Conhecer"));
         o->Rec_Back->setGeometry(cardW / 4 - kChoiceWidth / 2, o->Rec_Back->y(), kChoiceWidth,
                                  o->Rec_Back->height());
       }},
      {QT_TR_NOOP("Conclusão"),
       QT_TR_NOOP("Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais "
                  "dúvidas, utilize os guias na página de ajuda ou mande um e-mail para"),
       Ends, Nowhere, nullptr,
       [this, o](Arrival &) {
         o->centreCard(o->Rec_MSN->width(), o->Rec_MSN->height());
         o->closeBack();
         swingNextAround(o->Rec_MSN->width() / 2);
       }},
      // "Conhecer": the side menu is freed and the pointer shows the way to the
      // setup screen, which takes the tutorial on to the planner.
      TutorialStep{QT_TR_NOOP("Simular teste de campo"),
       QT_TR_NOOP("No canto superior direito, clique no botão \"simular agora\" para conhecer a ferramenta de "
                  "simulação do teste de campo."),
       Nowhere, Nowhere, nullptr,
       [this, o](Arrival &) {
         const TutorialStep &row = m_steps->row(m_steps->current());
         o->Rec_Click->setCaption(m_steps->captionOf(m_steps->current()));
         o->Rec_Click->setArrowRight(false);
         o->Rec_Click->setRadius(15);
         o->pointAt(row.target, row.pointerWidth);
         o->startPointerSwing(4);
         m_screen->menu()->Rec_Sombra->hide();
         o->Anima_Rec_Vai_Volta_Next->Stop();
         o->closeNext();
         o->closeBack();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::ADD), QT_TR_NOOP("Click aqui!"), kPointerWidth),
  });
  m_steps->textFor = [this](int index) {
    const QString text = m_steps->translated(m_steps->row(index).text);
    return index == Conclusao ? tutorial::withSupportAddress(text) : text;
  };

  // The banners as the screen shows them; the two CSV banners save as the
  // screen's own do, by clicking them.
  const struct {
    SvgImage **image;
    const char *name;
    SvgImage *original;
  } banners[] = {{&Image5, "Image5", part<SvgImage>(m_screen, "Image2")},
                 {&Image6, "Image6", part<SvgImage>(m_screen, "Image3")},
                 {&Image7, "Image7", part<SvgImage>(m_screen, "Image4")}};
  for (const auto &b : banners) {
    *b.image = new SvgImage(b.original->resource(), o->Lay_Exemplo1, QLatin1String(b.name));
    (*b.image)->setGeometry((kExampleWidth - 338) / 2, 5, 338, 100);
    (*b.image)->hide();
  }
  Image5->setHitTestEnabled(false);
  for (SvgImage *banner : {Image6, Image7}) {
    banner->setClickable(true);
    banner->setFocusPolicy(Qt::TabFocus);  // as the card's buttons
  }
  connect(Image6, &SvgImage::clicked, banners[1].original, &SvgImage::click);
  connect(Image7, &SvgImage::clicked, banners[2].original, &SvgImage::click);
  // Every step: the closing message in a smaller size, the banner of its export.
  connect(m_steps, &TutorialEngine::shown, this, [this](int index) {
    setPixelSize(m_overlay->Lab_Informs, index == Conclusao ? kClosingTextPx : kTextPx);
    const QList<SvgImage *> images = {Image5, Image6, Image7};
    for (int i = 0; i < images.size(); ++i) images[i]->setVisible(i == index - PDF);
  });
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

// The example area and the card stand side by side only beside a collapsed menu.
void ExportTutorial::arrive() { collapseMenu(); }

void ExportTutorial::resetLook() {
  // Every run starts from the same look, whatever the last one changed.
  TutorialOverlay *o = m_overlay;
  o->Rec_Back->label()->setText(tr("Voltar"));
  o->Anima_Rec_Vai_Volta_Next->StartValue = 0;
  o->Anima_Rec_Vai_Volta_Next->StopValue = 5;
  o->Lay_Exemplo1->resize(kExampleWidth, 0);
  o->Rec_Back->resize(0, 35);
  o->Rec_Next->resize(130, 35);
  o->Rec_Next->show();
  o->closePointer();
}

void attachExportTutorial(Screen *form9) { new ExportTutorial(form9); }

}  // namespace kov
