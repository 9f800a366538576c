/*
 * Shows a training's objectives and phases on a sheet built for the season's level, and writes
 * them back in one save. Texts and durations live in the sheet's widgets until the save, while
 * picture choices go straight into the attachment grid of the window's cur_all, so the two kinds
 * of edit have different lifetimes. Entering builds the sheet, fills it, compares the grid with
 * the stored one and only then connects the change signals. Popups answer later through callbacks,
 * so the slot or duration they concern is remembered in guarded pointers.
 */
#include "AllenamentoFasiScreen.h"

#include "AllegatoLoader.h"
#include "AllenamentoCreaRules.h"
#include "App.h"
#include "DocumentClass.h"
#include "ElencoAllenamenti.h"
#include "FoglioFasi.h"
#include "SlotAllegato.h"
#include "dao/DaoAllenamento.h"
#include "popup_tempiallenamenti.h"
#include "screens/EditorFrame.h"
#include "screens/galleries/Popup_allega_esercizio.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_si_annulla.h"
#include "utils/PictureDecoder.h"
#include "widgets/ScrollPane.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {
constexpr int Margin = 12;
constexpr int PaneWidth = FoglioFasi::WIDTH + ScrollPane::DEFAULT_BAR;
constexpr int PaneHeight = EditorFrame::CONTENT.height() - 2 * Margin;
constexpr int PaneX = EditorFrame::CONTENT.width() - Margin - PaneWidth;
constexpr int StripWidth = PaneX - 2 * Margin;
constexpr int StripGap = 6;
// Eight tabs and the seven gaps between them fill the height of the pane. The beginner strip uses
// the same height for its six tabs and leaves the rest free.
constexpr int StripTabHeight = (PaneHeight - 7 * StripGap) / 8;

const QString LoadError = QStringLiteral("Errore durante il caricamento dell'immagine");
const QString RemoveQuestion = QStringLiteral(
    "Stai per eliminare l'allegato (ma l'immagine originale rimarrà disponibile in Galleria). Procedere?");

// The picture of a slot over the whole window, on black; a tap anywhere takes it away.
class VistaAllegato : public QWidget
{
public:
    // The picture is scaled once here, to the largest size that fitInside gives for the stage, so
    // painting just draws it. IgnoreAspectRatio does not distort it as long as fitInside returns a
    // size in the picture's own proportions.
    explicit VistaAllegato(const QImage &picture)
    {
        setObjectName(QStringLiteral("vista_allegato"));
        resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
        const QSize box(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
        m_picture = picture.scaled(Popup_allega_esercizio::fitInside(picture.size(), box), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    }
    QRect pictureRect() const
    {
        // Half of the space left over goes on each side: a picture 200 points narrower than the
        // view starts at x = 100.
        return QRect(QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2), m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(pictureRect().topLeft(), m_picture);
    }
    // Accepting the press keeps it from passing on to the widgets behind the view; the view closes
    // on the release.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        hide();
        // The view is still inside its own event handler, so it is hidden at once and destroyed
        // later by the event loop. The screen's guarded pointer turns null then.
        deleteLater();
    }

private:
    QImage m_picture;
};

QString pathOf(const QFileInfo &f)
{
    return f.absoluteFilePath();
}

// Compares the paths cell by cell, not the pictures: a file whose content changed under the same
// path counts as equal. One differing cell is enough to give false.
bool sameGrid(const Allenamento::Allegati &a, const Allenamento::Allegati &b)
{
    for (int r = 0; r < Allenamento::NUM_FASI_ALLEGATI; ++r)
        for (int c = 0; c < Allenamento::NUM_ALLEGATI_FASE; ++c)
            if (a[r][c].filePath() != b[r][c].filePath())
                return false;
    return true;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setProperty("foglio", QStringLiteral("didascalia"));
    return l;
}
} // namespace

// Later fields get a larger distance from the top of the pane. With seven phases, index 7 gives
// 60, index 6 gives 50 and 0 to 5 give 40; with five phases, 5 gives 60 and 4 gives 50.
int AllenamentoFasiScreen::scrollOffset(int tabIndex, int fasi)
{
    if (tabIndex >= fasi)
        return 60; // the last phase
    if (tabIndex == fasi - 1)
        return 50; // the last phase with pictures
    return 40;
}

// Builds what stays the same for both levels: the two strips, the pane, the copy button and the
// total. The sheet itself depends on the season's level and is made in setUp().
AllenamentoFasiScreen::AllenamentoFasiScreen(DocumentClass &window)
    : EditorTab(window, AllenamentoCreaRules::rules(), 3)
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("scheda_fasi"));
    card->setGeometry(EditorFrame::CONTENT);

    tabs_fasi_sw = new QStackedWidget(card);
    tabs_fasi_sw->setObjectName(QStringLiteral("tabs_fasi_sw"));
    tabs_fasi_sw->setGeometry(Margin, Margin, StripWidth, PaneHeight);
    // Frame 1: the advanced sheet's tab1 .. tab8; frame 2: the beginner sheet's tab11 .. tab16.
    for (const auto &[first, count] : {std::pair{1, 8}, std::pair{11, 6}}) {
        auto *frame = new QWidget;
        QList<QAbstractButton *> tabs;
        for (int i = 0; i < count; ++i) {
            // The objectives take index 0, so the tab "Fase n" has index n. scroll_tab() relies on
            // this when it looks up phase n at position n - 1.
            const QString text = i == 0 ? QStringLiteral("Obiettivi") : QStringLiteral("Fase %1").arg(i);
            QPushButton *t = OrvaldaStyle::button(QStringLiteral("tab%1").arg(first + i), text,
                                                  OrvaldaStyle::Variant::Option, frame);
            t->setProperty("tabLook", QStringLiteral("other"));
            t->setGeometry(0, i * (StripTabHeight + StripGap), StripWidth, StripTabHeight);
            // The screen watches the tabs through eventFilter(), because hovering must scroll the
            // sheet too and a button has no signal for that.
            t->installEventFilter(this);
            tabs.append(t);
        }
        m_strip.append(tabs);
        tabs_fasi_sw->addWidget(frame);
    }

    Pane_fasi = new ScrollPane(card);
    Pane_fasi->setObjectName(QStringLiteral("Pane_fasi"));
    Pane_fasi->setGeometry(PaneX, Margin, PaneWidth, PaneHeight);

    const QRect c = EditorFrame::CONTENT;
    const int top = EditorFrame::BUTTONS_TOP;
    const int h = EditorFrame::BUTTON_HEIGHT;
    caricaallenamento_btn =
        OrvaldaStyle::button(QStringLiteral("caricaallenamento_btn"), QStringLiteral("Copia da allenamento"),
                             OrvaldaStyle::Variant::Primary, this);
    // The row is laid out by hand from the left edge of the content: the button ends at 506, the
    // caption runs from 516 to 666, the number from 672 to 756 and the unit starts at 760. A wider
    // button means moving the others.
    caricaallenamento_btn->setGeometry(c.x() + 236, top, 270, h);
    auto *totale = caption(QStringLiteral("Durata totale"), this);
    totale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totale->setGeometry(c.x() + 516, top, 150, h);
    campodurata = new QLabel(QStringLiteral("0"), this);
    campodurata->setObjectName(QStringLiteral("campodurata"));
    campodurata->setAlignment(Qt::AlignCenter);
    campodurata->setGeometry(c.x() + 672, top, 84, h);
    auto *minuti = caption(QStringLiteral("min"), this);
    minuti->setGeometry(c.x() + 760, top, 50, h);
}

AllenamentoFasiScreen::~AllenamentoFasiScreen()
{
    // These are guarded pointers: one already destroyed elsewhere reads as null, and deleting null
    // does nothing.
    delete m_chooser.data();
    delete m_picker.data();
    delete m_elenco.data();
    delete m_vista.data();
}

popup_tempiallenamenti *AllenamentoFasiScreen::chooser() const
{
    return m_chooser;
}

Popup_allega_esercizio *AllenamentoFasiScreen::picker() const
{
    return m_picker;
}

ElencoAllenamenti *AllenamentoFasiScreen::elenco() const
{
    return m_elenco;
}

QWidget *AllenamentoFasiScreen::vista() const
{
    return m_vista;
}

// Gives a reference, so writing to it changes the editor's training itself. Without a training the
// screen's own grid stands in, and callers need no test. Fetch it again for each use, since
// cur_all can be replaced or emptied in between.
Allenamento::Allegati &AllenamentoFasiScreen::grid()
{
    return doc().cur_all ? doc().cur_all->getAllegati() : m_senzaAllenamento;
}

// Both the scene and the position must match, because the other tabs of the editor share the
// scene.
bool AllenamentoFasiScreen::isShown() const
{
    return doc().currentScene() == rules().scene && doc().currentPosition() == tab();
}

// An index outside the strip in use gives null, as value() returns a default instead of failing.
QAbstractButton *AllenamentoFasiScreen::stripTab(int tabIndex) const
{
    const QList<QAbstractButton *> &tabs = m_strip.value(tabs_fasi_sw->currentIndex());
    return tabs.value(tabIndex);
}

// The order matters: the flag is cleared before the grid comparison that may set it again, and the
// sheet is connected last, since filling the text fields emits the same textChanged signal as
// typing.
void AllenamentoFasiScreen::setUp(int)
{
    // 1. The sheet of the season's level, in the pane, with its frame of the strip.
    m_foglio = new FoglioFasi(doc().livello_stag);
    Pane_fasi->setSource(m_foglio);
    tabs_fasi_sw->setCurrentIndex(m_foglio->isPrincipiante() ? 1 : 0);

    // 2. The chooser, made for this entry.
    delete m_chooser.data();
    // Its tiles are connected once for this new object; deleting the old chooser also removed the
    // connections of the old tiles.
    m_chooser = new popup_tempiallenamenti;
    for (QPushButton *t : m_chooser->tiles) {
        connect(t, &QAbstractButton::clicked, this,
                [this, t] { ErrorGuard::run("AllenamentoFasiScreen::select_time", [&] { select_time(t); }); });
    }
    connect(m_chooser->annulla_insert_durata_btn, &QAbstractButton::clicked, this, [this] {
        ErrorGuard::run("AllenamentoFasiScreen::close_opzioni_durata_fase", [&] { close_opzioni_durata_fase(); });
    });
    wire(caricaallenamento_btn, &AllenamentoFasiScreen::show_elenco_allenamenti);

    // 3. and 4. Nothing changed yet; the fields from the editor's training.
    setModified(false);
    if (doc().cur_all)
        fill(*doc().cur_all);

    // 5. The slots, and the grid held against the stored one: pictures attached or removed and
    // then carried through the report are still unsaved changes.
    for (int r = 0; r < m_foglio->righeAllegati(); ++r)
        refresh_allegato_row(r);
    // The stored grid is read again here because cur_all may already carry picture changes made on
    // an earlier visit. Texts and durations need no such test, having just been filled from
    // cur_all.
    if (doc().cur_all && !sameGrid(grid(), DaoAllenamento::getAllegati(doc().cur_all->getIdAllenamento())))
        setModified(true);

    // 6. Total and wiring; only changes made from here on mark the tab.
    ricalcola_somma_action();
    wireSheet();
}

// Sets the fields from any training, the editor's own or one being copied, and leaves the grid
// alone. Lists shorter than the sheet give an empty text and the duration 0; entries beyond the
// sheet's phases are not shown.
void AllenamentoFasiScreen::fill(const Allenamento &da)
{
    const QStringList testi = da.getFasiDescr();
    const QList<int> durate = da.getFasiDurate();
    m_foglio->obiettivi_tf->setPlainText(da.getObiettivi());
    for (int k = 0; k < m_foglio->fasi(); ++k) {
        m_foglio->fase_tf.at(k)->setPlainText(testi.value(k));
        m_foglio->durata_tf.at(k)->setText(QString::number(durate.value(k)));
    }
}

// Must run once for each new sheet, after it is filled. The lambdas hold plain pointers to the
// sheet's widgets, which is sound because a connection ends with the widget that sends its signal.
void AllenamentoFasiScreen::wireSheet()
{
    for (QPushButton *d : m_foglio->durata_tf) {
        connect(d, &QAbstractButton::clicked, this, [this, d] {
            ErrorGuard::run("AllenamentoFasiScreen::mostra_opzioni_durata_fase",
                            [&] { mostra_opzioni_durata_fase(d); });
        });
    }
    // This is a copy of the list: prepending the objectives field here leaves the sheet's fase_tf,
    // and so its phase numbering, unchanged.
    QList<QPlainTextEdit *> testi = m_foglio->fase_tf;
    testi.prepend(m_foglio->obiettivi_tf);
    for (QPlainTextEdit *t : testi)
        wire(t, &QPlainTextEdit::textChanged, &AllenamentoFasiScreen::mark_as_modified_allen);
    for (SlotAllegato *s : m_foglio->slots_allegati) {
        connect(s->back_mc, &QAbstractButton::clicked, this, [this, s] {
            ErrorGuard::run("AllenamentoFasiScreen::show_popup_allega_esercizio",
                            [&] { show_popup_allega_esercizio(s); });
        });
        connect(s->canc_mc, &QAbstractButton::clicked, this, [this, s] {
            ErrorGuard::run("AllenamentoFasiScreen::canc_allegato_request", [&] { canc_allegato_request(s); });
        });
        connect(s->cond_mc, &QAbstractButton::clicked, this, [this, s] {
            ErrorGuard::run("AllenamentoFasiScreen::cond_allegato_request", [&] { cond_allegato_request(s); });
        });
    }
}

bool AllenamentoFasiScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The strip follows the pointer, and the finger where there is no pointer.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress) {
        const QList<QAbstractButton *> &tabs = m_strip.value(tabs_fasi_sw->currentIndex());
        // Anything that is not a tab of the frame in use gives -1 and is ignored.
        const int index = tabs.indexOf(qobject_cast<QAbstractButton *>(watched));
        if (index >= 0 && m_foglio)
            ErrorGuard::run("AllenamentoFasiScreen::scroll_tab", [&] { scroll_tab(index); });
    }
    // The event is passed on rather than consumed, so the buttons keep their own hover and press
    // behaviour.
    return EditorTab::eventFilter(watched, event);
}

void AllenamentoFasiScreen::scroll_tab(int tabIndex)
{
    if (!m_foglio || tabIndex < 0 || tabIndex > m_foglio->fasi())
        return;
    QWidget *field = tabIndex == 0 ? static_cast<QWidget *>(m_foglio->obiettivi_tf)
                                   : static_cast<QWidget *>(m_foglio->fase_tf.at(tabIndex - 1));
    // The position is taken relative to the whole sheet, not to the nearest parent, because the
    // pane scrolls in sheet coordinates. On the seven-phase sheet a field of phase 3 at y = 900
    // scrolls to 900 - 40 = 860.
    const int y = field->mapTo(m_foglio, QPoint(0, 0)).y();
    Pane_fasi->scrollToY(y - scrollOffset(tabIndex, m_foglio->fasi()));
}

void AllenamentoFasiScreen::mostra_opzioni_durata_fase(QPushButton *durata)
{
    if (!m_chooser)
        return;
    // Remembered for select_time(), which is told the tile but not the field it is meant for.
    m_durata = durata;
    const int fase = int(m_foglio->durata_tf.indexOf(durata)) + 1;
    m_chooser->apri(doc().popupLayer(), QStringLiteral("Durata della fase %1").arg(fase));
}

// The value is read before the chooser closes, and closing happens even when nothing can be set. A
// negative value or a duration field that has gone leaves the sheet as it was; 0 is a valid
// duration.
void AllenamentoFasiScreen::select_time(QAbstractButton *tile)
{
    const int minuti = m_chooser ? m_chooser->valore(tile) : -1;
    if (m_chooser)
        m_chooser->chiudi();
    if (!m_durata || minuti < 0)
        return;
    m_durata->setText(QString::number(minuti));
    // Changing a button's text emits no signal that the sheet listens to, so the total and the
    // flag are brought up to date by hand.
    ricalcola_somma_action();
    setModified(true);
}

void AllenamentoFasiScreen::close_opzioni_durata_fase()
{
    if (m_chooser)
        m_chooser->chiudi();
}

// Adds up the fields of the sheet in use, not the training's list: durations of 10, 15 and 20 with
// the rest at 0 show 45.
void AllenamentoFasiScreen::ricalcola_somma_action()
{
    int somma = 0;
    for (const QPushButton *d : m_foglio->durata_tf)
        somma += d->text().toInt(); // a field that is not a number counts 0
    campodurata->setText(QString::number(somma));
}

void AllenamentoFasiScreen::mark_as_modified_allen()
{
    setModified(true);
}

// Offers the trainings of the current season; without a season nothing opens. The previous list is
// deleted first, so m_elenco refers to the newest one.
void AllenamentoFasiScreen::show_elenco_allenamenti()
{
    if (!doc().stagione)
        return;
    delete m_elenco.data();
    QPointer<AllenamentoFasiScreen> self(this);
    m_elenco = new ElencoAllenamenti(DaoAllenamento::getAllAllenamenti(doc().stagione->getId()),
                                     [self](const Allenamento &scelto) {
                                         // The list lives on the window's popup layer, not under
                                         // this screen, so the choice is passed on only if the
                                         // screen still exists.
                                         if (self)
                                             self->select_allenamento(scelto);
                                     });
    m_elenco->apri(doc().popupLayer());
}

void AllenamentoFasiScreen::close_elenco_allenamenti()
{
    if (m_elenco)
        m_elenco->chiudi();
}

// Just the id of the chosen entry is used: the training is read again by it, and a failed read
// leaves the sheet untouched. The sheet in use, not the level of the chosen training, decides
// which way the phases are copied.
void AllenamentoFasiScreen::select_allenamento(const Allenamento &scelto)
{
    std::optional<Allenamento> altro = DaoAllenamento::getAllenamentoById(scelto.getIdAllenamento());
    if (!altro)
        return;
    if (m_foglio->isPrincipiante())
        carica_fasi_prin(*altro);
    else
        carica_fasi_ava(*altro);
}

void AllenamentoFasiScreen::carica_fasi_prin(Allenamento &altro)
{
    copia(altro);
}

void AllenamentoFasiScreen::carica_fasi_ava(Allenamento &altro)
{
    copia(altro);
}

// Replaces objectives, texts, durations and pictures on the sheet, without writing anything to the
// database. The pictures go into the grid of cur_all straight away, the rest stays in the fields
// until the save.
void AllenamentoFasiScreen::copia(Allenamento &altro)
{
    fill(altro);
    // Only the rows of this sheet: a beginner's rows 5 and 6 stay as they are.
    const Allenamento::Allegati &suoi = altro.getAllegati();
    Allenamento::Allegati &miei = grid();
    for (int r = 0; r < m_foglio->righeAllegati(); ++r) {
        miei[r] = suoi[r];
        refresh_allegato_row(r);
    }
    ricalcola_somma_action();
    // Set explicitly, because a copy that changes just durations or pictures emits no text signal.
    setModified(true);
}

void AllenamentoFasiScreen::refresh_allegato_row(int row)
{
    for (int c = 0; c < Allenamento::NUM_ALLEGATI_FASE; ++c)
        refresh_allegato(row, c);
}

// Brings one slot in line with its grid cell, so callers change the grid first and call this
// afterwards. A row or cell that the sheet does not have is ignored.
void AllenamentoFasiScreen::refresh_allegato(int row, int cell)
{
    SlotAllegato *s = m_foglio ? m_foglio->slot(row, cell) : nullptr;
    if (!s)
        return;
    s->setThumbnail(QImage());
    // The new load number is taken even when the cell turns out empty. If load 4 is still running
    // when the picture is removed, the slot moves on to 5 and the late result of 4 is dropped
    // instead of filling an empty slot.
    const int load = s->nextLoad();
    const QFileInfo file = grid()[row][cell];
    const bool filled = !Allenamento::isVuota(file);
    s->setFilled(filled);
    if (!filled)
        return;
    QPointer<SlotAllegato> target(s);
    AllegatoLoader::load(pathOf(file), QSize(SlotAllegato::WIDTH, SlotAllegato::HEIGHT), s,
                         [this, target, load](const QImage &picture) {
                             // Only into the slot that asked, for its latest picture, while the tab is shown.
                             if (target && target->isLatest(load) && isShown())
                                 target->setThumbnail(picture);
                         });
}

// A tap on a filled slot shows its picture over the window; a tap on an empty one opens the
// picker. A picture that cannot be read ends here, after readPicture() has told the user.
void AllenamentoFasiScreen::show_popup_allega_esercizio(SlotAllegato *slot)
{
    m_target = slot;
    const QFileInfo file = grid()[slot->row()][slot->cell()];
    if (!Allenamento::isVuota(file)) {
        const QImage picture = readPicture(slot);
        if (picture.isNull())
            return;
        delete m_vista.data();
        m_vista = new VistaAllegato(picture);
        PopupLayer::add(m_vista, doc().popupLayer());
        return;
    }
    // The picker is made on first use and kept while it lives, so its buttons are connected once.
    // On later openings the previous choice is cleared, or a confirmation could attach the picture
    // chosen for another slot.
    if (!m_picker) {
        m_picker = new Popup_allega_esercizio(true);
        m_picker->galleria_buttons_sw->setCurrentIndex(0);
        connect(m_picker->ok_allega_btn, &QAbstractButton::clicked, this, [this] {
            ErrorGuard::run("AllenamentoFasiScreen::conferma_allega_esercizio", [&] { conferma_allega_esercizio(); });
        });
        connect(m_picker->annulla_allega_btn, &QAbstractButton::clicked, m_picker.data(), &QWidget::hide);
    } else {
        m_picker->clear_img();
    }
    // Sized again on each opening to cover the whole popup layer.
    m_picker->setGeometry(doc().popupLayer()->rect());
    PopupLayer::add(m_picker, doc().popupLayer());
}

// Without a choice the picker stays open. The cell is written before the slot is refreshed,
// because refresh_allegato() reads the grid.
void AllenamentoFasiScreen::conferma_allega_esercizio()
{
    if (!m_picker)
        return;
    const std::optional<QFileInfo> scelta = m_picker->getScelta();
    if (!scelta || !m_target)
        return;
    grid()[m_target->row()][m_target->cell()] = *scelta;
    m_picker->hide();
    refresh_allegato(m_target->row(), m_target->cell());
    setModified(true);
}

void AllenamentoFasiScreen::canc_allegato_request(SlotAllegato *slot)
{
    m_target = slot;
    QPointer<AllenamentoFasiScreen> self(this);
    // The answer comes later, when m_target may already name another slot, so the callback keeps
    // its own pointer. It does nothing if the screen or the slot has gone in the meantime.
    QPointer<SlotAllegato> target(slot);
    new Popup_si_annulla(doc().popupLayer(), RemoveQuestion, [self, target] {
        if (!self || !target)
            return;
        ErrorGuard::run("AllenamentoFasiScreen::canc_allegato", [&] {
            // The picture itself stays in the gallery: only the cell is emptied.
            self->grid()[target->row()][target->cell()] = QFileInfo();
            self->refresh_allegato(target->row(), target->cell());
            self->setModified(true);
        });
    });
}

// Shares the decoded picture under the file name of the attachment; after a failed read there is
// nothing to share.
void AllenamentoFasiScreen::cond_allegato_request(SlotAllegato *slot)
{
    m_target = slot;
    const QImage picture = readPicture(slot);
    if (picture.isNull())
        return;
    App::share(doc().popupLayer(), picture, grid()[slot->row()][slot->cell()].fileName());
}

// Reads the picture at full size, on the calling thread. An empty cell, a file that does not open,
// a read error and undecodable bytes all end in the same message and a null image, so callers need
// no message of their own.
QImage AllenamentoFasiScreen::readPicture(const SlotAllegato *slot) const
{
    // The cast is needed because grid() hands out a writable reference; here the cell is just
    // copied.
    const QFileInfo file = const_cast<AllenamentoFasiScreen *>(this)->grid()[slot->row()][slot->cell()];
    QFile in(pathOf(file));
    QImage picture;
    if (!Allenamento::isVuota(file) && in.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = in.readAll();
        if (in.error() == QFileDevice::NoError)
            picture = PictureDecoder::fromBytes(bytes);
    }
    if (picture.isNull())
        App::timer_popup(doc().popupLayer(), LoadError);
    return picture;
}

// Gathers the fields and the grid into one write. The lists have NUM_FASI entries whatever the
// sheet, so the data access gets the same shape for both levels.
int AllenamentoFasiScreen::salva_allenamento()
{
    if (!doc().cur_all || !m_foglio)
        return Failed;
    QStringList testi;
    QList<int> durate;
    for (int k = 0; k < Allenamento::NUM_FASI; ++k) {
        // The beginner sheet writes its phases 6 and 7 empty.
        const bool onSheet = k < m_foglio->fasi();
        testi << (onSheet ? m_foglio->fase_tf.at(k)->toPlainText() : QString());
        durate << (onSheet ? m_foglio->durata_tf.at(k)->text().toInt() : 0);
    }
    // The whole grid is handed over, including rows that a beginner sheet does not show. saved()
    // takes over the training read back and gives the result that the save flows expect.
    const std::optional<Allenamento> letto = DaoAllenamento::modificaFasiAllenamento(
        doc().cur_all->getIdAllenamento(), testi, durate, grid(), m_foglio->obiettivi_tf->toPlainText());
    return saved(letto);
}
