/*
 * Builds a widget tree from a ContentPage, top to bottom, inside one body widget that fills the
 * sheet. Each new page throws the old body away and builds another, so nothing is updated in
 * place. The body is not in a layout of the sheet, so both setPage() and resizeEvent() give it the
 * sheet's rectangle. The height check measures that body's layout and so depends on a page having
 * been set.
 */
#include "ContentPageView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Plain text is the default, so markup characters in the content files appear as written. The
// object name is shared by all labels of one sort.
QLabel *text(const QString &name, const QString &content, QWidget *parent, Qt::TextFormat format = Qt::PlainText)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(format);
    label->setText(content);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame *card(const ContentCard &c, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("scheda"));
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(20, 16, 20, 18);
    box->setSpacing(6);
    if (!c.titolo.isEmpty())
        box->addWidget(text(QStringLiteral("scheda_titolo"), c.titolo, frame));
    if (!c.dati.isEmpty())
        box->addWidget(text(QStringLiteral("scheda_dati"), c.dati, frame));
    if (!c.testo.isEmpty()) {
        box->addSpacing(4);
        box->addWidget(text(QStringLiteral("scheda_testo"), c.testo, frame));
    }
    if (!c.variante.isEmpty()) {
        box->addSpacing(4);
        // The only rich text on the page, for the bold word; the content is escaped so that a "<"
        // in it is shown rather than read as a tag.
        box->addWidget(text(QStringLiteral("scheda_variante"),
                            QStringLiteral("<b>Variante:</b> ") + c.variante.toHtmlEscaped(), frame, Qt::RichText));
    }
    // Cards in one grid row share the tallest one's height; the stretch keeps the texts of the
    // shorter ones at the top.
    box->addStretch(1);
    return frame;
}
} // namespace

ContentPageView::ContentPageView(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pagina"));
}

void ContentPageView::setPage(const ContentPage &page)
{
    m_page = page;
    // Takes all labels of the previous page with it, the one in m_title included, which is set
    // anew below; pointers kept from titleLabel() end here.
    delete m_body;
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("pagina_corpo"));

    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(34, 26, 34, 26);
    column->setSpacing(12);

    // The subtitle sits at the title's right end, on its baseline, to leave the height to the text.
    auto *heading = new QHBoxLayout;
    heading->setSpacing(24);
    m_title = text(QStringLiteral("pagina_titolo"), page.titolo, m_body);
    heading->addWidget(m_title, 1, Qt::AlignBottom);
    if (!page.sottotitolo.isEmpty()) {
        QLabel *subtitle = text(QStringLiteral("pagina_sottotitolo"), page.sottotitolo, m_body);
        // The subtitle stays on one line, and the title, which has the stretch, wraps in the width
        // that is left.
        subtitle->setWordWrap(false);
        subtitle->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        heading->addWidget(subtitle, 0, Qt::AlignBottom);
    }
    column->addLayout(heading);
    if (!page.testo.isEmpty()) {
        column->addSpacing(2);
        column->addWidget(text(QStringLiteral("pagina_testo"), page.testo, m_body));
    }
    if (!page.obiettivi.isEmpty()) {
        auto *aims = new QFrame(m_body);
        aims->setObjectName(QStringLiteral("obiettivi"));
        auto *list = new QVBoxLayout(aims);
        list->setContentsMargins(20, 12, 20, 14);
        list->setSpacing(4);
        list->addWidget(text(QStringLiteral("obiettivi_titolo"), QStringLiteral("Obiettivi"), aims));
        for (const QString &aim : page.obiettivi)
            list->addWidget(text(QStringLiteral("obiettivo"), QStringLiteral("\u2022  ") + aim, aims));
        column->addSpacing(4);
        column->addWidget(aims);
    }
    for (const ContentSection &section : page.sezioni) {
        column->addSpacing(6);
        if (!section.titolo.isEmpty())
            column->addWidget(text(QStringLiteral("sezione_titolo"), section.titolo, m_body));
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(14);
        // With 3 columns, the card at index 4 goes to row 4 / 3 = 1 and column 4 % 3 = 1.
        for (int i = 0; i < section.schede.size(); ++i)
            grid->addWidget(card(section.schede.at(i), m_body), i / section.colonne, i % section.colonne);
        // Equal stretch also for columns without cards, so a single card in a section of 3 keeps
        // to about a third of the width.
        for (int c = 0; c < section.colonne; ++c)
            grid->setColumnStretch(c, 1);
        column->addLayout(grid);
    }
    column->addStretch(1);

    m_body->setGeometry(rect());
    // A child made after its parent is already on screen stays hidden until it is shown
    // explicitly.
    m_body->show();
}

int ContentPageView::neededHeight() const
{
    if (!m_body)
        return 0;
    // The style sheet's fonts decide how the texts wrap, so they must be in force before measuring.
    m_body->ensurePolished();
    m_body->layout()->activate();
    // Wrapped labels grow taller as the sheet gets narrower, so the height is asked for the
    // present width instead of being read from a size hint.
    return m_body->layout()->totalHeightForWidth(width());
}

void ContentPageView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_body)
        m_body->setGeometry(rect());
}
