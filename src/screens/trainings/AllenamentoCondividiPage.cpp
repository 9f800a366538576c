/*
 * Builds the header and page number shared by the training report's screens and works out where
 * back leads. fill reads the training afresh from the Session, writes the header and then calls
 * fillPagina, where the derived screen adds its own content and can use pageCount and showPage.
 * Template changes take the same path: templateChanged styles the shared labels and passes on to
 * templatePagina.
 */
#include "AllenamentoCondividiPage.h"

#include "App.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "screens/SceneNames.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QLabel>

namespace {
ReportPage::Names names(int screen)
{
    if (screen == 1)
        return {QStringLiteral("snap_allenamento_btn"), QStringLiteral("back_cond_all_btn"), QStringLiteral("change"),
                QStringLiteral("layout_allenamento1")};
    // Any screen number other than 1 gets the second set of names.
    return {QStringLiteral("snap_allenamento_btn_f2"), QStringLiteral("back_cond_all_btn_f2"),
            QStringLiteral("change2"), QStringLiteral("layout_allenamento2")};
}

QLabel *plain(const char *name, int px, bool bold, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // Black is only the starting colour; templateChanged later sets the ink or muted colour of the
    // chosen look.
    ReportLook::style(label, Qt::black, px, bold);
    return label;
}
} // namespace

AllenamentoCondividiPage::AllenamentoCondividiPage(DocumentClass &window, int screen)
    : ReportPage(window, names(screen))
{
    QWidget *piece = layoutPiece();
    const int top = CONTENT.top();
    const int x = CONTENT.x();
    auto caption = [&](const QString &text, int left, int width) {
        QLabel *c = plain("caption", 20, false, piece);
        c->setText(text);
        c->setGeometry(left, top, width, 36);
        // Being in m_captions is what lets fill hide a caption when there is no training and lets
        // templateChanged restyle it.
        m_captions.append(c);
    };
    caption(QStringLiteral("Allenamento n."), x, 140);
    nall = plain("nall", 22, true, piece);
    nall->setGeometry(x + 140, top, 60, 36);
    tdata = plain("tdata", 22, false, piece);
    tdata->setGeometry(x + 204, top, 250, 36);
    tora = plain("tora", 22, true, piece);
    tora->setGeometry(x + 458, top, 80, 36);
    tluogo = reportText(piece, 22, false);
    tluogo->setObjectName(QStringLiteral("tluogo"));
    tluogo->setGeometry(x + 546, top, 300, 36);
    caption(QStringLiteral("Collaboratore"), x + 860, 130);
    tcollab = reportText(piece, 22, false);
    tcollab->setObjectName(QStringLiteral("tcollab"));
    tcollab->setGeometry(x + 990, top, CONTENT.width() - 990, 36);

    // The page fields go into the picture; they sit in the button strip, between back and the switch.
    m_pageCaption = plain("pagina_caption", 20, false, piece);
    m_pageCaption->setText(QStringLiteral("Pagina"));
    m_pageCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pageCaption->setGeometry(x + 376, BUTTONS_TOP, 80, 56);
    all_cond_next_X = plain("all_cond_next_X", 22, true, piece);
    all_cond_next_X->setAlignment(Qt::AlignCenter);
    all_cond_next_X->setGeometry(x + 460, BUTTONS_TOP, 36, 56);
    auto *di = plain("di_caption", 20, false, piece);
    di->setText(QStringLiteral("di"));
    di->setAlignment(Qt::AlignCenter);
    di->setGeometry(x + 496, BUTTONS_TOP, 28, 56);
    m_captions.append(di);
    all_cond_next_Y = plain("all_cond_next_Y", 22, true, piece);
    all_cond_next_Y->setAlignment(Qt::AlignCenter);
    all_cond_next_Y->setGeometry(x + 524, BUTTONS_TOP, 36, 56);
    // Listed with the captions so that it is hidden without a training and takes the muted colour,
    // although it sits in the button strip.
    m_captions.append(m_pageCaption);
}

int AllenamentoCondividiPage::pageCount(int pictures)
{
    // One page for the report itself plus one for each four pictures, rounded up: 0 pictures give
    // 1, 1 to 4 give 2, and 5 give 3. A negative number counts as 0.
    return (qMax(0, pictures) + 3) / 4 + 1;
}

int AllenamentoCondividiPage::backTab(const QVariant &recorded)
{
    bool ok = false;
    const int tab = recorded.toInt(&ok);
    // A missing value, one that is not a number or one outside 2 to 4 leads to tab 1.
    return ok && tab >= 2 && tab <= 4 ? tab : 1;
}

void AllenamentoCondividiPage::fill(int)
{
    Session &session = App::getSession();
    // Cleared first, so that the training of an earlier visit does not remain when the Session
    // holds none.
    m_allenamento.reset();
    if (session.exists(SessionKeys::CUR_ALLENAMENTO))
        m_allenamento = session.value<Allenamento>(SessionKeys::CUR_ALLENAMENTO);
    // A training without a positive id is treated just like a missing one.
    if (m_allenamento && m_allenamento->getIdAllenamento() <= 0)
        m_allenamento.reset();

    const bool shown = m_allenamento.has_value();
    for (QLabel *c : m_captions)
        c->setVisible(shown);
    // Without a training the header fields are not written, and only the captions are hidden.
    if (shown) {
        const Allenamento &a = *m_allenamento;
        nall->setText(QString::number(a.getNumero()));
        tdata->setText(a.getQuandoStr(true));
        tora->setText(a.getQuandoStr(false, QStringLiteral("HH:mm")));
        ReportLook::fit(tluogo, a.getLuogo(), 22, 16);
        ReportLook::fit(tcollab, a.getCollaboratore(), 22, 16);
    }
    // Called even without a training, so that the derived screen can still reset its own widgets.
    fillPagina();
}

void AllenamentoCondividiPage::showPage(int page, int count)
{
    all_cond_next_X->setText(QString::number(page));
    all_cond_next_Y->setText(QString::number(count));
    m_pageCaption->setVisible(true);
}

QString AllenamentoCondividiPage::snapshotBase() const
{
    // The name is empty when there is no training to take it from.
    return m_allenamento ? m_allenamento->getFileName() : QString();
}

QList<std::pair<QString, int>> AllenamentoCondividiPage::backRoute() const
{
    const QString editor = SceneNames::ALLENAMENTOCREA;
    const int tab = backTab(App::getSession().get(SessionKeys::FRAME_ALLEN_FROM, QVariant()));
    if (tab == 1)
        return {{editor, 1}};
    // The route enters the editor at tab 1 and then moves on: a recorded 3 gives editor 1 followed
    // by editor 3.
    return {{editor, 1}, {editor, tab}};
}

void AllenamentoCondividiPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *c : m_captions)
        ReportLook::style(c, l.muted);
    // The casts give the list a single element type, without which the loop would not compile,
    // since the two fitted fields are not declared as QLabel.
    for (QLabel *label : {nall, tdata, tora, static_cast<QLabel *>(tluogo), static_cast<QLabel *>(tcollab),
                          all_cond_next_X, all_cond_next_Y})
        ReportLook::style(label, l.ink);
    // Runs last, so that the derived screen can override the shared styling.
    templatePagina(look);
}
