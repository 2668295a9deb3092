/*
 * Runs the simulation screen: it draws the project, alone or with up to two imported layers, and
 * shows the CV and mean mass at the three typed widths. For a drawing, the texts pass through
 * readInputs into drawLayers, which hands the result to the canvas; the CV box is refreshed
 * separately as the texts change. The pass fields decide how many layers a general redraw
 * includes, while the layers object holds the data and colours. Tags on the animations record
 * whether a panel or picker is open, and handlers read them to choose a direction.
 */
#include "simulation/form8.h"

#include "core/analysis/application_rate.h"
#include "app/workflow.h"
#include "app/animation.h"
#include "app/colors.h"
#include "core/app/data_folder.h"
#include "app/decimal_field.h"
#include "app/document_fields.h"
#include "app/edit_styles.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "core/app/image_file.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "core/app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "core/app/test_document.h"
#include "simulation/color_panel.h"
#include "core/simulation/layer_file.h"
#include "core/simulation/live_cv.h"
#include "core/simulation/simulation_inputs.h"
#include "simulation/simulation_canvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::simulation)
};

constexpr int kPanelHeight = 257;
constexpr int kPanelCollapsed = 65;
constexpr int kLayerPanelWidth = 138;
constexpr int kLegendWidth = 136;
constexpr int kLegendHeight = 75;
// The update button in the picker ends at 111 + 28 = 139, so 145 leaves the same margin of 6 as at
// the top.
constexpr int kPickerHeight = 145;
constexpr int kAnimationMs = 500;
// Layer count given to drawLayers for the project view on its own scale; 0 is
// the project alone on the shared scale of the layers.
constexpr int kProjectOwnScale = -1;

QLineEdit *makeEdit(QWidget *parent, const QString &name, const QString &text, const QString &prompt) {
  auto *edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setPlaceholderText(prompt);
  edit->setFont(fonts::ui(15));
  edit->setAlignment(Qt::AlignCenter);
  edit->setMinimumHeight(38);
  applyEditStyle(edit, EditStyle::Kov);
  return edit;
}

// A navy button with a white centred caption that darkens under the pointer.
RoundedRect *makeButton(QWidget *parent, const QString &name, QLabel **label, const QString &labelName,
                        const QString &text) {
  RoundedRect *button =
      makeCaptionButton(parent, name, labelName, text, fonts::ui(15, true), 10, QMargins(4, 2, 4, 2), label);
  setHoverFill(button, colors::VeryDarkBlue);
  return button;
}

// The picture inside is named after the button: Circle3 holds Circle3_Imagem.
RoundedRect *makeCircle(QWidget *parent, const QString &name, const QString &icon, quint32 fill,
                        const QString &hint) {
  RoundedRect *circle = makeIconButton(parent, name, icon, fill, 17, QSize(34, 34), QRect(6, 6, 22, 22),
                                       name + QStringLiteral("_Imagem"));
  circle->setToolTip(hint);
  return circle;
}

}  // namespace

TForm8::TForm8(QWidget *parent)
    : Screen(QStringLiteral("Form8"), MenuEntry::Simula, parent, ExtraButton::Simular) {
  Layout1 = content();
  auto *column = new QVBoxLayout(Layout1);
  column->setContentsMargins(15, 10, 15, 10);
  column->setSpacing(8);
  buildTopPanel();
  buildDrawingArea();
  column->addWidget(Layout2);
  // With stretch 1 the drawing area takes the height that the top panel gives up when it
  // collapses.
  column->addWidget(Layout3, 1);
  layers.resetColours();
}

// Two animations work on this panel: Float_Esconde_Ajustes changes its fixed height and
// FloatAnimation1 the width of Rectangle8. For that reason Rectangle8 and Rectangle11 sit in
// Layout5 without a layout object, which would fight the animated width.
void TForm8::buildTopPanel() {
  Layout2 = new QWidget(content());
  Layout2->setObjectName(QStringLiteral("Layout2"));
  Layout2->setFixedHeight(kPanelHeight);
  auto *outer = new QVBoxLayout(Layout2);
  outer->setContentsMargins(0, 0, 0, 0);
  const FramedCard framed = makeFramedCard(Layout2, QStringLiteral("Rectangle1"), QStringLiteral("Rectangle10"));
  Rectangle1 = framed.frame;
  Rectangle10 = framed.card;
  outer->addWidget(Rectangle1);

  auto *inner = new QVBoxLayout(Rectangle10);
  inner->setContentsMargins(12, 6, 12, 8);
  inner->setSpacing(6);

  // Title row: the flag, the title and the circular buttons at the right end.
  Layout6 = new QWidget(Rectangle10);
  Layout6->setObjectName(QStringLiteral("Layout6"));
  Layout6->setFixedHeight(40);
  auto *titleRow = new QHBoxLayout(Layout6);
  titleRow->setContentsMargins(0, 0, 0, 0);
  titleRow->setSpacing(8);
  Img_Bandeira = new SvgImage(QStringLiteral(":/simulation/bandeira.svg"), Layout6, QStringLiteral("Img_Bandeira"));
  Img_Bandeira->setFixedSize(32, 32);
  Img_Bandeira->setClickable(true);
  Img_Bandeira->setCursor(Qt::WhatsThisCursor);
  Img_Bandeira->setAccessibleName(tr("Mostrar ou ocultar o ajuste de simulação"));
  Label8 = makeLabel(Layout6, QStringLiteral("Label8"), tr("Ajuste de Simulação"), fonts::ui(20, true),
                     colors::argb(colors::DarkBlue));
  Circle3 = makeCircle(Layout6, QStringLiteral("Circle3"), QStringLiteral(":/simulation/linha_media.svg"),
                       colors::Silver, tr("Linha média"));
  Circle1 = makeCircle(Layout6, QStringLiteral("Circle1"), QStringLiteral(":/simulation/importar1.svg"),
                       colors::Navy, tr("Importar 1° sobreposição"));
  Circle4 = makeCircle(Layout6, QStringLiteral("Circle4"), QStringLiteral(":/simulation/importar2.svg"),
                       colors::Navy, tr("Importar 2° sobreposição"));
  Circle5 = makeCircle(Layout6, QStringLiteral("Circle5"), QStringLiteral(":/simulation/camadas.svg"),
                       colors::Silver, tr("Importar 1° sobreposição"));
  Circle2 = makeCircle(Layout6, QStringLiteral("Circle2"), QStringLiteral(":/simulation/salvar.svg"),
                       colors::Navy, tr("Downloand da simulação"));
  // The import buttons belong to the layer panel: FloatAnimation1Finish shows and hides them
  // together with Rectangle11.
  Circle1->hide();
  Circle4->hide();
  titleRow->addWidget(Img_Bandeira);
  titleRow->addWidget(Label8);
  titleRow->addStretch(1);
  for (RoundedRect *c : {Circle3, Circle1, Circle4, Circle5, Circle2}) titleRow->addWidget(c);
  inner->addWidget(Layout6);

  // Best widths found by the analysis.
  Layout4 = new QWidget(Rectangle10);
  Layout4->setObjectName(QStringLiteral("Layout4"));
  Layout4->setFixedHeight(28);
  auto *bestRow = new QHBoxLayout(Layout4);
  bestRow->setContentsMargins(4, 0, 4, 0);
  const QString bestTexts[] = {tr("Largura A. Direito: "), tr("Largura A. Esquerdo: "), tr("Largura Contínuo: ")};
  QLabel **bestLabels[] = {&Label1, &Label2, &Label3};
  for (int i = 0; i < 3; ++i) {
    *bestLabels[i] = makeLabel(Layout4, QStringLiteral("Label%1").arg(i + 1), bestTexts[i], fonts::ui(15),
                               colors::argb(colors::DarkBlue));
    // Each a third of the row while that holds its text; in a narrow window
    // (the menu open) a longer one takes from the others before it is cut.
    (*bestLabels[i])->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    bestRow->addWidget(*bestLabels[i], 1);
  }
  inner->addWidget(Layout4);
  // The font size of the three lines depends on the row's real width, so eventFilter fits them
  // again when the row is resized or shown.
  Layout4->installEventFilter(this);

  // Width fields with the simulate button, and the layer panel at the right.
  Layout5 = new QWidget(Rectangle10);
  Layout5->setObjectName(QStringLiteral("Layout5"));
  // The resize of this row is what calls layoutPanelRow; without the filter its two panels would
  // keep their old geometry when the window changes.
  Layout5->installEventFilter(this);
  inner->addWidget(Layout5, 1);

  Rectangle8 = makeFramedPanel(Layout5, QStringLiteral("Rectangle8"), 1.5, 12);
  auto *fields = new QGridLayout(Rectangle8);
  fields->setContentsMargins(10, 4, 10, 8);
  fields->setHorizontalSpacing(10);
  fields->setVerticalSpacing(3);
  // Spare height goes above and below, so the captions stay next to their
  // fields. The button stands above the fields, as the tutorial says.
  fields->setRowStretch(0, 1);
  fields->setRowStretch(4, 1);
  const QString captions[] = {tr("A. Direito (m)"), tr("A. Esquerdo (m)"), tr("Contínuo (m)")};
  QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3};
  for (int i = 0; i < 3; ++i) {
    QLabel *caption = makeLabel(Rectangle8, QStringLiteral("Legenda_Edit%1").arg(i + 1), captions[i], fonts::ui(12),
                                colors::argb(colors::Slate), Qt::AlignHCenter | Qt::AlignBottom);
    QLineEdit *edit = makeEdit(Rectangle8, QStringLiteral("Edit%1").arg(i + 1), QStringLiteral("11"), QString());
    *edits[i] = edit;
    // Row 1 is left free for the button, which is added after the loop and spans the three
    // columns.
    fields->addWidget(caption, 2, i);
    fields->addWidget(edit, 3, i);
    attachDecimalSeparatorRule(edit);
    // The CV box follows the text while it is typed; the drawing waits for the simulate button or
    // another redraw.
    connect(edit, &QLineEdit::textChanged, this, [this] { updateSimulatedCv(); });
    // The fields show the document's simulation widths and change them.
    bindToDocument(edit, i == 0 ? TestField::WidthAD : i == 1 ? TestField::WidthAE : TestField::WidthC);
  }
  // The parts are flags and one change may carry both, hence two separate tests.
  connect(&document(), &TestDocument::changed, this, [this](TestDocument::Parts parts) {
    if (parts & TestDocument::Selection) showBestWidths();
    if (parts & TestDocument::Sheet) updateSimulatedCv();  // the tray's length makes the means rates
  });
  Rectangle9 = makeButton(Rectangle8, QStringLiteral("Rectangle9"), &Label4, QStringLiteral("Label4"),
                          tr("Simular Projeto"));
  Rectangle9->setMinimumHeight(40);
  fields->addWidget(Rectangle9, 1, 0, 1, 3);
  // Tab reads the panel as it stands: the button, then the fields below it.
  setTabOrder(Rectangle9, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);

  Rectangle11 = makeFramedPanel(Layout5, QStringLiteral("Rectangle11"), 1.5, 12);
  auto *layerBox = new QVBoxLayout(Rectangle11);
  layerBox->setContentsMargins(6, 6, 6, 6);
  layerBox->setSpacing(5);
  Rectangle12 = makeButton(Rectangle11, QStringLiteral("Rectangle12"), &Label5, QStringLiteral("Label5"),
                           tr("Sobreposição"));
  Rectangle12->setMinimumHeight(30);
  Edit_Pas1 = makeEdit(Rectangle11, QStringLiteral("Edit_Pas1"), QString(), tr("1° N° de Passadas"));
  Edit_Pas2 = makeEdit(Rectangle11, QStringLiteral("Edit_Pas2"), QString(), tr("2° N° de Passadas "));
  for (QLineEdit *e : {Edit_Pas1, Edit_Pas2}) e->setFont(fonts::ui(13));
  layerBox->addWidget(Rectangle12);
  layerBox->addWidget(Edit_Pas1);
  layerBox->addWidget(Edit_Pas2);
  Rectangle11->hide();

  // Each animated value goes through setRectangle8Width into layoutPanelRow, so a resize during
  // the run uses the current animated width as well.
  FloatAnimation1 = new FloatAnimation(this, QStringLiteral("FloatAnimation1"),
                                       [this](double w) { setRectangle8Width(w); });
  FloatAnimation1->DurationMs = kAnimationMs;
  FloatAnimation1->Curve = QEasingCurve::InOutCubic;
  Float_Esconde_Ajustes = new FloatAnimation(this, QStringLiteral("Float_Esconde_Ajustes"),
                                             [this](double h) { Layout2->setFixedHeight(int(std::lround(h))); });
  Float_Esconde_Ajustes->DurationMs = kAnimationMs;
  Float_Esconde_Ajustes->Curve = QEasingCurve::InOutCirc;

  // This button and Rectangle12 run the same handler: which layers are drawn follows from the pass
  // fields, not from the button pressed.
  connect(Rectangle9, &RoundedRect::clicked, this, [this] { runGuarded([this] { simulateClick(); }); });
  connect(Rectangle12, &RoundedRect::clicked, this, [this] { runGuarded([this] { simulateClick(); }); });
  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  connect(Circle3, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle3Click(); }); });
  connect(Circle4, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle4Click(); }); });
  connect(Circle5, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle5Click(); }); });
  connect(FloatAnimation1, &FloatAnimation::Finish, this, &TForm8::FloatAnimation1Finish);
  connect(Img_Bandeira, &SvgImage::clicked, this, &TForm8::Img_BandeiraClick);
  // Img_BandeiraClick sets the tag to the target state before it starts the run, so 0 here means
  // that the panel has just opened. Its rows come back now that there is room for them; after a
  // collapse they stay hidden.
  connect(Float_Esconde_Ajustes, &FloatAnimation::Finish, this, [this] {
    if (Float_Esconde_Ajustes->Tag == 0) {
      Layout4->show();
      Layout5->show();
    }
  });
}

// The legend, the CV box and the pickers are children of the canvas itself, not of its viewport,
// so they float over the drawing and stay put while it scrolls. placeOverlays gives them their
// positions.
void TForm8::buildDrawingArea() {
  Layout3 = new QWidget(content());
  Layout3->setObjectName(QStringLiteral("Layout3"));
  auto *box = new QVBoxLayout(Layout3);
  box->setContentsMargins(0, 0, 0, 0);
  VertScrollBox1 = new SimulationCanvas(Layout3);
  // A bar that is permanently there keeps the viewport width the same whether the drawing is short
  // or tall. If it came and went, the width would change and onCanvasResized would draw again.
  VertScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->addWidget(VertScrollBox1);

  // Legend at the top right of the drawing area.
  Rectangle13 = makeFramedPanel(VertScrollBox1, QStringLiteral("Rectangle13"), 1, 8);
  Rectangle13->resize(kLegendWidth, kLegendHeight);
  const quint32 fills[] = {SimulationLayers::kInitialProject, SimulationLayers::kInitialLayer1,
                           SimulationLayers::kInitialLayer2};
  const QString texts[] = {tr("Projeto Atual"), tr("Nome 1"), tr("Nome 2")};
  const QString labelNames[] = {QStringLiteral("Label_Projeto"), QStringLiteral("Label7"), QStringLiteral("Label9")};
  const QString swatchNames[] = {tr("Cor do projeto atual"), tr("Cor da primeira sobreposição"),
                                 tr("Cor da segunda sobreposição")};
  RoundedRect **swatches[] = {&Rectangle14, &Rectangle15, &Rectangle16};
  QLabel **labels[] = {&Label_Projeto, &Label7, &Label9};
  for (int i = 0; i < 3; ++i) {
    RoundedRect *sw = makeClickable(Rectangle13, QStringLiteral("Rectangle%1").arg(14 + i), fills[i], 3);
    // The lines of the legend are 22 apart: the third swatch starts at y = 8 + 2 × 22 = 52 and
    // ends at 68, within the legend's height of 75.
    sw->setGeometry(8, 8 + i * 22, 16, 16);
    sw->setAccessibleName(swatchNames[i]);
    *swatches[i] = sw;
    QLabel *label = makeLabel(Rectangle13, labelNames[i], texts[i], fonts::ui(13), colors::argb(colors::Ink));
    label->setGeometry(30, 6 + i * 22, kLegendWidth - 36, 20);
    *labels[i] = label;
    connect(sw, &RoundedRect::clicked, this, [this, i] { swatchClick(i); });
  }
  Rectangle13->hide();

  // The simulated CVs at the top left, opposite the legend.
  Rec_CV_Simulado = makeFramedPanel(VertScrollBox1, QStringLiteral("Rec_CV_Simulado"), 1, 8);
  auto *cvBox = new QVBoxLayout(Rec_CV_Simulado);
  cvBox->setContentsMargins(8, 5, 8, 6);
  cvBox->setSpacing(3);
  Lab_CV_Titulo = makeLabel(Rec_CV_Simulado, QStringLiteral("Lab_CV_Titulo"),
                            tr("CV na largura simulada"), fonts::ui(12, true),
                            colors::argb(colors::DarkBlue));
  cvBox->addWidget(Lab_CV_Titulo);
  QLabel **cvLabels[] = {&Lab_CV_Simulado1, &Lab_CV_Simulado2, &Lab_CV_Simulado3};
  for (int i = 0; i < 3; ++i) {
    *cvLabels[i] = makeLabel(Rec_CV_Simulado, QStringLiteral("Lab_CV_Simulado%1").arg(i + 1), QString(),
                             fonts::ui(12), colors::argb(colors::Ink));
    cvBox->addWidget(*cvLabels[i]);
  }
  Rec_CV_Simulado->setToolTip(tr("CV e massa média sobreposta por coletor de cada sistema, na largura "
                                 "digitada no painel"));

  // Colour pickers below the legend.
  RoundedRect **pickers[] = {&Rectangle17, &Rectangle18, &Rectangle19};
  ColorPanel **panels[] = {&ColorPanel1, &ColorPanel2, &ColorPanel3};
  RoundedRect **updates[] = {&Rectangle20, &Rectangle21, &Rectangle22};
  FloatAnimation **animations[] = {&FloatAnimation2, &FloatAnimation3, &FloatAnimation4};
  for (int i = 0; i < 3; ++i) {
    RoundedRect *p = makeFramedPanel(VertScrollBox1, QStringLiteral("Rectangle%1").arg(17 + i), 1, 8);
    // Starts at height 0, the start value of its animation, which grows it to kPickerHeight
    // through setPickerHeight.
    p->resize(kLegendWidth, 0);
    p->hide();
    *pickers[i] = p;
    auto *panel = new ColorPanel(p, QStringLiteral("ColorPanel%1").arg(i + 1));
    panel->setGeometry(6, 6, kLegendWidth - 12, 100);
    // Done before colorChanged is connected below; the swatch was already made with this colour.
    panel->setColor(QColor::fromRgba(fills[i]));
    *panels[i] = panel;
    RoundedRect *button = makeButton(p, QStringLiteral("Rectangle%1").arg(20 + i), nullptr,
                                     QStringLiteral("Label_Atualizar%1").arg(i + 1), tr("Atualizar"));
    button->setGeometry(6, 111, kLegendWidth - 12, 28);
    *updates[i] = button;
    auto *anim = new FloatAnimation(this, QStringLiteral("FloatAnimation%1").arg(2 + i),
                                    [this, i](double h) { setPickerHeight(i, h); });
    anim->StartValue = 0;
    anim->StopValue = kPickerHeight;
    anim->DurationMs = kAnimationMs;
    anim->Curve = QEasingCurve::InOutCirc;
    *animations[i] = anim;
    // Tag 1 marks a picker that has opened fully, and a click on its swatch then closes it. A
    // click while it is still growing finds 0 and plays the opening again.
    connect(anim, &FloatAnimation::Finish, this, [anim] { anim->Tag = 1; });
    RoundedRect *sw = swatch(i);
    // The swatch previews the colour during the choice. The drawing does not change until a redraw
    // uses the colour stored in layers.
    connect(panel, &ColorPanel::colorChanged, this, [sw](const QColor &c) { sw->setFill(c); });
  }
  // This colour is stored as soon as the mouse is let go, so the next layered redraw is handed it;
  // the other two are stored when their update button is clicked.
  connect(ColorPanel3, &ColorPanel::released, this, [this] { layers.Cor_Camada2 = ColorPanel3->argb(); });
  connect(Rectangle20, &RoundedRect::clicked, this, [this] { runGuarded([this] { Rectangle20Click(); }); });
  connect(Rectangle21, &RoundedRect::clicked, this, [this] { runGuarded([this] { Rectangle21Click(); }); });
  connect(Rectangle22, &RoundedRect::clicked, this, [this] { runGuarded([this] { Rectangle22Click(); }); });
  connect(VertScrollBox1, &SimulationCanvas::pressed, this, &TForm8::VertScrollBox1Click);
  connect(VertScrollBox1, &SimulationCanvas::viewChanged, this, &TForm8::onCanvasResized);
}

// --- inputs and drawing ------------------------------------------------------

std::optional<SimulationInputs> TForm8::readInputs(bool notify) {
  // Gathers the canvas measures, the mean line switch and the typed widths, and returns nothing
  // when they give a notice. With notify false the failure stays silent, which suits redraws the
  // user did not ask for, such as one after a resize.
  SimulationInputs in;
  in.boxWidth = VertScrollBox1->contentWidth();
  in.meanLines = tagOf(Circle3) == 1;
  in.sizes = VertScrollBox1->controlSizes();
  // The test as analysed: a setup edited since then is not the profile's.
  const QString notice = readSimulationInputs(currentAnalysis(), {Edit1->text(), Edit2->text(), Edit3->text()}, in);
  if (!notice.isEmpty()) {
    if (notify) raiseNotice(notice);
    return std::nullopt;
  }
  return in;
}

std::vector<double> TForm8::projectValues(const SimulationInputs &in) const {
  return profileValues(currentAnalysis().profile, in.n);
}

// The common path of the redraws. If the inputs cannot be read, it returns before touching the
// canvas, so the former drawing and m_drawn stay as they were and still match each other.
void TForm8::drawLayers(int layerCount, bool notify) {
  const std::optional<SimulationInputs> in = readInputs(notify);
  if (!in) return;
  const std::vector<double> values = projectValues(*in);
  // Keeps the inputs of the drawing on display, so that wholePicture tags a picture with the
  // widths that were drawn and not with what was typed since. A drawing with n at 0 leaves nothing
  // to tag.
  m_drawn = in->n > 0 ? in : std::nullopt;
  // The kov:: prefix is needed: inside the class the plain name finds the member Desenhar_Projeto,
  // which takes no inputs and would hide the free function.
  VertScrollBox1->showDrawing(layerCount == kProjectOwnScale ? kov::Desenhar_Projeto(*in, values)
                                                             : drawLayered(*in, values, layers, layerCount));
}

// These four set the layer count themselves, whatever the pass fields hold; drawLayersOrProject is
// the way in for a count taken from the fields.
void TForm8::Desenhar_Projeto() { drawLayers(kProjectOwnScale); }
void TForm8::Desenhar_Projeto_Escala() { drawLayers(0); }
void TForm8::Desenhar_Camada1() { drawLayers(1); }
void TForm8::Desenhar_Camada2() { drawLayers(2); }

// A layer is in use while its pass field holds text.
int TForm8::simulateLayerCount() const {
  // Layer 2's field decides first, even without layer 1's.
  if (!Edit_Pas2->text().isEmpty()) return 2;
  return Edit_Pas1->text().isEmpty() ? 0 : 1;
}

// The count for activation and resize. With text in Edit_Pas2 alone it gives 0 where
// simulateLayerCount gives 2; with both fields filled, both give 2.
int TForm8::activationLayerCount() const {
  // Layer 1's field decides; layer 2 joins only with it.
  if (Edit_Pas1->text().isEmpty()) return 0;
  return Edit_Pas2->text().isEmpty() ? 1 : 2;
}

void TForm8::drawLayersOrProject(int layerCount, bool notify) {
  // A count of 0 becomes kProjectOwnScale here, so with no layer in use the project is scaled by
  // itself. A caller that wants the shared scale without layers has to call drawLayers directly.
  drawLayers(layerCount > 0 ? layerCount : kProjectOwnScale, notify);
}

void TForm8::simulateClick() { drawLayersOrProject(simulateLayerCount(), true); }

// --- screen events -------------------------------------------------------------

void TForm8::FormActivate() {
  for (QLineEdit *e : {Edit1, Edit2, Edit3}) applyEditStyle(e, EditStyle::Kov);
  // From now on onCanvasResized may redraw. Before the first activation it places the overlays and
  // leaves the drawing alone.
  setTag(this, 1);
  // Stored before the drawing is made, so a view change that follows at the same width does not
  // draw it a second time.
  m_lastCanvasWidth = VertScrollBox1->viewport()->width();
  placeOverlays();
  updateSimulatedCv();
  drawLayersOrProject(activationLayerCount(), true);
}

// Overlays hang on the right edge and are placed again on every call, even if the width is the
// same. The redraw is silent, so resizing the window over an unfinished number raises no row of
// notices.
void TForm8::onCanvasResized() {
  placeOverlays();
  const int width = VertScrollBox1->viewport()->width();
  if (width == m_lastCanvasWidth) return;  // the drawing depends on the width only
  m_lastCanvasWidth = width;
  if (tagOf(this) == 1) drawLayersOrProject(activationLayerCount(), false);
}

// Two entries are handled here and the others go to the base class: Simular acts on this screen,
// and EXP must save the picture before the screen changes.
void TForm8::menuEntryClicked(MenuEntry entry) {
  if (entry == MenuEntry::Simular) {
    runGuarded([this] { simulateClick(); });
    return;
  }
  if (entry == MenuEntry::EXP) {
    runGuarded([this] { Rec_EXPClick(); });
    return;
  }
  Screen::menuEntryClicked(entry);
}

// Reacts to the events without consuming them. Show matters for Layout4 because fitBestWidthLines
// returns early while the row is hidden, so texts that changed in the meantime are fitted at this
// point.
bool TForm8::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Layout5 && event->type() == QEvent::Resize) layoutPanelRow();
  if (watched == Layout4 && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) fitBestWidthLines();
  return Screen::eventFilter(watched, event);
}

void TForm8::keyPressEvent(QKeyEvent *event) {
  // Escape closes an open colour picker and gives the focus back to its swatch.
  if (event->key() == Qt::Key_Escape) {
    for (int source = 0; source < 3; ++source) {
      // isHidden asks for the picker's own state. Closing the first open one is enough, as
      // swatchClick closes the other two; with none open, Escape goes on to the base class.
      if (picker(source)->isHidden()) continue;
      closePicker(source);
      swatch(source)->setFocus(Qt::OtherFocusReason);
      event->accept();
      return;
    }
  }
  Screen::keyPressEvent(event);
}

void TForm8::layoutPanelRow() {
  const int w = Layout5->width();
  const int h = Layout5->height();
  Rectangle11->setGeometry(w - kLayerPanelWidth, 0, kLayerPanelWidth, h);
  double width = m_rect8Width;
  // A negative m_rect8Width means that no animation is running, and the tag gives the resting
  // width. In a row 800 wide Rectangle8 takes 800 with the layer panel closed and 800 − 138 − 10 =
  // 652 with it open.
  if (width < 0) width = FloatAnimation1->Tag == 1 ? w - kLayerPanelWidth - 10 : w;
  // In a very narrow row the subtraction can fall below zero, so the width is held at 0 or more.
  Rectangle8->setGeometry(0, 0, std::max(0, int(std::lround(width))), h);
}

void TForm8::setRectangle8Width(double width) {
  m_rect8Width = width;
  layoutPanelRow();
}

void TForm8::showBestWidths() {
  const Analysis &analysis = currentAnalysis();
  // Until results are made the labels stay as they are.
  if (analysis.isEmpty()) return;
  QLabel *labels[] = {Label1, Label2, Label3};
  for (Pattern p : kPatterns) {
    // The label is found by the pattern's index, so the order in which kPatterns lists the
    // patterns does not matter. With a limit error just the beginning of the label is shown,
    // without a selected width.
    const int i = patternIndex(p);
    labels[i]->setText(analysis.limitError ? bestWidthLabelStart(p) : analysis.selection.labels[i]);
  }
  fitBestWidthLines();
}

void TForm8::fitBestWidthLines() {
  // The three lines at the screen's size, or smaller when the row cannot
  // hold them whole at it: a width must never be cut off.
  if (!Layout4->isVisible()) return;  // fitted when shown, at its width then
  QLabel *lines[] = {Label1, Label2, Label3};
  const QMargins margins = Layout4->layout()->contentsMargins();
  // Three lines in a row have two gaps between them, hence twice the spacing.
  const int room = Layout4->width() - margins.left() - margins.right() - 2 * Layout4->layout()->spacing();
  int pixels = 15;
  // Measures the joined width of the lines at 15, 14, 13 and 12 pixels and stops at the first size
  // that fits. If none does, the loop ends at 11, the smallest size used.
  for (; pixels > 11; --pixels) {
    const QFontMetrics metrics(fonts::ui(pixels));
    int needed = 0;
    for (QLabel *line : lines) needed += metrics.horizontalAdvance(line->text());
    if (needed <= room) break;
  }
  // Lines that already have the size are left alone: a new font makes the layout recompute, which
  // could lead back here through another resize.
  for (QLabel *line : lines)
    if (line->font().pixelSize() != pixels) line->setFont(fonts::ui(pixels));
}

void TForm8::updateSimulatedCv() {
  const Analysis &analysis = currentAnalysis();
  const int trayWidth = analysedTrayWidth(analysis);
  double widths[3];
  QLineEdit *edits[] = {Edit1, Edit2, Edit3};
  // Text that is no number goes on as NaN instead of ending the method, so the three lines are
  // rewritten in any case and no older figure stays beside a new text.
  for (int i = 0; i < 3; ++i) widths[i] = parseUserNumber(edits[i]->text()).value_or(NAN);
  const SimulatedCvs cvs = analysis.isEmpty()
                               ? SimulatedCvs()
                               : simulatedCvs(analysis.profile, analysis.trays, trayWidth, widths[0], widths[1],
                                              widths[2]);
  const std::optional<SimulatedCv> *figures[] = {&cvs.direito, &cvs.esquerdo, &cvs.continuo};
  const QString patterns[] = {tr("Alternado Direito"), tr("Alternado Esquerdo"), tr("Contínuo")};
  QLabel *labels[] = {Lab_CV_Simulado1, Lab_CV_Simulado2, Lab_CV_Simulado3};
  // With the tray's length on the record sheet, the mean is a rate as well.
  const std::optional<double> area = trayAreaOf(analysis, document().file().sheet);
  for (int i = 0; i < 3; ++i) {
    const std::optional<SimulatedCv> &f = *figures[i];
    // The CV as the results table writes it; a window of zeros has none.
    const QString cv = f && !std::isnan(f->cv) ? formatGeneral(f->cv) + QStringLiteral(" %") : QStringLiteral("—");
    const QString mean = f ? massHint(f->mean) : QStringLiteral("—");
    // The rate needs a value for this pattern, a known tray area and a finite mean. If one is
    // missing the text simply ends after the mass, because %4 is then empty.
    const QString rate = f && area && std::isfinite(f->mean)
                             ? QStringLiteral(", %1 kg/ha").arg(formatGeneral(roundTo(rateOf(f->mean, *area), 2)))
                             : QString();
    // The mean of the overlapped window the CV is taken over: the mass a
    // tray of the field gets at this width.
    labels[i]->setText(
        tr("%1: CV %2\nmédia sobreposta %3 por coletor%4").arg(patterns[i], cv, mean, rate));
    labels[i]->setAccessibleName(tr("CV simulado, %1").arg(patterns[i]));
    labels[i]->setAccessibleDescription(
        f ? tr("%1 na largura de %2 m: CV de %3 e massa média sobreposta de %4 por coletor%5.")
                .arg(patterns[i], edits[i]->text(), cv, mean, rate)
          : tr("%1: sem valor para a largura digitada.").arg(patterns[i]));
  }
  // The box is not managed by a layout, so it has to be fitted to its new texts here.
  Rec_CV_Simulado->adjustSize();
}

void TForm8::placeOverlays() {
  // Below the drawing's title, clear of it whatever the width of the area.
  Rec_CV_Simulado->move(12, 36);
  // In a viewport 1000 wide x = 1000 − 136 − 12 = 852, and the pickers start at y = 10 + 75 + 6 =
  // 91, just below the legend. The three share this place because swatchClick leaves at most one
  // of them open.
  const int x = VertScrollBox1->viewport()->width() - kLegendWidth - 12;
  Rectangle13->move(x, 10);
  for (int i = 0; i < 3; ++i) picker(i)->move(x, 10 + kLegendHeight + 6);
}

// --- layers ----------------------------------------------------------------------

void TForm8::Importar_Camada(int layer) {
  // The import passes four gates in order: readable inputs, a valid pass count, a chosen file and
  // an accepted file. Stopping at one of them leaves the drawing and the legend as they are.
  const std::optional<SimulationInputs> in = readInputs(true);
  if (!in) return;
  QLineEdit *passField = layer == 1 ? Edit_Pas1 : Edit_Pas2;
  // Read before startLayerImport, which is handed the layers and may change this value; a refused
  // saved test puts it back from here.
  const double largestBefore = layers.largest(layer);
  const std::optional<double> passes = startLayerImport(layer, passField->text(), layers);
  if (!passes) {
    raiseNotice(passCountNotice(passField->text()));
    return;
  }
  const QString path = services().openFile(tr("CSV files (*.csv)") + QStringLiteral("|*.csv|") +
                                           tr("Text files (*.txt)") + QStringLiteral("|*.txt|") +
                                           tr("Ensaio Kovantel (*.kovantel)") + QStringLiteral("|*.kovantel"));
  if (path.isEmpty()) return;
  // A saved test is the layer whole (its own passes), or not at all.
  const bool savedTest = isTestFilePath(path);
  const LayerImportResult result = savedTest ? importTestLayer(layer, path, layers, *in, projectValues(*in))
                                             : importLayer(layer, path, *passes, layers, *in, projectValues(*in));
  if (!result.imported) {
    if (savedTest) layers.largest(layer) = largestBefore;  // a refused test changes nothing
    services().message(result.message);
    return;
  }
  QLabel *legend = layer == 1 ? Label7 : Label9;
  legend->setText(result.fileName);
  // The legend line is 100 wide, so the tooltip carries a file name that does not fit in it.
  legend->setToolTip(result.fileName);
  if (layer == 1)
    Desenhar_Camada1();
  else
    Desenhar_Camada2();
}

void TForm8::Circle1Click() { Importar_Camada(1); }
void TForm8::Circle4Click() { Importar_Camada(2); }

// The tag is the real switch: readInputs turns it into meanLines, and the fill merely shows it. It
// has to be set before the redraw below, which reads it.
void TForm8::Circle3Click() {
  if (tagOf(Circle3) == 1) {
    setTag(Circle3, 0);
    Circle3->setFill(colors::Silver);
  } else {
    setTag(Circle3, 1);
    Circle3->setFill(colors::DarkBlue);
  }
  Desenhar_Projeto();
}

void TForm8::Circle5Click() {
  // The tag changes when a run finishes. A second click during the run would still read the old
  // state and start from a width halfway.
  if (FloatAnimation1->Running()) return;
  const double w = Rectangle8->width();
  // The layer panel and its gap, 138 + 10 = 148. From 800 opening goes down to 652 and closing
  // returns to 800, the same resting widths that layoutPanelRow works out, so nothing jumps at the
  // end.
  const double step = Rectangle11->width() + 10;
  FloatAnimation1->StartValue = w;
  if (FloatAnimation1->Tag == 0) {
    FloatAnimation1->StopValue = w - step;
    Rectangle13->show();
    Rectangle13->raise();
    placeOverlays();
    Rectangle11->setRadius(15);
    Rectangle12->setRadius(15);
  } else {
    FloatAnimation1->StopValue = w + step;
    Rectangle13->hide();
    for (int i = 0; i < 3; ++i) closePicker(i);
    layers.resetColours();
    const quint32 fills[] = {layers.Cor_Projeto, layers.Cor_Camada1, layers.Cor_Camada2};
    for (int i = 0; i < 3; ++i) {
      swatch(i)->setFill(fills[i]);
      swatch(i)->setStroke(Qt::transparent, 0);
    }
    // With both pass fields empty the two layer counts are 0, so a simulation or resize after
    // closing draws the project alone.
    Edit_Pas1->clear();
    Edit_Pas2->clear();
    Label7->setText(tr("Nome 1"));
    Label9->setText(tr("Nome 2"));
    Label7->setToolTip(QString());
    Label9->setToolTip(QString());
    layers.clearTables();
    Desenhar_Projeto();
    Rectangle8->raise();  // grows back over the layer panel
  }
  // Switches layoutPanelRow to the animated width, starting from the present one;
  // FloatAnimation1Finish sets it back to −1.
  m_rect8Width = w;
  FloatAnimation1->play(false);
}

void TForm8::FloatAnimation1Finish() {
  // The tag still holds the state before the run, so 0 means that the layer panel has just opened.
  // It must be flipped before layoutPanelRow is called below, which takes the resting width from
  // it.
  const bool opened = FloatAnimation1->Tag == 0;
  FloatAnimation1->Tag = opened ? 1 : 0;
  Circle1->setVisible(opened);
  Circle4->setVisible(opened);
  Rectangle11->setVisible(opened);
  Circle5->setFill(opened ? colors::Navy : colors::Silver);
  m_rect8Width = -1;
  layoutPanelRow();
}

// --- colour pickers ----------------------------------------------------------------

RoundedRect *TForm8::picker(int source) const {
  // Source 0 is the project, 1 the first layer and 2 the second. This lookup and the three after
  // it treat any other number as 2, so callers keep to 0, 1 and 2.
  return source == 0 ? Rectangle17 : source == 1 ? Rectangle18 : Rectangle19;
}
ColorPanel *TForm8::panel(int source) const {
  return source == 0 ? ColorPanel1 : source == 1 ? ColorPanel2 : ColorPanel3;
}
RoundedRect *TForm8::swatch(int source) const {
  return source == 0 ? Rectangle14 : source == 1 ? Rectangle15 : Rectangle16;
}
FloatAnimation *TForm8::pickerAnimation(int source) const {
  return source == 0 ? FloatAnimation2 : source == 1 ? FloatAnimation3 : FloatAnimation4;
}

void TForm8::setPickerHeight(int source, double height) {
  picker(source)->resize(kLegendWidth, int(std::lround(height)));
}

void TForm8::closePicker(int source) {
  pickerAnimation(source)->Stop();
  picker(source)->hide();
  // Cleared after Stop, because the animation's Finish handler sets the tag to 1: should stopping
  // raise Finish, the picker still ends up marked as closed.
  pickerAnimation(source)->Tag = 0;
  swatch(source)->setStroke(Qt::transparent, 0);
}

void TForm8::swatchClick(int source) {
  const quint32 current[] = {layers.Cor_Projeto, layers.Cor_Camada1, layers.Cor_Camada2};
  // Puts the panel back to the stored colour, which drops one that was tried but not applied. If
  // the two differ, colorChanged brings the swatch back too.
  panel(source)->setColor(QColor::fromRgba(current[source]));
  // A layer's colour can be picked only while the layer is on display.
  if (source == 1 && !VertScrollBox1->hasElement(QStringLiteral("Peso_Coletor_Sobre1"))) return;
  if (source == 2 && !VertScrollBox1->hasElement(QStringLiteral("Peso_Coletor_Sobre_Dois1"))) return;
  if (pickerAnimation(source)->Tag == 1) {
    closePicker(source);
  } else {
    picker(source)->show();
    picker(source)->raise();
    swatch(source)->setStroke(colors::Black, 1.5);
    pickerAnimation(source)->play(false);
  }
  // The pickers lie on the same spot, so the other two are closed whether this one was opened or
  // closed.
  for (int other = 0; other < 3; ++other)
    if (other != source) closePicker(other);
}

void TForm8::Rectangle20Click() {
  layers.Cor_Projeto = ColorPanel1->argb();
  // drawLayered is handed layers and with it the colour just stored, while the own-scale drawing
  // is not. That is why a count of 0 is passed on as it is instead of going through
  // drawLayersOrProject.
  drawLayers(simulateLayerCount());  // without layers: the project on the shared scale
}

void TForm8::Rectangle21Click() {
  layers.Cor_Camada1 = ColorPanel2->argb();
  if (const int count = simulateLayerCount(); count > 0) drawLayers(count);  // without layers: nothing
}

void TForm8::Rectangle22Click() {
  layers.Cor_Camada2 = ColorPanel3->argb();
  // This picker opens only while the second layer is on display, so two layers are drawn without
  // asking the pass fields.
  Desenhar_Camada2();
}

// A press on the drawing closes the pickers without storing a colour.
void TForm8::VertScrollBox1Click() {
  for (int i = 0; i < 3; ++i) closePicker(i);
}

// --- top panel ------------------------------------------------------------------------

void TForm8::Img_BandeiraClick() {
  if (Float_Esconde_Ajustes->Running()) return;
  // Here the tag holds the target and is set before the run: 1 for collapsed, 0 for open.
  // FloatAnimation1 differs, as its tag changes at the end.
  if (Float_Esconde_Ajustes->Tag == 1) {
    Float_Esconde_Ajustes->Tag = 0;
    Float_Esconde_Ajustes->StartValue = kPanelCollapsed;
    Float_Esconde_Ajustes->StopValue = kPanelHeight;
  } else {
    Float_Esconde_Ajustes->Tag = 1;
    // The rows go before the panel starts to shrink, so they are not squeezed on the way down; the
    // title row stays, with the flag that opens the panel again.
    Layout4->hide();
    Layout5->hide();
    Float_Esconde_Ajustes->StartValue = kPanelHeight;
    Float_Esconde_Ajustes->StopValue = kPanelCollapsed;
  }
  Float_Esconde_Ajustes->play(false);
}

// --- pictures ------------------------------------------------------------------------------

namespace {

// Words the message for both the picture saved by hand and the one for the report; the reason
// follows in brackets when there is one.
QString pictureFailure(const QString &fileName, const QString &reason) {
  QString text = Texts::tr("Não foi possível salvar a imagem da simulação em \"%1\".").arg(fileName);
  if (!reason.isEmpty()) text += QStringLiteral(" (%1)").arg(reason);
  return text;
}

}  // namespace

// Returns the whole drawing, not just the part in view. It moves the view: both bars go to their
// start before rendering, and the canvas is left at the top afterwards.
QImage TForm8::wholePicture() {
  VertScrollBox1->horizontalScrollBar()->setValue(VertScrollBox1->horizontalScrollBar()->minimum());
  VertScrollBox1->verticalScrollBar()->setValue(0);
  QImage picture = VertScrollBox1->renderWhole({Rectangle13});
  VertScrollBox1->verticalScrollBar()->setValue(0);
  // Without a drawing that had values m_drawn is empty, and the picture goes out without widths.
  if (m_drawn) tagSimulationWidths(picture, *m_drawn);
  return picture;
}

// A FileError is shown to the user and turned into false. Other exceptions pass through to the
// caller, which for the save button means runGuarded.
bool TForm8::Salvar_Simulacao(const QString &fileName) {
  try {
    writeImage(wholePicture(), fileName);
  } catch (const FileError &e) {
    services().message(pictureFailure(fileName, e.message()));
    return false;
  }
  return true;
}

void TForm8::Circle2Click() {
  // The legend is hidden during the file dialog and the rendering, then put back as it was, also
  // after a cancel or a failed save. The state is kept because the legend may have been hidden
  // from the start.
  const bool legendShown = !Rectangle13->isHidden();
  Rectangle13->hide();
  const QString fileName = services().saveFile({tr("PNG Image") + QStringLiteral("|*.png"), tr("Imagem"),
                                                QStringLiteral("png"), tr("Salvar Imagem Combinada")});
  if (!fileName.isEmpty()) Salvar_Simulacao(fileName);
  Rectangle13->setVisible(legendShown);
}

void TForm8::Rec_EXPClick() {
  // The folders have to exist before the worker writes the picture into them.
  DataFolder::ensureFolders();
  // The report's picture is encoded on a worker; the report waits for it.
  const QString path = DataFolder::simulationSnapshotPath();
  try {
    // The picture is taken here, on the thread of the widgets it reads; just the finished image
    // goes to the worker. The callback holds its own copy of the path, since it may run after this
    // method has returned.
    writePictureInBackground(wholePicture(), path,
                             [path](const QString &reason) { return pictureFailure(path, reason); });
  } catch (const FileError &e) {
    services().message(pictureFailure(path, e.message()));
  }
  // Reached after a caught failure too: the user reads the message and still gets to the export
  // screen.
  Trocar_Tela(this, targetOf(MenuEntry::EXP));
}

}  // namespace kov
